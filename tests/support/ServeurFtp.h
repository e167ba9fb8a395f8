#pragma once
// A real FTP server for a test (pyftpdlib on the Debian interpreter), on 127.0.0.1 and a free
// port, serving a folder with one account; stopped when the object goes.
#include <QProcess>
#include <QString>

class ServeurFtp {
public:
    struct Options {
        bool tls = false;       // TLS only, with a self-signed certificate
        qint64 coupe = 0;       // drops an upload once this many bytes have come in (0: never)
        qint64 coupeEnvoi = 0;  // drops a download once this many bytes have gone out (0: never)
        bool sansMlsd = false;  // MLSD is an unknown command, as on older servers
        qint64 debit = 0;       // downloads go at this many bytes a second at most (0: no limit)
        qint64 debitDepot = 0;  // uploads come in at this many bytes a second at most (0: no limit)
    };
    ServeurFtp(const QString& racine, const QString& utilisateur, const QString& motPasse, Options options);
    ~ServeurFtp();
    // "127.0.0.1:port"; "" when the server did not start.
    QString hote() const { return hote_; }

private:
    QProcess processus_;
    QString hote_;
};
