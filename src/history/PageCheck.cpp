/*
 * Runs SQLite's quick_check on a thread that the constructor starts and the destructor joins. Run
 * fills FDamage first and then sets FDone with release order, which pairs with the acquire load in
 * Done: FDamage may be read from another thread only after Done has returned true.
 */
#include "history/PageCheck.h"
#include "history/GameStoreSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

TPageCheck::TPageCheck(const QString& File) : FThread(&TPageCheck::Run, this, File) {}

TPageCheck::~TPageCheck()
{
    if (FThread.joinable())
        FThread.join();
}

void TPageCheck::Run(QString File)
{
    static std::atomic<int> Count{0};
    // Qt knows connections by name across the whole program, so the counter gives each check its
    // own.
    const QString name = QStringLiteral("zindaro-page-check-%1").arg(++Count);
    {
        // The inner block ends the query and the connection object before removeDatabase, which
        // needs the connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(File);
        db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("PRAGMA quick_check") && q.next() && q.value(0).toString() != "ok")
                FDamage = q.value(0).toString();
            else if (StoreSql::IsDamage(StoreSql::NativeCode(q.lastError())))
                FDamage = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    FDone.store(true, std::memory_order_release);
}
