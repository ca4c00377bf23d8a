// The window's settings: what start-up applies from the store, what closing writes back (only
// the values this session changed), and the note left when that write fails.
#include "shell/MainForm.h"

#include "audio/AudioThread.h"
#include "screens/Screen.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNote.h"
#include "controls/ImageButton.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <cstdio>

namespace {

// A seat's default name, in the language spoken and as the settings keep it.
QString SeatName(int Seat) { return QCoreApplication::translate("Setup", "Player %1").arg(Seat); }
QString EnglishSeatName(int Seat) { return QStringLiteral("Player %1").arg(Seat); }

} // namespace

std::unique_ptr<QSettings> TMainForm::OpenSettingsStore() const
{
    if (FOptions.SettingsFile.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Qorv", "Zindaro");
    return std::make_unique<QSettings>(FOptions.SettingsFile, QSettings::IniFormat);
}

QStringList TMainForm::NoteFolders() const
{
    return FOptions.NoteFolders ? *FOptions.NoteFolders : SettingsNoteFolders();
}

void TMainForm::ApplySettings(const TSettings& s)
{
    Camera.View() = s.View();
    Sheet = s.Placement();
    LimitView(Camera); // a stored view that would lose the box floor at this zoom tilts down
    DrawShadows = s.DrawShadows;
    GamePort = static_cast<quint16>(s.GamePort);
    for (int n = 1; n <= 5; ++n) {
        // The stored default name is the seat's name in the language spoken.
        Setup.SetName(n, (s.PlayerNames[n] == EnglishSeatName(n) ? SeatName(n) : s.PlayerNames[n]).toStdString());
        Setup.SetSeated(n, n <= s.PlayerCount);
        Setup.SetComputer(n, s.Computer[n]);
        Setup.SetExpert(n, s.PlayerLevels[n] == ExpertLevel);
    }
    ShowSetup();
}

TSettings TMainForm::CurrentSettings() const
{
    TSettings s;
    s.Theme1 = Theme.Theme1;
    s.Sound = FAudio->Sound();
    s.Music = FAudio->Music();
    s.View() = Camera.View();
    s.Placement() = Sheet;
    s.DrawShadows = DrawShadows;
    for (int n = 1; n <= 5; ++n) {
        // A seat's name in another language is kept as the one name the file knows.
        s.PlayerNames[n] = PlayerNameBox[n]->text() == SeatName(n) ? EnglishSeatName(n) : PlayerNameBox[n]->text();
        s.PlayerLevels[n] = Setup.Expert(n) ? ExpertLevel : ComputerLevel;
        s.Computer[n] = Setup.Computer(n);
    }
    s.PlayerCount = Setup.PlayerCount();
    s.Language = FLanguageSetting;
    s.GamePort = GamePort;
    FPlacement.StoreInto(s);
    return s;
}

bool TMainForm::SaveSettingsNow()
{
    const QString file = OpenSettingsStore()->fileName();
    QString error;
    if (!StoreSettings(file, FLoadedSettings, CurrentSettings(), ScreenWidth, ScreenHeight, &error)) {
        std::fprintf(stderr, "zindaro: %s; the settings file is left as it was, and the settings of this session are not kept.\n",
                     error.toLocal8Bit().constData());
        std::fflush(stderr);
        LeaveSettingsNote(NoteFolders(), file, error);
        return false;
    }
    ClearSettingsNote(NoteFolders(), file);
    return true;
}

void TMainForm::UseLanguage(const QString& Setting)
{
    FLanguageSetting = IsLanguage(Setting) ? Setting : QString();
    // The seats still named by default take the default of the new language.
    std::array<bool, 6> defaultName{};
    for (int n = 1; n <= 5 && RollAgain; ++n)
        defaultName[n] = PlayerNameBox[n]->text() == SeatName(n);
    const QString language = ChosenLanguage(FLanguageSetting, ProcessEnvironment);
    const bool used = FOptions.TranslationFile.isEmpty() ? FTranslations.Use(language, TranslationsFolder(DataPath))
                                                         : FTranslations.UseFile(FOptions.TranslationFile);
    if (!used)
        std::fprintf(stderr, "zindaro: the translation into \"%s\" cannot be read; the game speaks English.\n",
                     qPrintable(language));
    if (!RollAgain)
        return; // the controls are named when they are made
    NameControls();
    for (int n = 1; n <= 5; ++n)
        if (defaultName[n])
            Setup.SetName(n, SeatName(n).toStdString());
    ShowSetup();
    for (const auto& screen : FScreens)
        screen->Invalidate();
    RequestFrame();
}

void TMainForm::StepLanguage()
{
    // Automatic, then the languages in their order, then Automatic again.
    const auto languages = Languages();
    QString next = QString::fromLatin1(languages.front().Code);
    for (size_t i = 0; i < languages.size(); ++i)
        if (FLanguageSetting == QLatin1String(languages[i].Code))
            next = i + 1 < languages.size() ? QString::fromLatin1(languages[i + 1].Code) : QString();
    UseLanguage(next);
}
