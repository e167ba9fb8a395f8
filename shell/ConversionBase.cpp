/*
 * Moves an old pupil base to the new file layout inside the school folder. MigreBaseEleves leads:
 * it renames settings and groups, loads the catalogue index, then passes the lines of "eleves.txt"
 * to ConvertitEleve, which has each old result rewritten by LigneConvertie. Refused lines collect
 * in IssueConversion and are saved before "eleves.txt" is deleted, and MessageFinConversion words
 * the outcome. Of the two lists lent by the caller, the first is refilled for one pupil at a time,
 * while the index must stay filled through the whole loop.
 */
#include "shell/ConversionBase.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Curseurs.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/ListeTriee.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "platform/Chemins.h"
#include "shell/GroupesEleves.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Chemin(const QString& nom)
{
    return ResoutSansCasse(DossierEtablissement + nom);
}

bool Existe(const QString& chemin)
{
    // QFileInfo::exists follows links and answers false for one whose target is gone. The second
    // test makes such a link count as present, so its name is treated as taken.
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

// The result line of one old result, "" when it has no identifier or no score.
QString LigneConvertie(const QString& ancienne, const ListeTriee& index)
{
    const QString cles = QString(ancienne).replace(QLatin1Char('\t'), CRLF);
    const auto lit = [&](const char* cle) { return LitCle(QString::fromLatin1(cle), cles); };
    QString fc = lit("[FC]");
    QString tp = lit("[TP]");
    QString sc = lit("[SC]");
    // Only times holding a colon go through the conversion; a plain number is kept as it is.
    if (tp.contains(QLatin1Char(':')))
        tp = ConvertitTemps(tp);
    const QString cd = lit("[CD]");
    // Without an identifier, the last five characters of "[CD]" are looked up in the catalogue.
    // "XXAB 12" searches for "AB 12", and an entry "AB 12|ID7" then gives "ID7".
    if (fc.isEmpty() && cd.size() > 4)
        fc = RetrouveIdentifiant(index, cd.right(5));
    const double m = ValeurNumerique(lit("[M]"));
    // A missing score is worked out from the counts: J = 8, M = 10 and F = 2 give 8 / 12 * 100 =
    // 66.67, cut to 66. With M at zero no score is made. The clamp brings J = 12, M = 10, F = 0
    // down from 120 to 100.
    if (sc.isEmpty() && m > 0) {
        const double score = ValeurNumerique(lit("[J]")) / (m + ValeurNumerique(lit("[F]"))) * 100;
        sc = QString::number(std::clamp(static_cast<int>(score), 0, 100));
    }
    // Tested after both fallbacks, so a line is dropped only when they could not supply what was
    // missing.
    if (fc.isEmpty() || sc.isEmpty())
        return {};
    // Same ten tags in the same order as LigneResultat writes, with "[DT]" first, so that
    // ListeFaits::Charge reads converted and new results alike.
    const QStringList champs = {
        QStringLiteral("[DT]") + ValeurSure(lit("[DT]")), QStringLiteral("[FC]") + ValeurSure(fc),
        QStringLiteral("[ID]") + ValeurSure(lit("[ID]")), QStringLiteral("[N]") + ValeurSure(lit("[N]")),
        QStringLiteral("[M]") + ValeurSure(lit("[M]")),   QStringLiteral("[J]") + ValeurSure(lit("[J]")),
        QStringLiteral("[F]") + ValeurSure(lit("[F]")),   QStringLiteral("[TP]") + ValeurSure(tp),
        QStringLiteral("[NM]") + ValeurSure(lit("[NM]")), QStringLiteral("[SC]") + ValeurSure(sc),
    };
    return champs.join(QLatin1Char('|'));
}

// Converts one line of "eleves.txt"; false when it stays as it was.
bool ConvertitEleve(const QString& ligne, ListeTriee& liste, const ListeTriee& index)
{
    static const QRegularExpression forme(QStringLiteral("^[0-9]{2}[0-9]{2}"));
    // The pattern is checked first, so the slot is known to be two digits when it is converted.
    // "0531" is group 05, slot 31.
    if (!forme.match(ligne).hasMatch() || ligne.mid(2, 2).toInt() >= NombrePlaces)
        return false;
    const QString ge = ligne.left(4);
    const QString fichierEleve = Chemin(ge + QStringLiteral("_elv.txt"));
    // Refusing here protects a pupil already made. It also settles duplicates: when two lines
    // carry the same group and slot, the first creates the file and the second is left
    // unconverted.
    if (Existe(fichierEleve))
        return false;

    QString corps = ligne;
    QString motPasse;
    // Only the first "|" separates, so a password may itself contain that character. Without one,
    // the whole line is the pupil's number and name.
    const qsizetype barre = ligne.indexOf(QLatin1Char('|'));
    if (barre >= 0) {
        motPasse = ligne.mid(barre + 1);
        corps = ligne.left(barre);
    }
    liste.Vide();
    liste.Ajoute(QStringLiteral("[_NOM]") + NettoieNomSaisi(corps.mid(4)));
    const QString motPasseBrouille = barre >= 0 ? CrypteTexte(motPasse, CleMotsDePasse()) : QString();
    if (!motPasseBrouille.isEmpty())
        liste.Ajoute(QStringLiteral("[_MOP]") + motPasseBrouille);

    const QString resultats = Chemin(QStringLiteral("E") + ge + QStringLiteral(".csv"));
    const bool avecResultats = Existe(resultats);
    if (avecResultats) {
        QFile fichier(resultats);
        // This opening is only a test. ChargeFichierTexte returns a bare text, which could not
        // tell an unreadable file from an empty one here, and the old results would then be
        // deleted unread. A folder bearing that name is refused too.
        if (!QFileInfo(resultats).isFile() || !fichier.open(QIODevice::ReadOnly)) {
            liste.Vide();
            return false;
        }
        fichier.close();
        for (const QString& ancienne : ChargeFichierTexte(resultats).split(CRLF)) {
            if (ancienne.isEmpty())
                continue;
            const QString convertie = LigneConvertie(ancienne, index);
            if (!convertie.isEmpty())
                liste.Ajoute(convertie);
        }
    }
    QString texte;
    // The whole file is assembled before the single write, with its lines in the order the sorted
    // list gives them.
    for (const QString& element : liste.Elements())
        texte += element + CRLF;
    liste.Vide();
    // Check again: another computer may have made the pupil meanwhile.
    if (Existe(fichierEleve) || !SauveFichierTexte(fichierEleve, texte))
        return false;
    // Reached only once the new file is written; until then the old results are the only copy.
    if (avecResultats)
        SupprimeFichier(resultats);
    // Its content is not carried over: ListeFaits::Charge works out the exercises done from the
    // result lines.
    SupprimeFichier(Chemin(QStringLiteral("E") + ge + QStringLiteral("_Exercices_Faits.txt")));
    return true;
}

} // namespace

