/*
 * Downloads the new update packs from an FTP folder and keeps the list of those received. The
 * settings travel as one keyed text, written by ParametresTelechargement and read back by
 * LitParametresTelechargement. TelechargePaquets lists the remote folder, lets PaquetsATelecharger
 * choose, has RecoitPaquet fetch and check each pack, then rewrites the list. Progress goes out
 * through the callback as status lines, and the shared atomic flag, handed to the FTP calls and
 * read between stages, stops the work.
 */
#include "updater/Telechargement.h"

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Script.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString ExtensionSignature = QStringLiteral(".minisig");
const QString ExtensionPartielle = QStringLiteral(".part");

QString Ligne(const QString& cle, const QString& valeur)
{
    return cle + valeur + CRLF;
}

// A name as a status line shows it: a control character (which would start a line of its own
// in the log) is shown as "?".
QString NomAffiche(const QString& nom)
{
    QString affiche = nom;
    for (QChar& c : affiche)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    return affiche;
}

// Used twice for a pack, with "En cours" and then with its outcome, so that both lines begin
// alike.
QString LigneReception(const PaquetDistant& paquet, const QString& fin)
{
    return QStringLiteral("> Réception de ") + NomAffiche(paquet.nom) + QStringLiteral(" (") + paquet.tailleKo
        + QStringLiteral(" Koctets) => ") + fin;
}

QString LigneRefus(const QString& nom, const QString& raison)
{
    return QStringLiteral("> Mise à jour refusée : ") + NomAffiche(nom) + QStringLiteral(" (") + raison + QLatin1Char(')');
}

// The prefixes of the filter: cut at each "|" while more than one character is left.
QStringList PrefixesFiltre(QString filtre)
{
    // The closing bar is added when missing, so the last prefix is cut like the others: "E-|F"
    // becomes "E-|F|" and gives "E-" and "F". An empty filter becomes "|", which gives no prefix,
    // and then no pack is chosen.
    if (!filtre.endsWith(QLatin1Char('|')))
        filtre += QLatin1Char('|');
    QStringList prefixes;
    while (filtre.size() > 1) {
        const qsizetype barre = filtre.indexOf(QLatin1Char('|'));
        prefixes.append(filtre.left(barre));
        filtre = filtre.mid(barre + 1);
    }
    return prefixes;
}

// Replaces the target by the file in one step; false, the file staying, when it cannot.
bool Renomme(const QString& source, const QString& cible)
{
    // std::rename replaces an existing target on POSIX systems, where QFile::rename would refuse.
    // Both names must be on the same file system, which holds here as they share a folder.
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) == 0;
}

// Fetches one pack and its signature under temporary names, checks them and gives them their
// final names. On any failure nothing stays behind, and the result says why; "" on success.
QString RecoitPaquet(const EtatTelechargement& etat, const QString& dossier, const PaquetDistant& paquet,
                     const RegleSignature& regle, const ActualiseEtatFn& actualise, const std::atomic<bool>& annule)
{
    // The name comes from the server and is about to be joined to the target folder, so it is
    // tested here too, before any path is built from it.
    if (!NomFichierSimple(paquet.nom)) {
        const QString raison = QStringLiteral("nom de fichier refusé : un nom de fichier simple est attendu");
        actualise(LigneRefus(paquet.nom, raison), true);
        return raison;
    }
    // For "E-1.zip" the four names are "E-1.zip", "E-1.zip.part", "E-1.zip.minisig" and
    // "E-1.zip.minisig.part".
    const QString cible = etat.dossierCible + paquet.nom;
    const QString partiel = cible + ExtensionPartielle;
    const QString signature = cible + ExtensionSignature;
    const QString signaturePartielle = signature + ExtensionPartielle;
    // Only the temporary files are removed, so a pack received earlier under the final name
    // survives a failed download. Removing a file that does not exist does no harm.
    const auto efface = [&] {
        QFile::remove(partiel);
        QFile::remove(signaturePartielle);
    };
    const auto echec = [&](const ResultatFtp& r) {
        efface();
        return QStringLiteral("Erreur : ") + TexteErreurFtp(r);
    };
    // Received under the partial name, so an interrupted transfer never looks like a complete
    // pack.
    const ResultatFtp recu = RecoitFichier(etat.connexion, dossier, paquet.nom, partiel, &annule);
    if (!recu.reussi())
        return echec(recu);
    // The signature is asked for only when the listing showed one. Otherwise the check below gets
    // an empty path, and the rule decides whether an unsigned pack passes.
    if (paquet.signature) {
        const ResultatFtp signe =
            RecoitFichier(etat.connexion, dossier, paquet.nom + ExtensionSignature, signaturePartielle, &annule);
        if (!signe.reussi())
            return echec(signe);
    }
    // The check runs on the partial files but with the final name, the one the trusted comment
    // must carry. It comes before the renames, so a refused pack never gets its final name.
    const QString refus =
        ControleSignature(regle, partiel, paquet.signature ? signaturePartielle : QString(), paquet.nom);
    if (!refus.isEmpty()) {
        actualise(LigneRefus(paquet.nom, refus), true);
        efface();
        return refus;
    }
    // The signature first: a pack under its final name always has its own beside it.
    const QString renommage = QStringLiteral("le fichier reçu n'a pas pu être renommé");
    // An unsigned pack gets here only when no key is set. A signature left by an earlier pack of
    // the same name would not match this one, so it is removed.
    if (!paquet.signature)
        QFile::remove(signature);
    else if (!Renomme(signaturePartielle, signature)) {
        efface();
        return renommage;
    }
    if (!Renomme(partiel, cible)) {
        efface();
        return renommage;
    }
    return {};
}

} // namespace

