// The language the game speaks: chosen from the desktop's variables as gettext reads them, or
// by the Options setting, which is remembered; the translations installed and taken back;
// numbers and dates shown in the language's way while the CSV export keeps its own.
#include "shell/CommandLine.h"
#include "../unit/game_edit.h"
#include "history/GameStore.h"
#include "base/Language.h"
#include "settings/Settings.h"
#include "controls/XiButton.h"
#include "render/Sheet.h"
#include "support/form_fixture.h"
#include "support/render_support.h"

#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <map>

namespace {

const QString Folder = TranslationsFolder(QStringLiteral(ZINDARO_DATA_DIR));

TEST(Language, FollowsTheDesktopsVariablesAsGettextDoes)
{
    const struct {
        std::map<std::string, QString> Env;
        const char* Language;
    } Cases[] = {
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {{{"LANGUAGE", "pt_BR:fr_FR:de"}, {"LANG", "en_US.UTF-8"}}, "fr"}, // the first shipped one of the list
        {{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},          // English is shipped: the sources
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "es_ES@euro"}}, "es"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "en"}, // the C locale speaks the program's own language
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "pt_BR.UTF-8"}}, "en"}, // unknown: English
        {{{"LANG", "xx"}, {"LANGUAGE", "yy:zz"}}, "en"},
        {{}, "en"},                        // nothing set is the C locale
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, "en"},
    };
    for (const auto& C : Cases) {
        const auto env = [&](const char* Name) {
            const auto v = C.Env.find(Name);
            return v == C.Env.end() ? QString() : v->second;
        };
        std::string shown;
        for (const auto& [k, v] : C.Env)
            shown += k + "=" + v.toStdString() + " ";
        EXPECT_EQ(LanguageFromEnvironment(env), C.Language) << shown;
        // Automatic (or a setting that names no shipped language) follows the desktop; a
        // language chosen in Options overrides it.
        EXPECT_EQ(ChosenLanguage(QString(), env), C.Language) << shown;
        EXPECT_EQ(ChosenLanguage(QStringLiteral("xx"), env), C.Language) << shown;
        EXPECT_EQ(ChosenLanguage(QStringLiteral("ru"), env), "ru") << shown;
        EXPECT_EQ(ChosenLanguage(QStringLiteral("en"), env), "en") << shown;
    }
}

TEST(Language, EveryShippedTranslationLoadsAndIsTakenBack)
{
    TTranslations t;
    const std::map<QString, const char*> words{
        {"de", "Spiel beenden"}, {"fr", "Fin de partie"}, {"es", "Terminar partida"}, {"ru", "Конец игры"}};
    for (const TLanguage& l : Languages()) {
        const QString code = QString::fromLatin1(l.Code);
        ASSERT_TRUE(t.Use(code, Folder)) << l.Code;
        EXPECT_EQ(t.Code(), code);
        const QString said = QCoreApplication::translate("Pause", "End Game");
        EXPECT_EQ(said, code == "en" ? QStringLiteral("End Game") : QString::fromUtf8(words.at(code))) << l.Code;
    }
    // A language whose file is missing leaves English in place.
    ASSERT_TRUE(t.Use("de", Folder));
    EXPECT_FALSE(t.Use("fr", QStringLiteral("/nonexistent")));
    EXPECT_EQ(t.Code(), "en");
    EXPECT_EQ(QCoreApplication::translate("Pause", "End Game"), "End Game");
}

// The sheet pictures print the rows' English names: in another language the sheet and the
// results table carry the language's names in the names' column, and nothing else changes;
// English draws the pictures as they are.
TEST(Language, TheSheetNamesItsRowsInTheLanguageSpoken)
{
    for (const bool classic : {true, false}) {
        TRenderRig rig(classic, ZINDARO_DATA_DIR);
        Edit(rig.Game).PlayerCount = 2;
        Edit(rig.Game).ScoreCard.Cell[Bonus][1] = 24;
        auto sheet = [&] {
            QImage frame(800, 600, QImage::Format_RGB32);
            frame.fill(Qt::black);
            QPainter p(&frame);
            p.setFont(rig.Font);
            DrawScoreSheet(p, rig.Game, rig.View, rig.Sheet, rig.Theme);
            return frame;
        };
        auto results = [&] { return ComposeResults(rig.Game, rig.Theme, rig.Font, 800); };
        TTranslations t;
        const QImage english = sheet(), englishResults = results();
        ASSERT_TRUE(t.Use("de", Folder));
        const QImage german = sheet(), germanResults = results();
        // The names' column, rows 1 to the total (the slab's engraved edge may reach a pixel
        // under the last ruling).
        const QRect names(rig.Sheet.ScoreX + 33, rig.Sheet.ScoreY + 27, 102, 21 * 13 + 3);
        const QRect sheetArea(rig.Sheet.ScoreX, rig.Sheet.ScoreY, rig.Theme.ScoreSheetBitmap.width(),
                              rig.Theme.ScoreSheetBitmap.height());
        int changedInside = 0, changedOutside = 0;
        for (int y = sheetArea.top(); y <= sheetArea.bottom(); ++y)
            for (int x = sheetArea.left(); x <= sheetArea.right(); ++x)
                if (english.pixel(x, y) != german.pixel(x, y))
                    ++(names.contains(x, y) ? changedInside : changedOutside);
        EXPECT_GT(changedInside, 500) << (classic ? "Classic" : "Stone") << ": the German names are written";
        EXPECT_EQ(changedOutside, 0) << (classic ? "Classic" : "Stone") << ": only the names' column changes";
        EXPECT_NE(englishResults, germanResults) << "the results table's names too";
        ASSERT_TRUE(t.Use("en", Folder));
        EXPECT_EQ(sheet(), english) << "English draws the picture as it is";
    }
}

