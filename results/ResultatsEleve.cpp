/*
 * Turns the text of a pupil file into result lines, and these into list entries or CSV rows.
 * LignesResultat filters and splits the lines for both uses, Cle reads their fields and
 * TitresResultats supplies the titles. An entry is one string that RangeeEntree takes apart again,
 * so its layout and separators must stay the same in ChargeBilan and there.
 */
#include "results/ResultatsEleve.h"

#include "core/Nombres.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "results/ExportsBilan.h"
#include "results/TitresResultats.h"

#include <algorithm>
#include <cmath>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Cle(const char* cle, const QString& ligne)
{
    return LitCle(QString::fromLatin1(cle), ligne);
}

} // namespace

QStringList LignesResultat(const QString& texteFichier)
{
    QStringList lignes;
    // Only CR LF separates lines; a lone LF stays inside the line.
    for (const QString& ligne : texteFichier.split(CRLF)) {
        if (ligne.startsWith(QLatin1String("[DT]")))
            lignes.append(QString(ligne).replace(QLatin1Char('|'), CRLF));
    }
    return lignes;
}

QStringList ChargeBilan(const QString& cheminEleve, TitresResultats& titres)
{
    QStringList entrees;
    for (const QString& ligne : LignesResultat(ChargeFichierTexte(cheminEleve))) {
        const QString score = Cle("[SC]", ligne);
        if (score.isEmpty())
            continue;
        const QString date = Cle("[DT]", ligne);
        const QString lecon = Cle("[ID]", ligne);
        // The date is cut by position: four characters of year, two of month, two of day. On a
        // shorter string left and mid return what there is, so a damaged date gives empty parts,
        // not an error.
        entrees.append(date.mid(6, 2) + QLatin1Char('/') + date.mid(4, 2) + QLatin1Char('/') + date.left(4)
                       + QStringLiteral(" - ") + titres.Methode(lecon) + QStringLiteral(" . ") + titres.Lecon(lecon)
                       + QStringLiteral(" - ") + titres.Exercice(lecon, Cle("[FC]", ligne)) + QLatin1Char('|')
                       + score);
    }
    return entrees;
}

RangeeResultat RangeeEntree(const QString& entree)
{
    RangeeResultat rangee;
    rangee.texte = entree;
    // DepileChamp also removes the score from rangee.texte, so this must come before the caption
    // and the detail are made from that text.
    const QString score = DepileChamp(rangee.texte);
    rangee.score = ValeurEntiere(score);
    // A score of 0 still gets a visible bar of 2, while the caption note gives the real 0 %.
    rangee.pourcentBarre = std::max(rangee.score, 2);
    rangee.legende = AbregeTexte(rangee.texte, 85);
    const QString note = QStringLiteral("Score : ") + QString::number(rangee.score) + QLatin1Char('%');
    // The " . " between method and lesson becomes the line break: date and method come first, then
    // lesson and exercise, then the score. The full text is used here, not the shortened caption.
    rangee.detail = QString(rangee.texte).replace(QStringLiteral(" . "), CRLF) + CRLF + note;
    rangee.lu = rangee.legende + QStringLiteral(" - ") + note;
    return rangee;
}

QString TexteBilanEleve(const QString& cheminEleve, const QString& nomEleve, const QString& separateur,
                        TitresResultats& titres)
{
    // The header row passes through the same guard as the others because its first cell is the
    // pupil's name, which is free text.
    QString texte = FormateCSV(LigneCSVGardee(nomEleve + QStringLiteral("|Chapitre|Section|Exercice|Fichier|Niveau|"
                                                                        "Items|Bons|Erreurs|NMPM|Temps en sec.|Note|"
                                                                        "Histogramme")),
                               separateur)
        + CRLF;
    for (const QString& ligne : LignesResultat(ChargeFichierTexte(cheminEleve))) {
        const QString date = Cle("[DT]", ligne);
        const QString lecon = Cle("[ID]", ligne);
        const QString exercice = Cle("[FC]", ligne);
        const QString score = Cle("[SC]", ligne);
        // A score runs from 0 to 100: ten marks at most, whatever a damaged line says.
        const int dizaines = std::clamp(EntierVerifie(std::floor(ValeurNumerique(score) / 10)), 0, 10);
        // The order must match the header row: the date falls under the pupil's name and the score
        // under "Note". The bar of marks is added afterwards as the thirteenth column.
        const QStringList cellules = {
            date.left(4) + QLatin1Char('-') + date.mid(4, 2) + QLatin1Char('-') + date.mid(6, 2),
            titres.Methode(lecon), titres.Lecon(lecon), titres.Exercice(lecon, exercice), exercice,
            Cle("[N]", ligne), Cle("[M]", ligne), Cle("[J]", ligne), Cle("[F]", ligne), Cle("[NM]", ligne),
            Cle("[TP]", ligne), score,
        };
        // The marks are joined on after the guard, with a space in front. A score of 75 gives
        // floor(7.5) = 7 marks, and one below 10 gives only the space.
        texte += FormateCSV(LigneCSVGardee(cellules.join(QLatin1Char('|'))) + QLatin1Char('|')
                                + QLatin1Char(' ') + QString(dizaines, QLatin1Char('O')) + QLatin1Char('|'),
                            separateur)
            + CRLF;
    }
    return texte;
}