// The keys must stay the same as those LitParametresTelechargement looks for. The folder is joined
// to the list's file name as it is, so it must already end with "/". The filter "E-|" keeps the
// packs whose name begins with "E-", in either case.
QString ParametresTelechargement(const ParametresFTP& parametres, const QString& dossierActualisation)
{
    return Ligne(QStringLiteral("[HOTE]"), parametres.hote) + Ligne(QStringLiteral("[UTILISATEUR]"), parametres.utilisateur)
        + Ligne(QStringLiteral("[MOT_PASSE]"), parametres.motPasse)
        + Ligne(QStringLiteral("[DOSSIER_R_RMO]"), parametres.dossierRMO)
        + Ligne(QStringLiteral("[DOSSIER_CIBLE]"), dossierActualisation) + Ligne(QStringLiteral("[FILTRE]"), QStringLiteral("E-|"))
        + Ligne(QStringLiteral("[CHFICHIER_ETAT]"), dossierActualisation + QStringLiteral("RMO_Telechargees.dat"))
        + Ligne(QStringLiteral("[TLS_OBLIGATOIRE]"), parametres.tlsObligatoire ? QStringLiteral("1") : QStringLiteral("0"));
}

EtatTelechargement LitParametresTelechargement(const QString& parametres)
{
    EtatTelechargement etat;
    etat.connexion.hote = LitCle(QStringLiteral("[HOTE]"), parametres);
    etat.connexion.utilisateur = LitCle(QStringLiteral("[UTILISATEUR]"), parametres);
    etat.connexion.motPasse = LitCle(QStringLiteral("[MOT_PASSE]"), parametres);
    // Exactly "1" turns the obligation on; other text reads as false.
    etat.connexion.tlsObligatoire = LitCle(QStringLiteral("[TLS_OBLIGATOIRE]"), parametres) == QLatin1String("1");
    // A remote folder typed with backslashes is accepted: "maj\packs" becomes "maj/packs".
    etat.dossierDistant = LitCle(QStringLiteral("[DOSSIER_R_RMO]"), parametres).replace(QLatin1Char('\\'), QLatin1Char('/'));
    etat.dossierCible = LitCle(QStringLiteral("[DOSSIER_CIBLE]"), parametres);
    etat.filtre = LitCle(QStringLiteral("[FILTRE]"), parametres);
    etat.fichierEtat = LitCle(QStringLiteral("[CHFICHIER_ETAT]"), parametres);
    return etat;
}

// Thousands of bytes, rounded down, plus one, so even an empty file shows "1": 2500 gives "3" and
// 1000 gives "2".
QString TailleKo(quint64 octets)
{
    return QString::number(1 + (octets & 0xFFFFFFFFu) / 1000);
}

