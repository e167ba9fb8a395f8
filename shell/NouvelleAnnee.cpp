/*
 * Empties the school data folder for a new year by moving its text files into an archive, and
 * gathers the pupils' result lines into one export file. RemiseAZero puts the archive's name in a
 * marker file before a first file moves; TermineRemiseAZero reads that name back, so a resumed
 * reset goes on filling the same folder. Both end in Archive, which moves the files, writes the
 * new settings and removes the marker on success and failure alike. The export changes nothing in
 * the data folder: ExporteBilans chooses a name, collects the lines and saves them among the
 * documents.
 */
#include "shell/NouvelleAnnee.h"

#include "core/Aleatoire.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "platform/Chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString CleArchive = QStringLiteral("[ARCHIVE]");

// The marker's name does not end in ".txt", so FichiersTexte leaves it out and it stays in place
// while the other files move.
QString CheminMarque()
{
    return DossierEtablissement + MarqueRemiseAZero;
}

// The text files of the school data folder, letter case of ".txt" ignored.
QFileInfoList FichiersTexte()
{
    QFileInfoList fichiers;
    // Hidden and system files must be asked for by name, or QDir leaves them out. The list is
    // complete before the first move, so the moves cannot disturb the loop over it.
    const QFileInfoList tous = QDir(DossierEtablissement).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& f : tous)
        if (f.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
            fichiers.append(f);
    return fichiers;
}

// A name for the file in the folder that nothing uses yet: the name itself, else "name (2).txt"...
QString NomLibre(const QString& dossier, const QString& nom)
{
    QString cible = dossier + nom;
    const QFileInfo info(nom);
    // A dangling link makes exists() answer false though its name is taken, hence the second test.
    // A reset resumed after the new settings were written finds "param.txt" in the archive already
    // and stores the new one as "param (2).txt".
    for (int n = 2; QFileInfo::exists(cible) || QFileInfo(cible).isSymLink(); ++n)
        cible = dossier + info.completeBaseName() + QStringLiteral(" (%1).").arg(n) + info.suffix();
    return cible;
}

// The archive folder's name for a moment, unused in the archives.
QString NomArchive(const QDateTime& maintenant)
{
    // The quoted h and m are literal letters: nine seconds past 8:05 ends in "08h05m09", with no
    // colon, which Windows refuses in file names. A second reset within the same second gets "_2".
    const QString base = maintenant.toString(QStringLiteral("yyyy-MM-dd_HH'h'mm'm'ss"));
    QString nom = base;
    for (int n = 2; QFileInfo::exists(DossierEtablissement + DossierArchives + QLatin1Char('/') + nom); ++n)
        nom = base + QStringLiteral("_%1").arg(n);
    return nom;
}

// Moves every text file into the archive, then writes the new settings; on failure, undoes.
IssueRemise Archive(const QString& nomArchive, const DeplaceurFichiers& deplace)
{
    IssueRemise issue;
    const QString archive = DossierEtablissement + DossierArchives + QLatin1Char('/') + nomArchive + QLatin1Char('/');
    issue.archive = archive;
    // mkpath also succeeds when the folder exists, which a resumed reset relies on. On failure
    // nothing has moved yet in this run, so dropping the marker is enough.
    if (!QDir().mkpath(archive)) {
        issue.fichierBloque = archive;
        QFile::remove(CheminMarque());
        return issue;
    }

    struct Deplacement {
        QString source;
        QString cible;
    };
    QList<Deplacement> faits;
    const auto annule = [&] {
        for (auto d = faits.crbegin(); d != faits.crend(); ++d)
            deplace(d->cible, d->source);
        // rmdir removes an empty folder only, so an archive that still holds files stays.
        QDir().rmdir(archive);
        QFile::remove(CheminMarque());
    };

    for (const QFileInfo& fichier : FichiersTexte()) {
        const Deplacement d{fichier.filePath(), NomLibre(archive, fichier.fileName())};
        if (!deplace(d.source, d.cible)) {
            issue.fichierBloque = d.source;
            annule();
            return issue;
        }
        // Noted after the move succeeded, so annule sends back just the files that left.
        faits.append(d);
    }
    const QString parametres = DossierEtablissement + QStringLiteral("param.txt");
    if (!SauveFichierTexte(parametres, ModeleNouvelleAnnee())) {
        issue.fichierBloque = parametres;
        // The new file must go before annule, because the mover does not replace a file and the
        // old "param.txt" returns to this very name.
        QFile::remove(parametres);
        annule();
        return issue;
    }
    // A marker that stays would only archive the new settings again at the next start.
    QFile::remove(CheminMarque());
    issue.reussie = true;
    return issue;
}

} // namespace

