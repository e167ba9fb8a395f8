#pragma once
// A PulseAudio server of the test's own with one null sink ("nul"): sounds played there reach a
// real audio output that plays nothing, and the input "ecoute" records what it plays. The
// server lives in a folder of its own and is reached through its socket (PULSE_SERVER is set for
// the process). Not started when the pulseaudio program is missing.
//
// The sound system's client connects once per process, at its first use, and stays connected:
// start the server before anything plays, and run such a test in a process of its own (ctest
// does). The server is not stopped under the client's feet: it ends by itself a few seconds
// after the process has gone.
#include <QTemporaryDir>

class ServeurSon {
public:
    ServeurSon();
    ~ServeurSon();
    ServeurSon(const ServeurSon&) = delete;
    ServeurSon& operator=(const ServeurSon&) = delete;

    bool Pret() const { return pret_; }

private:
    QTemporaryDir dossier_;
    QByteArray ancienServeur_;
    bool pret_ = false;
};