// True when the name can be joined to a folder without leaving it. ".." is refused anywhere in the
// name, so "a..b" fails too, while a single leading dot passes. Control characters are refused as
// well, which keeps CR and LF out of the list of received packs, where each name is a line.
bool NomFichierSimple(const QString& nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom.contains(QLatin1String("..")))
        return false;
    for (const QChar c : nom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// Chooses among the remote entries: signatures and partial files go first, then packs already
// received, then names without a wanted prefix. Only a name that passed all of these can end up in
// the refused list, so an odd name outside the filter is dropped silently. That list may be null
// when the caller does not want it.
QList<PaquetDistant> PaquetsATelecharger(const QList<EntreeFtp>& entrees, const QStringList& recues, const QString& filtre,
                                         QList<PaquetDistant>* refuses)
{
    ListeTextesMemoire liste;
    for (const QString& r : recues)
        liste.ajoute(r);
    const QStringList prefixes = PrefixesFiltre(filtre);
    // The names are gathered beforehand because a signature may stand before or after its pack in
    // the listing.
    QStringList noms;
    for (const EntreeFtp& e : entrees)
        noms.append(e.nom);

    QList<PaquetDistant> paquets;
    for (const EntreeFtp& e : entrees) {
        // A signature comes with its pack; a partial file is never a pack.
        if (e.nom.endsWith(ExtensionSignature, Qt::CaseInsensitive) || e.nom.endsWith(ExtensionPartielle, Qt::CaseInsensitive))
            continue;
        if (ChercheDansListe(&liste, e.nom, true, -1) >= 0)
            continue;
        const bool retenu = std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) {
            return e.nom.startsWith(p, Qt::CaseInsensitive);
        });
        if (!retenu)
            continue;
        // The signature is looked up with its exact case: "E-1.zip.MINISIG" does not count as the
        // signature of "E-1.zip".
        const PaquetDistant paquet{e.nom, TailleKo(e.taille), noms.contains(e.nom + ExtensionSignature)};
        // A name that is not a plain file name could lead out of the update folder: never chosen.
        if (NomFichierSimple(e.nom))
            paquets.append(paquet);
        else if (refuses)
            refuses->append(paquet);
    }
    // This order is also the order of download; case is ignored, so "e-2.zip" comes after
    // "E-1.zip".
    const auto alphabetique = [](const PaquetDistant& a, const PaquetDistant& b) {
        return a.nom.compare(b.nom, Qt::CaseInsensitive) < 0;
    };
    std::sort(paquets.begin(), paquets.end(), alphabetique);
    if (refuses)
        std::sort(refuses->begin(), refuses->end(), alphabetique);
    return paquets;
}