QString ModeleNouvelleAnnee()
{
    // Differs from ModeleParametresEtablissement: here pupils may create groups and the blue part
    // is 240. An empty "[MOP]" means no teacher password.
    return QStringLiteral("[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_CREER_GROUPE]1\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
                          "[SEPARATEUR]0\r\n[R]255\r\n[V]255\r\n[B]240\r\n[MOP]");
}

IssueRemise RemiseAZero(const QDateTime& maintenant, const DeplaceurFichiers& deplace)
{
    const QString nom = NomArchive(maintenant);
    // The marker must be on disk before the first move; if it cannot be written, the reset stops
    // with the folder untouched.
    if (!SauveFichierTexte(CheminMarque(), CleArchive + nom + CRLF)) {
        IssueRemise issue;
        issue.fichierBloque = CheminMarque();
        return issue;
    }
    return Archive(nom, deplace);
}

bool RemiseAZeroInterrompue()
{
    return QFileInfo::exists(CheminMarque());
}

IssueRemise TermineRemiseAZero(const QDateTime& maintenant, const DeplaceurFichiers& deplace)
{
    QString nom = LitCleFichier(CleArchive, CheminMarque());
    // The name comes from a file, so it may be missing or altered. Slashes are refused to keep the
    // archive directly under "Archives". A new name is written back to the marker, so that another
    // stop would resume in the same folder.
    if (nom.isEmpty() || !NomRelatifSur(nom) || nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\'))) {
        nom = NomArchive(maintenant);
        if (!SauveFichierTexte(CheminMarque(), CleArchive + nom + CRLF)) {
            IssueRemise issue;
            issue.fichierBloque = CheminMarque();
            return issue;
        }
    }
    return Archive(nom, deplace);
}

QString NomExportBilans(const QDateTime& maintenant)
{
    // 1 January 1900 at 18:00 gives 2 + 0.75 = 2.75, which rounds to 3: late in the day the number
    // is already that of the next day.
    const double jours = QDate(1899, 12, 30).daysTo(maintenant.date()) + maintenant.time().msecsSinceStartOfDay() / 86400000.0;
    QString hasard;
    for (int i = 0; i < 4; ++i)
        hasard += QString::number(Arrondi(1 + TirageAleatoire() * 14), 16).toUpper();
    return QStringLiteral("Bilans_") + ChampBarre(DescripteurAppli, 1) + QLatin1Char('_')
        + QString::number(Arrondi(jours), 16).toUpper() + QLatin1Char('_') + hasard + QStringLiteral(".txt");
}

namespace {

QStringList FichiersEleves()
{
    QDir dossier(DossierEtablissement);
    dossier.setNameFilters({QStringLiteral("*elv.txt")});
    dossier.setFilter(QDir::Files);
    dossier.setSorting(QDir::Name | QDir::IgnoreCase);
    return dossier.entryList();
}

} // namespace

QString TexteExportBilans()
{
    QString texte;
    for (const QString& nom : FichiersEleves()) {
        // The first four characters of the file name stand for the pupil: "0102elv.txt" with a
        // line "[DT]x" gives "[GE]0102[DT]x". Lines with another key are skipped, which keeps
        // names and passwords out.
        const QString ge = QStringLiteral("[GE]") + nom.left(4);
        for (const QString& ligne : ChargeFichierTexte(DossierEtablissement + nom).split(CRLF))
            if (ligne.startsWith(QLatin1String("[DT]")))
                texte += ge + ligne + CRLF;
    }
    return texte;
}

ExportBilans ExporteBilans(const QDateTime& maintenant)
{
    ExportBilans resultat;
    // The default result already says AucunBilan with an empty path. Pupil files without a result
    // line do not stop here: the export is then saved with an empty text.
    if (FichiersEleves().isEmpty())
        return resultat;
    resultat.chemin = DossierDocuments + NomExportBilans(maintenant);
    resultat.issue = SauveFichierTexte(resultat.chemin, TexteExportBilans()) ? IssueExport::Ecrit : IssueExport::Echec;
    return resultat;
}
