#pragma once
// The FTP client of both programs, over libcurl.
//
// Each operation opens its own connection, works and closes it, on the calling thread. On the
// interface thread, window events keep being handled meanwhile (user input excluded), so the
// windows repaint; every operation may also run on a worker thread (core/TravailFond.h), which
// is how the windows run them. The
// connection is passive, binary, direct (no proxy) and bounded in time: connecting, each reply
// of the server and a stalled transfer all have a time-out.
//
// Security: TLS (explicit, "AUTH") is used whenever the server offers it, without checking its
// certificate, which keeps the password and the data from eavesdroppers; when tlsObligatoire is
// set, TLS is required and the certificate checked against the system's authorities. A failed
// TLS attempt is never retried in plain text. The password is handed to libcurl as an option
// only: it never stands in a URL, a message or a log line.
//
// Operations: the upload of one file, the listing of a folder, the download of one file.
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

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
    // Stopped on request, before it could end.
    bool arrete() const;
    // The error number that messages show: the server's reply when the server refused what was
    // asked (a folder, a login, a file), else libcurl's code, since a failure on this side (a
    // certificate not trusted, TLS refused, a time-out, a connection refused) says nothing of
    // the server's last reply, which may well have been a success.
    long numeroErreur() const;
    // What went wrong, in French words ("certificat non reconnu", "délai dépassé"); "" on success.
    QString cause() const;
};

// Told, on the thread that runs the operation, when a stage begins: Connexion when the
// connection starts, Dossier when the client asks for the remote folder, Transfert when it starts
// the transfer itself (the listing, the file). Logged in once Dossier or Transfert begins.
using SuiviEtapesFtp = std::function<void(EtapeFtp)>;

// Told, on the thread that runs the upload, each time more of the file has gone: the bytes sent
// so far and the file's size.
using SuiviOctetsFtp = std::function<void(qint64 envoyes, qint64 total)>;

// Sends the local file as raw bytes into the remote folder ("/bilans/": absolute from the
// server's root; without a leading "/", from the login folder) under the remote name, replacing
// a file of that name. The file goes up as the remote name + ".part" and is renamed once the
// server confirmed the whole of it, so no partial file ever stands under the remote name; a
// failed or stopped transfer removes the temporary file when the server lets it. Success only
// once renamed.
// Setting *annule stops the upload at its next progress (CURLE_ABORTED_BY_CALLBACK), until the
// rename is asked for: from then on the server decides, and the result says what it did.
ResultatFtp DeposeFichier(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& cheminLocal,
                          const QString& nomDistant, const std::atomic<bool>* annule = nullptr,
                          const SuiviEtapesFtp& suivi = {}, const SuiviOctetsFtp& octets = {});

// One entry of a remote folder.
struct EntreeFtp {
    QString nom;
    quint64 taille = 0;     // in bytes, as the server gives it
    bool dossier = false;
};

struct ListeFtp {
    ResultatFtp resultat;
    QList<EntreeFtp> entrees;
};

// The entries of the remote folder (same form as for DeposeFichier; "" is the login folder),
// asked for with MLSD, else with LIST when the server does not know MLSD. "." and ".." are left
// out. A failure is never an empty folder: resultat tells which stage failed.
// Setting *annule stops it, as for RecoitFichier.
ListeFtp ListeDossierFtp(const ConnexionFtp& connexion, const QString& dossierDistant,
                         const std::atomic<bool>* annule = nullptr, const SuiviEtapesFtp& suivi = {});

// Receives the remote file as raw bytes into the local file (created or replaced). Setting
// *annule stops the transfer at its next progress (libcurl's CURLE_ABORTED_BY_CALLBACK). Success
// only when the server confirmed the whole file; on failure the local file may hold a part of
// it, and the caller deletes it.
ResultatFtp RecoitFichier(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& nomDistant,
                          const QString& cheminLocal, const std::atomic<bool>* annule = nullptr);
