/*
 * Turns keyed text into what the chooser displays and what the pupil's file keeps. A lesson script
 * is cut into exercise lines, and each line yields its displayed text and its package path.
 * ListeFaits reads the pupil's file into a table of scores, and a score selects the mark shown.
 * After a run the data goes the other way: LigneResultat turns the run's record into a line that
 * ListeFaits::Charge can read back. BilanSansNote has to be applied to the record before
 * LigneResultat, or its score of 100 does not reach that line.
 */
#include "shell/ChoixExerciceLogique.h"

#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"

#include <QFile>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString EnCles(const QString& ligneExercice)
{
    // Works on a copy. A text already converted has no CarSautValeur left and passes unchanged, so
    // LigneChoix can hand its converted keys to CodeExerciceAffiche, which converts again.
    return QString(ligneExercice).replace(CarSautValeur, CRLF);
}

} // namespace

QStringList LignesExercices(const QString& script)
{
    QStringList lignes;
    // Real line breaks in the script separate items just as "|" does. CarSautValeur is therefore
    // expanded after this split, item by item: expanded earlier, it would scatter the keys of one
    // exercise over several items.
    const QStringList elements = QString(script).replace(QLatin1Char('|'), CRLF).split(CRLF);
    for (const QString& e : elements)
        if (!e.isEmpty())
            lignes.append(EnCles(e));
    return lignes;
}

QString CodeExerciceAffiche(const QString& ligneExercice)
{
    QString code = LitCle(QStringLiteral("[EXE.CODE]"), EnCles(ligneExercice));
    // The length is measured without outer spaces, but a short code is returned as it was read.
    // "CE1 A12" has 7 characters and gives "A12"; "AB 12" has 5 and stays whole; a long code with
    // no space also stays whole.
    if (code.trimmed().size() >= 6) {
        code = code.trimmed();
        const qsizetype espace = code.indexOf(QLatin1Char(' '));
        if (espace >= 0)
            code = code.mid(espace + 1);
    }
    return code;
}

QString LigneChoix(const QString& ligneExercice, const QString& titreLecon)
{
    const QString cles = EnCles(ligneExercice);
    // A lesson letter is recognised by the space in second position: "B Les sons" gives "B ", "Les
    // sons" gives nothing. The size is tested first because titreLecon[1] needs at least two
    // characters.
    const QString lettre = titreLecon.size() >= 2 && titreLecon[1] == QLatin1Char(' ')
        ? titreLecon.left(1) + QLatin1Char(' ') : QString();
    return QStringLiteral("    ") + lettre + CodeExerciceAffiche(cles) + QStringLiteral(" | ") + LitCle(QStringLiteral("[DC.TITLE]"), cles)
        + QStringLiteral(" (") + LitCle(QStringLiteral("[EXERCICE]"), cles) + QLatin1Char(')');
}

QString MarqueScore(int score)
{
    // Each limit below belongs to the higher mark: 39 gives D, 40 gives C, 60 gives B and 90 gives
    // A. The -1 that ListeFaits::Score reports for an oversized number leaves here with no mark.
    if (score < 0 || score > 100)
        return {};
    if (score < 40)
        return QStringLiteral("#D|");
    if (score < 60)
        return QStringLiteral("#C|");
    if (score < 90)
        return QStringLiteral("#B|");
    return QStringLiteral("#A|");
}

QString CheminPaquet(const QString& ligneExercice)
{
    const QString cles = EnCles(ligneExercice);
    // No separator is inserted between the two values, so any that is needed must come from the
    // values themselves.
    return CheminConfine(DossierBases, LitCle(QStringLiteral("[CHEMIN]"), cles).mid(1)
                                           + LitCle(QStringLiteral("[DC.IDENTIFIER]"), cles));
}

const QStringList& TypesExercices()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList types = {
        QStringLiteral("ExoDocument"), QStringLiteral("ExoCopieMots"), QStringLiteral("ExoDicteeMots"),
        QStringLiteral("ExoTransforme"), QStringLiteral("ExoAssemblage"), QStringLiteral("ExoLectureFlash"),
        QStringLiteral("ExoReconstitution"), QStringLiteral("ExoTrous"), QStringLiteral("ExoSurligne"),
        QStringLiteral("ExoSouligne"), QStringLiteral("ExoSegmente"), QStringLiteral("ExoDesordrePhrase"),
        QStringLiteral("ExoDesordreParag"), QStringLiteral("ExoQCM"), QStringLiteral("ExoAssocie"),
        QStringLiteral("ExoRelieTexte"), QStringLiteral("ExoCalculReflechi"), QStringLiteral("ExoProblemes"),
        QStringLiteral("ExoBalance"), QStringLiteral("ExoRegroupeMath"), QStringLiteral("ExoColorieMath"),
        QStringLiteral("ExoColoriage"), QStringLiteral("ExoPlaceMath"), QStringLiteral("ExoCompteur"),
        QStringLiteral("ExoHorloge"), QStringLiteral("ExoDeplacement"), QStringLiteral("ExoRelieGraphique"),
        QStringLiteral("ExoPointe"), QStringLiteral("ExoOrdreGr"),
    };
    return types;
}

