/*
 * Runs a Python FTP server as a child process and learns its port from the first line it prints.
 * The constructor blocks until that line comes, and hote_ stays empty if it does not.
 */
#include "ServeurFtp.h"

#include <QDir>

ServeurFtp::ServeurFtp(const QString& racine, const QString& utilisateur, const QString& motPasse, Options options)
{
    QStringList arguments = {QStringLiteral(LUMESTRA_TEST_SUPPORT "/serveur_ftp.py"), QStringLiteral("--racine"), racine,
                             QStringLiteral("--utilisateur"), utilisateur, QStringLiteral("--mot-passe"), motPasse};
    // The certificate is looked for beside the served folder, not inside it: for "/t/ftp" it is
    // "/t/certificat.pem".
    if (options.tls)
        arguments << QStringLiteral("--tls") << QDir(racine).absoluteFilePath(QStringLiteral("../certificat.pem"));
    if (options.coupe > 0)
        arguments << QStringLiteral("--coupe") << QString::number(options.coupe);
    if (options.coupeEnvoi > 0)
        arguments << QStringLiteral("--coupe-envoi") << QString::number(options.coupeEnvoi);
    if (options.sansMlsd)
        arguments << QStringLiteral("--sans-mlsd");
    if (options.debit > 0)
        arguments << QStringLiteral("--debit") << QString::number(options.debit);
    if (options.debitDepot > 0)
        arguments << QStringLiteral("--debit-depot") << QString::number(options.debitDepot);
    processus_.setProcessChannelMode(QProcess::SeparateChannels);
    processus_.setStandardErrorFile(QProcess::nullDevice());
    processus_.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!processus_.waitForStarted(10000))
        return;
    // A read may bring only part of a line, so this waits for a whole one. It gives up after 20 s
    // without data, or when the process ends.
    while (!processus_.canReadLine() && processus_.waitForReadyRead(20000)) {
    }
    const QByteArray port = processus_.readLine().trimmed();
    if (!port.isEmpty())
        hote_ = QStringLiteral("127.0.0.1:") + QString::fromLatin1(port);
}

ServeurFtp::~ServeurFtp()
{
    processus_.kill();
    processus_.waitForFinished(5000);
}