TEST(Language, NumbersAndDatesInTheLanguagesWayButNotInTheExport)
{
    TTranslations t;
    const qint64 newYear = QDateTime(QDate(2026, 12, 31), QTime(18, 5)).toSecsSinceEpoch();
    const struct {
        const char* Code;
        const char* Mean;
        const char* Thousands;
        const char* Date;
    } Cases[] = {
        {"en", "182.9", "12345", "2026-12-31"},
        {"de", "182,9", "12.345", "31.12.26"},
        {"fr", "182,9", "12\u202f345", "31/12/2026"},
        {"ru", "182,9", "12\u00a0345", "31.12.2026"},
    };
    for (const auto& C : Cases) {
        ASSERT_TRUE(t.Use(C.Code, Folder));
        EXPECT_EQ(ShowNumber(182.94, 1), QString::fromUtf8(C.Mean)) << C.Code;
        EXPECT_EQ(ShowNumber(qint64(12345)), QString::fromUtf8(C.Thousands)) << C.Code;
        EXPECT_EQ(ShowDate(newYear), QString::fromUtf8(C.Date)) << C.Code;
    }
    // The CSV is for programs: the same bytes whatever the language.
    QTemporaryDir dir;
    TGameStore store(dir.filePath("zindaro.sqlite"));
    TGameRecord r;
    r.Started = newYear;
    r.Ended = newYear + 600;
    r.Players = {{"Ada", TPlayerKind::Person, 12345, true, false}};
    ASSERT_TRUE(store.WriteGame(r));
    QByteArray exports[2];
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(t.Use(k ? "de" : "en", Folder));
        QString error;
        ASSERT_TRUE(store.ExportCsv(dir.filePath("out.csv"), &error)) << error.toStdString();
        QFile f(dir.filePath("out.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        exports[k] = f.readAll();
    }
    EXPECT_EQ(exports[0], exports[1]);
    EXPECT_TRUE(exports[0].contains("12345")) << exports[0].toStdString();
}

TEST(Language, TheHelpSpeaksTheDesktopsLanguage)
{
    TTranslations t;
    ASSERT_TRUE(t.Use("de", Folder));
    const QString help = CommandLineHelp(CommandLineOptions());
    EXPECT_TRUE(help.startsWith("Aufruf: zindaro [OPTION]...")) << help.toStdString();
    EXPECT_TRUE(help.contains("--version  ")) << "the option names stay";
    EXPECT_TRUE(help.contains("die Version zeigen und beenden")) << help.toStdString();
}

class LanguageForm : public Form {};

// The Options choice: Automatic, then each language in its own name; the game speaks it at
// once, the buttons too, and closing keeps it. A seat's default name follows the language.
TEST_F(LanguageForm, OptionsChoiceSpeaksAtOnceAndIsRemembered)
{
    {
        QSettings s(Dir.filePath("Zindaro.conf"), QSettings::IniFormat);
        s.setValue("Language", "fr");
    }
    Open();
    EXPECT_EQ(F->LanguageSetting(), "fr");
    EXPECT_EQ(F->Language(), "fr");
    EXPECT_EQ(F->EndGame->text(), "Fin de partie");
    EXPECT_EQ(F->PlayerNameBox[2]->text(), "Joueur 2");
    F->PlayerNameBox[1]->setText("Ada");
    ClickItem(OptionsItem);
    MenuTick();
    // fr -> es -> ru -> Automatic (the desktop: English in the tests) -> English -> de
    const std::pair<const char*, const char*> steps[] = {
        {"es", "Terminar"}, {"ru", "Конец игры"}, {"", "End Game"}, {"en", "End Game"}, {"de", "Spiel beenden"}};
    for (const auto& [setting, endGame] : steps) {
        ClickItem(LanguageItem);
        MenuTick();
        EXPECT_EQ(F->LanguageSetting(), setting);
        EXPECT_EQ(F->EndGame->text(), QString::fromUtf8(endGame)) << setting;
    }
    EXPECT_EQ(F->Language(), "de");
    EXPECT_EQ(F->PlayerNameBox[2]->text(), "Spieler 2");
    EXPECT_EQ(F->PlayerNameBox[1]->text(), "Ada") << "a name of the player's own stays";
    ASSERT_TRUE(F->SaveSettingsNow());
    QSettings s(Dir.filePath("Zindaro.conf"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Language").toString(), "de");
    EXPECT_EQ(s.value("Player2").toString(), "Player 2") << "the file keeps one default name";
    EXPECT_EQ(s.value("Player1").toString(), "Ada");
}

TEST(Language, SettingsKeepAShippedLanguageOrAutomatic)
{
    QTemporaryDir dir;
    for (const auto& [stored, read] : {std::pair{"ru", "ru"}, {"xx", ""}, {"", ""}, {"de_DE", ""}}) {
        QSettings store(dir.filePath("a.conf"), QSettings::IniFormat);
        store.setValue("Language", stored);
        EXPECT_EQ(LoadSettings(store, 0, 800, 600).Language, read) << stored;
    }
    QSettings store(dir.filePath("b.conf"), QSettings::IniFormat);
    TSettings s;
    s.Language = "es";
    ASSERT_TRUE(SaveSettings(store, s));
    EXPECT_EQ(LoadSettings(store, 0, 800, 600).Language, "es");
    s.Language.clear();
    ASSERT_TRUE(SaveSettings(store, s));
    EXPECT_FALSE(store.contains("Language")) << "Automatic is the absence of a choice";
}

} // namespace