void ChargeAccesRapide(ListeTriee& index)
{
    index.Vide();
    const QString catalogue = ResoutSansCasse(DossierBases + QStringLiteral("Acces_rapide.dat"));
    for (const QString& ligne : ChargeFichierTexte(catalogue).split(CRLF)) {
        if (ligne.trimmed().isEmpty())
            continue;
        const QString cles = QString(ligne).replace(CarSautValeur, CRLF);
        // Section "AB", rank "12" and identifier "ID7" give "AB 12|ID7". The code comes first
        // because RetrouveIdentifiant compares the beginning of the entry and returns what follows
        // the "|".
        index.Ajoute(LitCle(QStringLiteral("[EXE.CSECTION]"), cles) + QLatin1Char(' ') + LitCle(QStringLiteral("[EXE.RANG]"), cles)
                     + QLatin1Char('|') + LitCle(QStringLiteral("[DC.IDENTIFIER]"), cles));
    }
}

QString RetrouveIdentifiant(const ListeTriee& index, const QString& code)
{
    for (const QString& element : index.Elements())
        if (element.startsWith(code, Qt::CaseInsensitive))
            return element.mid(element.indexOf(QLatin1Char('|')) + 1);
    return {};
}

QString ConvertitTemps(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("^[0-9]{2}:[0-9]{2}$"));
    if (!forme.match(texte).hasMatch())
        return texte;
    // "02:35" gives 2 * 60 + 35 = 155, while "2:35" does not fit the pattern and stays text. The
    // seconds are not limited to 59: "01:75" gives 135.
    return QString::number(texte.left(2).toInt() * 60 + texte.right(2).toInt());
}

