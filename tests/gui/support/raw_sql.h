// Looks into a history database the way sqlite3 would: one statement on a connection of its
// own, the first column of the first row.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

inline QVariant Sql(const QString& File, const QString& Statement)
{
    const QString connection = QStringLiteral("raw-sql-probe");
    QVariant v;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(File);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(Statement)) << Statement.toStdString();
        if (q.next())
            v = q.value(0);
    }
    QSqlDatabase::removeDatabase(connection);
    return v;
}
