#include "core/DossiersProteges.h"

#include "core/DossierVidable.h"
#include "core/Globals.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"

#include <QDir>
#include <QFileInfo>

namespace {

// True when dessus is the folder dessous or one of the folders that hold it.
bool EstOuContient(const QString& dessus, const QString& dessous)
{
    if (dessus.isEmpty() || dessous.isEmpty())
        return false;
    return dessus == QLatin1String("/") || dessous == dessus || dessous.startsWith(dessus + QLatin1Char('/'));
}

} // namespace

DossiersProteges DossiersProtegesDe(const QString& dossierAppli)
{
    DossiersProteges p;
    p.appli = dossierAppli;
    p.documentsUtilisateur = DossierDocumentsUtilisateur();
    p.maison = QDir::homePath();
    p.temporaire = DossierTemporairePrive();
    return p;
}

namespace {

// The path made absolute, resolved as the system resolves it ("..", links) as far as it exists,
// what does not exist yet cleaned as text after it.
QString CheminResolu(const QString& absolu)
{
    QString reste;
    QFileInfo info(absolu);
    while (!info.exists() && !info.isSymLink()) {
        const QString parent = info.path();
        if (parent == info.filePath())
            break;
        reste = reste.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + reste;
        info = QFileInfo(parent);
    }
    QString base = info.canonicalFilePath();
    if (base.isEmpty())
        base = info.absoluteFilePath();
    return QDir::cleanPath(reste.isEmpty() ? base : base + QLatin1Char('/') + reste);
}

} // namespace

QString CheminReel(const QString& chemin)
{
    QString absolu = CheminNatif(chemin);
    if (QDir::isRelativePath(absolu))
        absolu = QDir::currentPath() + QLatin1Char('/') + absolu;
    // Names are matched ignoring letter case as the program opens them, as far as they match.
    // Cleaning a missing folder's ".." away can bring an existing name in another case back into
    // the path ("nouveau/../bilans" for "Bilans"): a second round resolves it too.
    QString reel = CheminResolu(ResoutDebutSansCasse(absolu));
    reel = CheminResolu(ResoutDebutSansCasse(reel));
    return reel;
}

DossiersProteges DossiersProtegesCourants()
{
    DossiersProteges p = DossiersProtegesDe(DossierAppli);
    if (!DossierEtablissement.isEmpty())
        p.etablissements.append(DossierEtablissement);
    if (!DossierDocuments.isEmpty())
        p.documents.append(DossierDocuments);
    return p;
}

namespace {

// The first, friendly answer: the folder's path compared as text with the protected folders'
// paths, every one made real first (CheminReel). It also judges folders that do not exist yet.
QString RefusParChemin(const QString& dossier, const DossiersProteges& proteges)
{
    const QString reel = CheminReel(dossier);
    if (reel == QLatin1String("/"))
        return QStringLiteral("c'est la racine du système de fichiers");
    const auto reelDe = [](const QString& chemin) { return chemin.trimmed().isEmpty() ? QString() : CheminReel(chemin); };
    if (EstOuContient(reel, reelDe(proteges.appli)))
        return QStringLiteral("il est ou contient le dossier du programme");
    for (const QString& d : proteges.etablissements)
        if (EstOuContient(reel, reelDe(d)))
            return QStringLiteral("il est ou contient le dossier des bilans, groupes et élèves");
    for (const QString& d : proteges.documents)
        if (EstOuContient(reel, reelDe(d)))
            return QStringLiteral("il est ou contient le dossier des documents");
    if (EstOuContient(reel, reelDe(proteges.documentsUtilisateur)))
        return QStringLiteral("il est ou contient le dossier Documents de l'utilisateur");
    if (EstOuContient(reel, reelDe(proteges.maison)))
        return QStringLiteral("il est ou contient le dossier personnel de l'utilisateur");
    if (EstOuContient(reel, reelDe(proteges.temporaire)))
        return QStringLiteral("il est ou contient le dossier temporaire du programme");
    for (const QString& d : proteges.etablissements)
        if (EstOuContient(reelDe(d), reel))
            return QStringLiteral("il se trouve dans le dossier des bilans, groupes et élèves");
    if (!proteges.appli.trimmed().isEmpty())
        for (const char* sous : {"Ressources", "Bases", "Lecons"}) {
            const QString interdit = reelDe(AvecSeparateurFinal(CheminNatif(proteges.appli)) + QString::fromLatin1(sous));
            if (EstOuContient(interdit, reel))
                return QStringLiteral("il se trouve dans le dossier ") + QString::fromLatin1(sous)
                    + QStringLiteral(" du programme");
        }
    return {};
}

} // namespace

QString RefusDossierVidable(const QString& dossier, const DossiersProteges& proteges)
{
    const QString refus = RefusParChemin(dossier, proteges);
    return refus.isEmpty() ? RefusAdoption(dossier, proteges) : refus;
}
