// The window's settings: what start-up applies from the store, what closing writes back (only
// the values this session changed), and the note left when that write fails.
#include "app/MainForm.h"

#include "app/AudioThread.h"
#include "app/SettingsFile.h"
#include "app/SettingsNote.h"
#include "controls/ImageButton.h"

#include <QLineEdit>
#include <cstdio>

std::unique_ptr<QSettings> TMainForm::OpenSettingsStore() const
{
    // With no file named in the options, the settings live in the user's native store; a named
    // file is always treated as INI and leaves that store alone.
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
    Camera.Azimuth = s.Azimuth;
    Camera.Elevation = s.Elevation;
    Camera.Scale = s.Scale;
    Camera.ScoreX = s.ScoreX;
    Camera.ScoreY = s.ScoreY;
    Camera.SheetTable = s.SheetTable;
    LimitView(Camera); // a stored view that would lose the box floor at this zoom tilts down
    DrawShadows = s.DrawShadows;
    // Seats count from 1. A stored PlayerCount of 3 seats players 1 to 3 and leaves 4 and 5
    // unseated, though their names and levels are still applied.
    for (int n = 1; n <= 5; ++n) {
        Setup.SetName(n, s.PlayerNames[n].toStdString());
        Setup.SetSeated(n, n <= s.PlayerCount);
        Setup.SetComputer(n, s.Computer[n]);
        Setup.SetExpert(n, s.PlayerLevels[n] == ExpertLevel);
    }
    ShowSetup();
}

// Gathers each value from where it lives now; names come from the edit boxes as typed, not from
// Setup. Theme, sound, music and placement are read here although ApplySettings does not set them.
TSettings TMainForm::CurrentSettings() const
{
    TSettings s;
    s.Theme1 = Theme.Theme1;
    s.Sound = FAudio->Sound();
    s.Music = FAudio->Music();
    s.Azimuth = Camera.Azimuth;
    s.Elevation = Camera.Elevation;
    s.Scale = Camera.Scale;
    s.ScoreX = Camera.ScoreX;
    s.ScoreY = Camera.ScoreY;
    s.SheetTable = Camera.SheetTable;
    s.DrawShadows = DrawShadows;
    for (int n = 1; n <= 5; ++n) {
        s.PlayerNames[n] = PlayerNameBox[n]->text();
        s.PlayerLevels[n] = Setup.Expert(n) ? ExpertLevel : ComputerLevel;
        s.Computer[n] = Setup.Computer(n);
    }
    s.PlayerCount = Setup.PlayerCount();
    FPlacement.StoreInto(s);
    return s;
}

bool TMainForm::SaveSettingsNow()
{
    // The store is opened only to learn its path. StoreSettings then gets the settings as loaded
    // beside the current ones, so it can tell what this session changed.
    const QString file = OpenSettingsStore()->fileName();
    QString error;
    if (!StoreSettings(file, FLoadedSettings, CurrentSettings(), ScreenWidth, ScreenHeight, &error)) {
        std::fprintf(stderr, "zindaro: %s; the settings file is left as it was, and the settings of this session are not kept.\n",
                     error.toLocal8Bit().constData());
        std::fflush(stderr);
        LeaveSettingsNote(NoteFolders(), file, error);
        return false;
    }
    // A successful save takes back the note that an earlier failure may have left about this same
    // file.
    ClearSettingsNote(NoteFolders(), file);
    return true;
}
