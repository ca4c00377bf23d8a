// How the program presents itself to the desktop: its application id (the name of its
// launcher entry, icons and AppStream metadata), version and window icon.
#pragma once

#include <QString>

QString ApplicationId();

// Call once the QApplication exists, before the first window is shown.
void PresentToDesktop();
