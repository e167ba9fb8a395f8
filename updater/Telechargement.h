#pragma once
// Fetching the new update packs from the FTP server into the update folder.
//
// The parameter text ParametresTelechargement, built from "rw_ftp.dat", says where from and
// where to. The files of the server folder whose names begin with a prefix of the filter ("E-",
// letter case ignored) and that no entry of the received list "RMO_Telechargees.dat" begins
// with are fetched one after the other. Each pack arrives as "name.part", with its signature
// "name.minisig" when the server has one; it is checked under the signature rule, then both are
// renamed to their final names. A failed, refused or cut transfer leaves nothing under the final
// name and is not recorded as received. A signature travels with its pack, never alone. Only
// plain file names are taken (no "/", "\", "..", control characters).
#include "core/ParametresFTP.h"
#include "updater/SignaturePaquet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The parameter text, one key a line: "[HOTE]", "[UTILISATEUR]", "[MOT_PASSE]",
// "[DOSSIER_R_RMO]" from the settings, "[DOSSIER_CIBLE]" (the update folder), "[FILTRE]" ("E-|"),
// "[CHFICHIER_ETAT]" (the received list) and "[TLS_OBLIGATOIRE]". It holds the password: it
// stays in memory and is never written or shown.
QString ParametresTelechargement(const ParametresFTP& parametres, const QString& dossierActualisation);

// What the download works with, read from the parameter text.
struct EtatTelechargement {
    ConnexionFtp connexion;
    QString dossierDistant;   // every "\" turned into "/"
    QString dossierCible;
    QString filtre;
    QString fichierEtat;
};
EtatTelechargement LitParametresTelechargement(const QString& parametres);

// The size announced for a file: 1 + the whole part of (the low 32 bits of its bytes / 1000).
QString TailleKo(quint64 octets);

// True for a plain file name: not empty, not "." or "..", no "/", "\" or control character.
bool NomFichierSimple(const QString& nom);

// One file to fetch.
struct PaquetDistant {
    QString nom;
    QString tailleKo;
    bool signature = false;   // the server holds nom + ".minisig"
};

// The files of the listing to fetch, in alphabetical order (letter case ignored): see the header.
// A name that is not a plain file name (NomFichierSimple) is never chosen: it goes to refuses
// (alphabetical too) when given, so that the user is told.
QList<PaquetDistant> PaquetsATelecharger(const QList<EntreeFtp>& entrees, const QStringList& recues, const QString& filtre,
                                         QList<PaquetDistant>* refuses = nullptr);

// Receives the status lines: the text, and whether it also goes to the yearly log.
using ActualiseEtatFn = std::function<void(const QString& message, bool journal)>;

// The whole transfer. Returns the success flag: false when the connection, the folder, the
// listing or a file failed. May run on a worker thread; annule stops it, the file under way
// failing. The received list is rewritten when at least one file was due.
bool TelechargePaquets(const EtatTelechargement& etat, const RegleSignature& regle, const ActualiseEtatFn& actualise,
                       const std::atomic<bool>& annule);
