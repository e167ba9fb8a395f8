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

QString LigneReception(const PaquetDistant& paquet, const char* fin)
{
    return QStringLiteral("> Réception de ") + paquet.nom + QStringLiteral(" (") + paquet.tailleKo
        + QStringLiteral(" Koctets) => ") + QString::fromUtf8(fin);
}

// The prefixes of the filter: cut at each "|" while more than one character is left.
QStringList PrefixesFiltre(QString filtre)
{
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
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) == 0;
}

// Fetches one pack and its signature under temporary names, checks them and gives them their
// final names. On any failure nothing stays behind.
bool RecoitPaquet(const EtatTelechargement& etat, const QString& dossier, const PaquetDistant& paquet,
                  const RegleSignature& regle, const ActualiseEtatFn& actualise, const std::atomic<bool>& annule)
{
    if (!NomFichierSimple(paquet.nom))
        return false;
    const QString cible = etat.dossierCible + paquet.nom;
    const QString partiel = cible + ExtensionPartielle;
    const QString signature = cible + ExtensionSignature;
    const QString signaturePartielle = signature + ExtensionPartielle;
    const auto efface = [&] {
        QFile::remove(partiel);
        QFile::remove(signaturePartielle);
    };
    if (!RecoitFichier(etat.connexion, dossier, paquet.nom, partiel, &annule).reussi()) {
        efface();
        return false;
    }
    if (paquet.signature
        && !RecoitFichier(etat.connexion, dossier, paquet.nom + ExtensionSignature, signaturePartielle, &annule)
                .reussi()) {
        efface();
        return false;
    }
    const QString refus =
        ControleSignature(regle, partiel, paquet.signature ? signaturePartielle : QString(), paquet.nom);
    if (!refus.isEmpty()) {
        actualise(QStringLiteral("> Mise à jour refusée : ") + paquet.nom + QStringLiteral(" (") + refus
                      + QStringLiteral(")"),
                  true);
        efface();
        return false;
    }
    // The signature first: a pack under its final name always has its own beside it.
    if (!paquet.signature)
        QFile::remove(signature);
    else if (!Renomme(signaturePartielle, signature)) {
        efface();
        return false;
    }
    if (!Renomme(partiel, cible)) {
        efface();
        return false;
    }
    return true;
}

} // namespace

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
    etat.connexion.tlsObligatoire = LitCle(QStringLiteral("[TLS_OBLIGATOIRE]"), parametres) == QLatin1String("1");
    etat.dossierDistant = LitCle(QStringLiteral("[DOSSIER_R_RMO]"), parametres).replace(QLatin1Char('\\'), QLatin1Char('/'));
    etat.dossierCible = LitCle(QStringLiteral("[DOSSIER_CIBLE]"), parametres);
    etat.filtre = LitCle(QStringLiteral("[FILTRE]"), parametres);
    etat.fichierEtat = LitCle(QStringLiteral("[CHFICHIER_ETAT]"), parametres);
    return etat;
}

QString TailleKo(quint64 octets)
{
    return QString::number(1 + (octets & 0xFFFFFFFFu) / 1000);
}

bool NomFichierSimple(const QString& nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom.contains(QLatin1String("..")))
        return false;
    for (const QChar c : nom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

QList<PaquetDistant> PaquetsATelecharger(const QList<EntreeFtp>& entrees, const QStringList& recues, const QString& filtre)
{
    ListeTextesMemoire liste;
    for (const QString& r : recues)
        liste.ajoute(r);
    const QStringList prefixes = PrefixesFiltre(filtre);
    QStringList noms;
    for (const EntreeFtp& e : entrees)
        noms.append(e.nom);

    QList<PaquetDistant> paquets;
    for (const EntreeFtp& e : entrees) {
        // A signature comes with its pack; a partial file is never a pack; a name that is not a
        // plain file name could lead out of the update folder.
        if (e.nom.endsWith(ExtensionSignature, Qt::CaseInsensitive) || e.nom.endsWith(ExtensionPartielle, Qt::CaseInsensitive)
            || !NomFichierSimple(e.nom))
            continue;
        if (ChercheDansListe(&liste, e.nom, true, -1) >= 0)
            continue;
        const bool retenu = std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) {
            return e.nom.startsWith(p, Qt::CaseInsensitive);
        });
        if (retenu)
            paquets.append({e.nom, TailleKo(e.taille), noms.contains(e.nom + ExtensionSignature)});
    }
    std::sort(paquets.begin(), paquets.end(), [](const PaquetDistant& a, const PaquetDistant& b) {
        return a.nom.compare(b.nom, Qt::CaseInsensitive) < 0;
    });
    return paquets;
}

