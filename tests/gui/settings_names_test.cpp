// Names read from the settings file are text: control characters, NUL among them, never reach
// the game, its sheet or its history, however the file was edited.
#include "settings/Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SettingsNames, ControlCharactersAreRemovedAsTheNamesAreRead)
{
    struct TCase {
        QString Stored;
        QString Read;
    };
    const TCase cases[] = {
        {QStringLiteral("An\tna"), QStringLiteral("Anna")},
        {QString("Be") + QChar(0) + QString("n"), QStringLiteral("Ben")},
        {QStringLiteral("\x1b[31mRed"), QStringLiteral("[31mRed")},
        {QString("Cl") + QChar(0x85) + QString("eo"), QStringLiteral("Cleo")},
        {QStringLiteral("Chloé 😀"), QStringLiteral("Chloé 😀")},
        {QStringLiteral("\r\n"), QString()},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath("Zindaro.conf");
    {
        QSettings store(file, QSettings::IniFormat);
        for (int p = 1; p <= 5 && p <= static_cast<int>(std::size(cases)); ++p)
            store.setValue(QStringLiteral("Player%1").arg(p), cases[p - 1].Stored);
    }
    QSettings store(file, QSettings::IniFormat);
    const TSettings s = LoadSettings(store, 0, 1024, 768);
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(s.PlayerNames[p], cases[p - 1].Read) << p;
    // The sixth case: a name of nothing but controls is empty.
    {
        QSettings edit(file, QSettings::IniFormat);
        edit.setValue("Player1", cases[5].Stored);
    }
    QSettings again(file, QSettings::IniFormat);
    EXPECT_EQ(LoadSettings(again, 0, 1024, 768).PlayerNames[1], cases[5].Read);
}

} // namespace
