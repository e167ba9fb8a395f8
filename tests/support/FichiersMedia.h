#pragma once
// Media files that tests and benchmarks make for themselves, and whether this machine's media
// player can read the videos among them.
#include <QByteArray>

// The bytes of a wave file of that many milliseconds: 16-bit PCM, with an optional chunk before
// the samples.
QByteArray SonWav(int ms, quint32 frequence = 8000, quint16 canaux = 1, const QByteArray& blocAvant = {});

// An uncompressed AVI video: red frames of 32 x 24 pixels at 10 frames a second.
QByteArray VideoAvi(int images);

// True when GStreamer's playback plugins, through which Qt's media player reads the files that
// are not sounds (videos), are installed.
bool GStreamerPresent();
