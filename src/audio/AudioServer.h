// Whether a sound server may be there, judged before any sound library is loaded: opening the
// sound module maps Qt Multimedia, libpulse and the decoders, three and a half megabytes, which
// a machine with no server (a build machine, a container) never plays through.
#pragma once

#include <QProcessEnvironment>
#include <QString>

// True when a PulseAudio client of this process (PipeWire answers the same protocol) could find
// a server, the way libpulse looks for one: PULSE_SERVER names one; a socket lies where a
// user's or the system's server listens; the client configuration libpulse reads (and its
// client.conf.d) names a default-server; or libpulse would start one itself (autospawn: not as
// root, the daemon installed, autospawn not turned off). When in doubt it says true: a wrong
// "no" costs the player the music, a wrong "yes" only the memory.
// Env is the process's environment and Uid its user; Root is prefixed to the machine's own
// paths (/etc, /run, /usr): empty for the real machine, a folder for a test.
bool SoundServerMayBeThere(const QProcessEnvironment& Env, uint Uid, const QString& Root = {});

// True when the X display of DISPLAY names a server on its root window (PULSE_SERVER, as
// PulseAudio publishes itself there, or pax11publish for a server elsewhere): libpulse looks
// there too. False without a display. It opens a connection of its own: any thread may ask.
bool DisplayNamesSoundServer();