IssueConversion MigreBaseEleves(ListeTriee& liste, ListeTriee& index)
{
    const CurseurAttente attente;
    // Lets pending repaints happen before the long work, while clicks and keys are held back so
    // that they cannot start another action in the middle.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    IssueConversion issue;

    // Settings and groups take their new names, unless the new file is already there.
    RenommeFichier(Chemin(QStringLiteral("param.dat")), DossierEtablissement + QStringLiteral("param.txt"));
    SupprimeFichier(Chemin(QStringLiteral("parametres.txt")));
    for (int groupe = 0; groupe <= DernierGroupe; ++groupe) {
        // The number is padded to two digits: group 7 is looked for as "G07.txt".
        const QString ancien = Chemin(QStringLiteral("G%1.txt").arg(groupe, 2, 10, QLatin1Char('0')));
        if (Existe(ancien))
            RenommeFichier(ancien, FichierGroupe(groupe));
    }

    const QString eleves = Chemin(QStringLiteral("eleves.txt"));
    // With no old pupil list there is nothing more to convert; the renames above stand, and the
    // untouched outcome reads as a normal end.
    if (!Existe(eleves))
        return issue;
    // The file object lives only as long as this if statement, so it is closed again before the
    // list is loaded and later deleted.
    if (QFile base(eleves); !base.open(QIODevice::ReadOnly)) {
        issue.baseIllisible = true;
        return issue;
    }
    ChargeAccesRapide(index);
    for (const QString& ligne : ChargeFichierTexte(eleves).split(CRLF)) {
        if (ligne.isEmpty())
            continue;
        if (ConvertitEleve(ligne, liste, index))
            ++issue.convertis;
        else
            issue.nonConvertis.append(ligne);
    }
    index.Vide();

    if (!issue.nonConvertis.isEmpty()) {
        const QString fichier = Chemin(FichierNonConvertis);
        // The lines already in the file are read back and kept in front, so a second conversion
        // adds to the first one's list.
        QString texte = ChargeFichierTexte(fichier);
        for (const QString& ligne : issue.nonConvertis)
            texte += ligne + CRLF;
        if (!SauveFichierTexte(fichier, texte)) {
            issue.ecritureRatee = true;
            return issue;
        }
    }
    // Comes last: by now each non-empty line has either become a pupil file or been saved among
    // the unconverted ones.
    SupprimeFichier(eleves);
    return issue;
}

QString MessageFinConversion(const IssueConversion& issue)
{
    if (issue.baseIllisible)
        return QStringLiteral("Le fichier eleves.txt n'a pas pu être lu : aucun élève n'a été converti.");
    QString message = QStringLiteral("Mise à jour terminée.");
    if (issue.nonConvertis.isEmpty())
        return message;
    message += CRLF + CRLF + QStringLiteral("Ces élèves n'ont pas été convertis ; leurs anciens fichiers sont conservés");
    message += issue.ecritureRatee ? QStringLiteral(", ainsi que le fichier eleves.txt :")
                                   : QStringLiteral(" et leurs lignes sont dans le fichier ") + FichierNonConvertis + QStringLiteral(" :");
    // Only the part before the first "|" is shown, which keeps the plain password off the screen.
    for (const QString& ligne : issue.nonConvertis)
        message += CRLF + QString(ligne).section(QLatin1Char('|'), 0, 0);
    return message;
}