void ListeFaits::Charge(const QString& fichierEleve)
{
    // Emptied first, so that loading another pupil does not mix two sets of scores.
    scores_.clear();
    const QString texte = ChargeFichierTexte(fichierEleve);
    const QString dt = QStringLiteral("[DT]");
    const QString fc = QStringLiteral("[FC]");
    const QString sc = QStringLiteral("[SC]");
    qsizetype debut = 0;
    while (debut < texte.size()) {
        qsizetype fin = texte.indexOf(CRLF, debut);
        // A last line without CR LF runs to the end of the text and is still read.
        if (fin < 0)
            fin = texte.size();
        // The view tests the prefix in place; a copy is made only for result lines, whose "|"
        // become CR LF so that LitCle can find the keys.
        if (QStringView(texte).mid(debut, fin - debut).startsWith(dt)) {
            const QString ligne = texte.mid(debut, fin - debut).replace(QLatin1Char('|'), CRLF);
            const QString identifiant = LitCle(fc, ligne);
            const QString score = LitCle(sc, ligne);
            const QString cle = identifiant.toLower();
            const auto trouve = scores_.constFind(cle);
            // Scores are compared as numbers, so "100" beats "85", which a text comparison would
            // get wrong. With 70, 85 and 85 in turn, the second line's value is kept because the
            // test is strict.
            if (trouve == scores_.constEnd() || ValeurNumerique(*trouve) < ValeurNumerique(score))
                scores_.insert(cle, score);
        }
        debut = fin + 2;
    }
}

bool ListeFaits::Score(const QString& identifiant, int* score) const
{
    // When the identifier is absent, *score is left untouched, so callers must look at the
    // returned value first.
    const auto trouve = scores_.constFind(identifiant.toLower());
    if (trouve == scores_.constEnd())
        return false;
    // A score too large for a whole number is a score outside 0 to 100 like any other.
    *score = EntierVerifie(ValeurNumerique(*trouve), -1);
    return true;
}

void ListeFaits::Remplace(const QString& identifiant, const QString& score)
{
    // Changes the table in memory only; the next Charge goes back to the best score found in the
    // file.
    scores_.insert(identifiant.toLower(), score);
}

QString LigneResultat(const QString& bilan, const QString& lecon)
{
    const auto champ = [&bilan](const char* cle) { return ValeurSure(LitCle(QString::fromLatin1(cle), bilan)); };
    // "[DT]" must stay first: ListeFaits::Charge recognises a result line by that beginning. The
    // hyphens are taken out of the date, so its digits follow one another.
    return QStringLiteral("[DT]") + champ("[BILAN.DATE_REALISATION]").remove(QLatin1Char('-'))
        + QStringLiteral("|[FC]") + champ("[DC.IDENTIFIER]")
        + QStringLiteral("|[ID]") + ValeurSure(lecon)
        + QStringLiteral("|[N]") + champ("[BILAN.NIVEAU_REALISATION]")
        + QStringLiteral("|[M]") + champ("[BILAN.NB_ITEMS]")
        + QStringLiteral("|[J]") + champ("[BILAN.NB_JUSTES]")
        + QStringLiteral("|[F]") + champ("[BILAN.NB_FAUX]")
        + QStringLiteral("|[TP]") + champ("[BILAN.TEMPS_REALISATION]")
        + QStringLiteral("|[NM]") + champ("[BILAN.NMPM]")
        + QStringLiteral("|[SC]") + champ("[BILAN.SCORE]");
}

bool AjouteLigneResultat(const QString& fichierEleve, const QString& ligne)
{
    return AjouteLigneFichier(fichierEleve, ligne);
}

QString BilanSansNote(const QString& bilan)
{
    static const QString phrase = QStringLiteral("Ce travail ne fait pas l'objet d'un bilan chiffré.");
    // Only the package's metadata lines count: a pupil's words live in the report.
    const QStringList lignes = bilan.split(CRLF);
    // The first matching line settles the matter; when none matches, the record is returned as it
    // came.
    for (const QString& ligne : lignes)
        if (!ligne.startsWith(QLatin1String("[BILAN.")) && ligne.contains(phrase))
            return EcritCle(QStringLiteral("[BILAN.SCORE]"), bilan, QStringLiteral("100"));
    return bilan;
}

QString DemandeJournal(const QString& bilan)
{
    return QStringLiteral("[TEXTE_RTF]") + LitCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), bilan) + CRLF
        + QStringLiteral("[ASPECT_FENETRE]0") + CRLF;
}
