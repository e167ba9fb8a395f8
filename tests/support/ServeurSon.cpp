/*
 * Launches a detached PulseAudio in a temporary folder and points PULSE_SERVER at its socket. Each
 * failure on the way returns early with pret_ false and the environment untouched, so the
 * destructor restores the variable only when pret_ is true.
 */
#include "ServeurSon.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

ServeurSon::ServeurSon()
{
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (programme.isEmpty() || !dossier_.isValid())
        return;
    const QString socket = dossier_.path() + QStringLiteral("/native");
    QProcess processus;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Its runtime and state files stay in the folder, away from any user's server.
    env.insert(QStringLiteral("HOME"), dossier_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier_.path());
    processus.setProcessEnvironment(env);
    processus.setStandardOutputFile(QProcess::nullDevice());
    processus.setStandardErrorFile(QProcess::nullDevice());
    processus.setProgram(programme);
    // With -n the default script is skipped and only these modules load. Their order counts: the
    // remapped source names nul.monitor, which exists once the null sink does.
    processus.setArguments({QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=5"),
                            QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                            QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=nul"),
                            // The sink's monitor as an ordinary input, which Qt lists.
                            QStringLiteral("-L"), QStringLiteral("module-remap-source master=nul.monitor source_name=ecoute"),
                            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!processus.startDetached())
        return;
    // startDetached returns when the program is launched, before it listens. The socket's
    // appearance shows that it can be reached.
    const QDeadlineTimer limite(10000);
    while (!QFile::exists(socket) && !limite.hasExpired())
        QThread::msleep(20);
    if (!QFile::exists(socket))
        return;
    // An unset variable and an empty one both read as empty here, and the destructor unsets it in
    // either case.
    ancienServeur_ = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    pret_ = true;
}

ServeurSon::~ServeurSon()
{
    if (pret_) {
        if (ancienServeur_.isEmpty())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", ancienServeur_);
    }
}
