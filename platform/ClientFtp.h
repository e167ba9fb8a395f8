#pragma once
// The FTP client of both programs, over libcurl.
//
// Each operation opens its own connection, works and closes it, on the calling thread; window
// events keep being handled meanwhile (user input excluded), so the windows repaint. The
// connection is passive, binary, direct (no proxy) and bounded in time: connecting, each reply
// of the server and a stalled transfer all have a time-out.
//
// Security: TLS (explicit, "AUTH") is used whenever the server offers it, without checking its
// certificate, which keeps the password and the data from eavesdroppers; when tlsObligatoire is
// set, TLS is required and the certificate checked against the system's authorities. A failed
// TLS attempt is never retried in plain text. The password is handed to libcurl as an option
// only: it never stands in a URL, a message or a log line.
//
// Today: the upload of one file. The update program adds the listing of a folder and the
// download of a file here, on the same connection settings and result.
#include <QString>

struct ConnexionFtp {
    QString hote;            // a server name or address, optionally followed by ":" and a port
    QString utilisateur;     // empty, with an empty password: anonymous
    QString motPasse;
    bool tlsObligatoire = false;
    int delaiConnexion = 20;    // seconds to connect, and to wait for each reply of the server
    int delaiInactivite = 30;   // seconds without any progress before a transfer is given up
};

// The stage at which an operation failed, in the order they run.
enum class EtapeFtp {
    Aucune,      // success
    Ouverture,   // the client itself could not start
    Connexion,   // reaching the server, TLS, logging in
    Dossier,     // changing to the remote folder
    Transfert,   // sending or receiving the file
};

struct ResultatFtp {
    EtapeFtp etape = EtapeFtp::Aucune;
    long codeServeur = 0;   // the server's last reply code, 0 when it gave none
    int codeCurl = 0;       // libcurl's result code
    bool reussi() const { return etape == EtapeFtp::Aucune; }
    // The error number that messages show: the server's last reply, else libcurl's code.
    long numeroErreur() const { return codeServeur != 0 ? codeServeur : codeCurl; }
};

// Sends the local file as raw bytes into the remote folder ("/bilans/": absolute from the
// server's root; without a leading "/", from the login folder) under the remote name, replacing
// a file of that name. Success only when the server confirmed the whole file.
ResultatFtp DeposeFichier(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& cheminLocal,
                          const QString& nomDistant);
