// The help page as a browser shows it: opened in headless Chromium, its text names a key of
// every action of the action table that has keys, so no key the game answers goes unexplained.
// Skipped (not failed) where Chromium is not installed.
#include "screens/Actions.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

// How the help writes a key the keys panel names otherwise.
QString AsTheHelpWritesIt(QString Key)
{
    Key.remove(QRegularExpression(QStringLiteral("^(Ctrl|Shift|Alt)\\+(?!Tab)")));
    if (Key == QStringLiteral("PgUp"))
        return QStringLiteral("Page Up");
    if (Key == QStringLiteral("PgDown"))
        return QStringLiteral("Page Down");
    return Key;
}

TEST(HelpPage, NamesAKeyOfEveryAction)
{
    const QString Browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (Browser.isEmpty())
        GTEST_SKIP() << "no chromium to open the help page in";
    QTemporaryDir Profile;
    QProcess Chromium;
    Chromium.start(Browser, {"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + Profile.path(),
                             "--dump-dom", "file://" ZINDARO_DATA_DIR "../zindarohelp.html"});
    ASSERT_TRUE(Chromium.waitForFinished(60000)) << "chromium did not finish";
    const QString Dom = QString::fromUtf8(Chromium.readAllStandardOutput());
    ASSERT_TRUE(Dom.contains(QStringLiteral("<body"))) << Chromium.readAllStandardError().toStdString();
    const QString Text = QTextDocumentFragment::fromHtml(Dom).toPlainText();
    ASSERT_TRUE(Text.contains(QStringLiteral("Zindaro")));
    for (const TActionEntry& e : ActionTable()) {
        if (e.Keys.empty())
            continue;
        QStringList Written;
        bool Named = false;
        for (const TKeyBinding& k : e.Keys) {
            Written << AsTheHelpWritesIt(KeyName(k));
            Named = Named || Text.contains(Written.last());
        }
        EXPECT_TRUE(Named) << e.Label << ": none of " << Written.join(", ").toStdString() << " is in the help";
    }
    // Nothing of the old platform is left in it.
    EXPECT_FALSE(Text.contains(QStringLiteral("registry"), Qt::CaseInsensitive));
}

} // namespace
