/*
 * Paths are resolved by ResoutSansCasse before a file is touched, except in RenommeFichier, which
 * takes both names exactly as written. A missing source is a success for SupprimeFichier and
 * CopieFichier, but a failure for RenommeFichier.
 */
#include "core/FicGestionFichiers.h"

#include <cstdio>

#include "platform/Chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool FichierExiste(const QString& chemin)
{
    if (chemin.trimmed().isEmpty())
        return false;
    const QFileInfo info(ResoutSansCasse(chemin));
    return info.isFile() && info.isReadable();
}

bool SupprimeFichier(const QString& chemin)
{
    if (!FichierExiste(chemin))
        return true;
    return QFile::remove(ResoutSansCasse(chemin));
}

bool CopieFichier(const QString& source, const QString& cible)
{
    if (!FichierExiste(source))
        return true;
    QFile entree(ResoutSansCasse(source));
    if (!entree.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only at commit(), so every
    // earlier exit leaves the old target alone.
    QSaveFile sortie(ResoutSansCasse(cible));
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    char tampon[1 << 16];
    for (;;) {
        const qint64 lu = entree.read(tampon, sizeof tampon);
        // A short write counts as a failure, like a read error; zero bytes read is the normal end.
        if (lu < 0 || (lu > 0 && sortie.write(tampon, lu) != lu)) {
            sortie.cancelWriting();
            return false;
        }
        if (lu == 0)
            break;
    }
    return sortie.commit();
}

QString NomSansExtension(const QString& chemin)
{
    QString nom = CheminNatif(chemin);
    nom = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype deuxPoints = nom.indexOf(QLatin1Char(':'));
    if (deuxPoints >= 0)
        nom = nom.mid(deuxPoints + 1);
    // The first "." cuts, so "bilan.v2.txt" gives "bilan" and a name starting with "." gives an
    // empty string.
    const qsizetype point = nom.indexOf(QLatin1Char('.'));
    return point >= 0 ? nom.left(point) : nom;
}

int CompteFichiers(const QString& dossier, const QString& motif)
{
    const QDir d(ResoutSansCasse(dossier));
    const QStringList fichiers = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (motif == QLatin1String("*.*"))
        return static_cast<int>(fichiers.size());
    const QString extension = motif.mid(motif.lastIndexOf(QLatin1Char('.')) + 1);
    int n = 0;
    for (const QString& f : fichiers) {
        // Here the last "." counts, unlike in NomSansExtension: "a.b.txt" matches "*.txt". A name
        // without "." has an empty extension, which the pattern "*." matches.
        const qsizetype point = f.lastIndexOf(QLatin1Char('.'));
        const QString ext = point >= 0 ? f.mid(point + 1) : QString();
        if (ext == extension)
            ++n;
    }
    return n;
}

// QFileInfo::exists follows links and answers false for a broken one, hence the separate isSymLink
// test: such a link also blocks the renaming.
bool RenommeFichier(const QString& source, const QString& cible)
{
    // rename() would replace an existing target.
    if (QFileInfo::exists(cible) || QFileInfo(cible).isSymLink())
        return false;
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) == 0;
}
