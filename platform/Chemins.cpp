#include "platform/Chemins.h"

#include <QDir>
#include <QFileInfo>

QString CheminNatif(const QString& chemin)
{
    QString c = chemin;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return c;
}

QString CheminStocke(const QString& chemin)
{
    QString c = chemin;
    c.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return c;
}

QString AvecSeparateurFinal(const QString& dossier)
{
    if (dossier.endsWith(QLatin1Char('/')) || dossier.endsWith(QLatin1Char('\\')))
        return dossier;
    return dossier + QLatin1Char('/');
}

namespace {

bool Existe(const QString& chemin)
{
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

// The entry of the folder whose name equals the component ignoring case; "" when none.
QString EntreeSansCasse(const QString& dossier, const QString& composant)
{
    const QDir d(dossier.isEmpty() ? QStringLiteral(".") : dossier);
    const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entrees)
        if (e.compare(composant, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

// The path with each component matched ignoring letter case, from the deepest ancestor that
// exists as written, up to the first component that matches nothing; entier tells whether every
// component matched. The rest is appended as written.
QString ResoutComposants(const QString& natif, bool& entier)
{
    const bool absolu = natif.startsWith(QLatin1Char('/'));
    const bool finSeparateur = natif.endsWith(QLatin1Char('/'));
    QStringList composants = natif.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    qsizetype existants = composants.size();
    QString base;
    while (existants > 0) {
        --existants;
        base = (absolu ? QStringLiteral("/") : QString()) + composants.mid(0, existants).join(QLatin1Char('/'));
        if (base.isEmpty() || Existe(base))
            break;
    }
    const auto ajoute = [](const QString& courant, const QString& nom) {
        return courant.isEmpty() || courant.endsWith(QLatin1Char('/')) ? courant + nom : courant + QLatin1Char('/') + nom;
    };
    QString courant = base;
    entier = true;
    for (qsizetype i = existants; i < composants.size(); ++i) {
        const QString& comp = composants[i];
        QString trouve;
        if (!entier || comp == QLatin1String(".") || comp == QLatin1String(".."))
            trouve = comp;
        else if (Existe(ajoute(courant, comp)))
            trouve = comp;
        else
            trouve = EntreeSansCasse(courant, comp);
        if (trouve.isEmpty()) {
            entier = false;
            trouve = comp;
        }
        courant = ajoute(courant, trouve);
    }
    if (finSeparateur && !courant.endsWith(QLatin1Char('/')))
        courant += QLatin1Char('/');
    return courant;
}

} // namespace

QString ResoutSansCasse(const QString& chemin)
{
    const QString natif = CheminNatif(chemin);
    if (natif.isEmpty() || Existe(natif))
        return natif;
    bool entier = false;
    const QString resolu = ResoutComposants(natif, entier);
    return entier ? resolu : natif;
}

QString ResoutDebutSansCasse(const QString& chemin)
{
    const QString natif = CheminNatif(chemin);
    if (natif.isEmpty() || Existe(natif))
        return natif;
    bool entier = false;
    return ResoutComposants(natif, entier);
}

bool NomRelatifSur(const QString& nom)
{
    const QString n = CheminNatif(nom);
    // The system reads a name up to its first NUL: what is checked must be what is opened.
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QChar(0)))
        return false;
    if (n.size() >= 2 && n[1] == QLatin1Char(':'))
        return false;
    const QStringList composants = n.split(QLatin1Char('/'));
    for (const QString& c : composants)
        if (c.trimmed() == QLatin1String(".."))
            return false;
    return true;
}

bool EstDansDossier(const QString& dossier, const QString& chemin)
{
    if (chemin.contains(QChar(0)))
        return false;
    const QString racine = QFileInfo(CheminNatif(dossier)).canonicalFilePath();
    QFileInfo info(chemin);
    QString cible = info.canonicalFilePath();
    if (cible.isEmpty()) {
        // Not there yet: judge by the canonical form of its nearest existing folder (what lies
        // below it does not exist, so holds no link), with the missing names after it.
        QString reste = info.fileName();
        QFileInfo parent(info.path());
        while (parent.canonicalFilePath().isEmpty()) {
            const QString dessus = parent.path();
            if (parent.fileName().isEmpty() || dessus == parent.filePath())
                return false;
            reste = parent.fileName() + QLatin1Char('/') + reste;
            parent = QFileInfo(dessus);
        }
        if (reste.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return false;
        cible = parent.canonicalFilePath() + QLatin1Char('/') + reste;
    }
    if (racine.isEmpty())
        return false;
    return cible == racine || cible.startsWith(AvecSeparateurFinal(racine));
}

QString CheminConfine(const QString& dossier, const QString& nom)
{
    if (!NomRelatifSur(nom))
        return {};
    const QString chemin = ResoutSansCasse(AvecSeparateurFinal(CheminNatif(dossier)) + CheminNatif(nom));
    if (!EstDansDossier(dossier, chemin))
        return {};
    return chemin;
}