// True when nothing went wrong, including when there was nothing new. A refused name, a failed
// pack, an unreachable source folder, a stop or an unwritten list each give false, though packs
// may have been received all the same.
bool TelechargePaquets(const EtatTelechargement& etat, const RegleSignature& regle, const ActualiseEtatFn& actualise,
                       const std::atomic<bool>& annule)
{
    const QString arret = QStringLiteral("> Téléchargement arrêté par l'utilisateur.");
    actualise(QStringLiteral("> Ouverture de transfert FTP ;"), true);
    QString dossier = etat.dossierDistant;
    // Each stage shows as it begins, so that a slow server is seen at work.
    bool connecte = false;
    // These flags live outside the callback because it serves both listings: a second attempt must
    // not repeat lines already told.
    bool entre = false;
    bool recherche = false;
    const SuiviEtapesFtp suivi = [&](EtapeFtp etape) {
        if (etape == EtapeFtp::Connexion && !connecte) {
            actualise(QStringLiteral("> Connexion au serveur ") + NomAffiche(etat.connexion.hote) + QStringLiteral(" ;"), false);
            return;
        }
        // Any stage other than the connection implies that the connection succeeded, so its
        // success is told here, at the first such stage.
        if (!connecte) {
            connecte = true;
            actualise(QStringLiteral("> Connexion établie avec le serveur ;"), true);
        }
        if (etape != EtapeFtp::Transfert)
            return;
        // The folder is captured by reference: once it has been cleared for the second attempt, no
        // entry into a source folder is announced.
        if (!dossier.isEmpty() && !entre) {
            entre = true;
            actualise(QStringLiteral("> Entrée dans le dossier source ;"), true);
        }
        if (!recherche) {
            recherche = true;
            actualise(QStringLiteral("> Chargement de la liste des fichiers déjà reçus ;"), false);
            actualise(QStringLiteral("> Recherche des fichiers à télécharger ;"), true);
        }
    };
    ListeFtp liste = ListeDossierFtp(etat.connexion, dossier, &annule, suivi);
    // Read before the result, so that a stop by the user is told as such and not as an FTP error.
    if (annule.load()) {
        actualise(arret, true);
        return false;
    }
    // A reference into the listing: assigning a new listing below changes what it reads.
    const ResultatFtp& r = liste.resultat;
    if (r.etape == EtapeFtp::Ouverture) {
        actualise(QStringLiteral("> Problème d'ouverture de session Internet. Erreur : ") + TexteErreurFtp(r), true);
        return false;
    }
    if (r.etape == EtapeFtp::Connexion) {
        actualise(QStringLiteral("> Problème de connexion. Erreur : ") + TexteErreurFtp(r), true);
        return false;
    }
    // Stays false once the source folder was refused, even if every pack then arrives from the
    // initial folder.
    bool succes = true;
    if (!dossier.isEmpty() && r.etape == EtapeFtp::Dossier) {
        succes = false;
        actualise(QStringLiteral("> Problème d'accès au dossier. Erreur : ") + TexteErreurFtp(r), true);
        // The transfer goes on in the server's initial folder.
        dossier.clear();
        liste = ListeDossierFtp(etat.connexion, dossier, &annule, suivi);
        if (annule.load()) {
            actualise(arret, true);
            return false;
        }
    }
    if (!recherche) {
        // The listing failed before it began (the server's initial folder refused it too).
        recherche = true;
        actualise(QStringLiteral("> Recherche des fichiers à télécharger ;"), true);
    }

    ListeTextesMemoire recues;
    ChargeListeFichier(recues, etat.fichierEtat);
    if (!liste.resultat.reussi()) {
        // A listing that failed is not an empty folder.
        actualise(QStringLiteral("> Problème de lecture de la liste des fichiers. Erreur : ")
                      + TexteErreurFtp(liste.resultat),
                  true);
        return false;
    }
    QList<PaquetDistant> refuses;
    const QList<PaquetDistant> paquets = PaquetsATelecharger(liste.entrees, recues.elements(), etat.filtre, &refuses);
    // Nothing to do, so the list of received packs is left untouched on disk.
    if (paquets.isEmpty() && refuses.isEmpty()) {
        actualise(QStringLiteral("> Aucun nouveau fichier à télécharger."), true);
        return succes;
    }

    // Refused names count too: three packs chosen and one refused are announced as 4.
    actualise(QStringLiteral("> Nombre de fichiers à télécharger :") + NombreSigne(paquets.size() + refuses.size()), true);
    // The names that were not chosen are told with their reason, never fetched.
    for (const PaquetDistant& paquet : refuses) {
        const QString raison = QStringLiteral("nom de fichier refusé : un nom de fichier simple est attendu");
        actualise(LigneRefus(paquet.nom, raison), true);
        actualise(LigneReception(paquet, QStringLiteral("Echec - ") + raison), true);
        succes = false;
    }
    // Starts from the names already listed, and only packs received in full are added. A failed or
    // refused pack therefore stays off the list and is tried again at the next download.
    QStringList nouvelles = recues.elements();
    bool arrete = false;
    for (const PaquetDistant& paquet : paquets) {
        if (annule.load()) {
            arrete = true;
            break;
        }
        actualise(LigneReception(paquet, QStringLiteral("En cours")), false);
        const QString cause = RecoitPaquet(etat, dossier, paquet, regle, actualise, annule);
        if (cause.isEmpty()) {
            nouvelles.append(paquet.nom);
            actualise(LigneReception(paquet, QStringLiteral("Réussi")), true);
        } else {
            succes = false;
            actualise(LigneReception(paquet, QStringLiteral("Echec - ") + cause), true);
        }
    }
    // Read again because a stop during the last pack ends the loop without passing its test.
    arrete = arrete || annule.load();
    actualise(arrete ? arret : QStringLiteral("> Téléchargement Terminé."), true);
    if (arrete)
        succes = false;
    // The whole list is sorted and rewritten, one name per line. This happens after a stop as
    // well, so the packs that did arrive are not fetched again.
    std::sort(nouvelles.begin(), nouvelles.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString texte;
    for (const QString& nom : nouvelles)
        texte += nom + CRLF;
    // If this write fails the packs stay in the folder, but those just received are missing from
    // the list, hence the failure reported.
    if (!SauveFichierTexte(etat.fichierEtat, texte)) {
        succes = false;
        actualise(QStringLiteral("> Problème d'écriture de la liste des fichiers reçus."), true);
    }
    if (!arrete)
        actualise(QStringLiteral("> Les mises à jour ont été téléchargée et vont être installées."), false);
    return succes;
}