bool TelechargePaquets(const EtatTelechargement& etat, const RegleSignature& regle, const ActualiseEtatFn& actualise,
                       const std::atomic<bool>& annule)
{
    actualise(QStringLiteral("> Ouverture de transfert FTP ;"), true);
    QString dossier = etat.dossierDistant;
    ListeFtp liste = ListeDossierFtp(etat.connexion, dossier);
    const ResultatFtp& r = liste.resultat;
    if (r.etape == EtapeFtp::Ouverture) {
        actualise(QStringLiteral("> Problème d'ouverture de session Internet. Erreur : ") + NombreSigne(r.numeroErreur()), true);
        return false;
    }
    if (r.etape == EtapeFtp::Connexion) {
        actualise(QStringLiteral("> Problème de connexion. Erreur : ") + NombreSigne(r.numeroErreur()), true);
        return false;
    }
    bool succes = true;
    actualise(QStringLiteral("> Connexion établie avec le serveur ;"), true);
    if (!dossier.isEmpty()) {
        if (r.etape == EtapeFtp::Dossier) {
            succes = false;
            actualise(QStringLiteral("> Problème d'accès au dossier. Erreur : ") + NombreSigne(r.numeroErreur()), true);
            // The transfer goes on in the server's initial folder.
            dossier.clear();
            liste = ListeDossierFtp(etat.connexion, dossier);
        } else {
            actualise(QStringLiteral("> Entrée dans le dossier source ;"), true);
        }
    }

    actualise(QStringLiteral("> Chargement de la liste des fichiers déjà reçus ;"), false);
    ListeTextesMemoire recues;
    ChargeListeFichier(recues, etat.fichierEtat);
    actualise(QStringLiteral("> Recherche des fichiers à télécharger ;"), true);
    if (!liste.resultat.reussi()) {
        // A listing that failed is not an empty folder.
        actualise(QStringLiteral("> Problème de lecture de la liste des fichiers. Erreur : ")
                      + NombreSigne(liste.resultat.numeroErreur()),
                  true);
        return false;
    }
    const QList<PaquetDistant> paquets = PaquetsATelecharger(liste.entrees, recues.elements(), etat.filtre);
    if (paquets.isEmpty()) {
        actualise(QStringLiteral("> Aucun nouveau fichier à télécharger."), true);
        return succes;
    }

    actualise(QStringLiteral("> Nombre de fichiers à télécharger :") + NombreSigne(paquets.size()), true);
    QStringList nouvelles = recues.elements();
    for (const PaquetDistant& paquet : paquets) {
        if (annule.load()) {
            succes = false;
            break;
        }
        actualise(LigneReception(paquet, "En cours"), false);
        if (RecoitPaquet(etat, dossier, paquet, regle, actualise, annule)) {
            nouvelles.append(paquet.nom);
            actualise(LigneReception(paquet, "Réussi"), true);
        } else {
            succes = false;
            actualise(LigneReception(paquet, "Echec"), true);
        }
    }
    actualise(QStringLiteral("> Téléchargement Terminé."), true);
    std::sort(nouvelles.begin(), nouvelles.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString texte;
    for (const QString& nom : nouvelles)
        texte += nom + CRLF;
    if (!SauveFichierTexte(etat.fichierEtat, texte)) {
        succes = false;
        actualise(QStringLiteral("> Problème d'écriture de la liste des fichiers reçus."), true);
    }
    actualise(QStringLiteral("> Les mises à jour ont été téléchargée et vont être installées."), false);
    return succes;
}
