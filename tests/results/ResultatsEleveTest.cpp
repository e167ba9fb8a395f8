/*
 * Checks how a pupil's file becomes rows on screen and lines of CSV. ChargeBilan() turns the
 * scored results into "text|score" entries and RangeeEntree() splits such an entry into caption,
 * detail, score and bar, while TexteBilanEleve() goes back to the file and keeps the results
 * without a score too.
 */
#include "results/ResultatsEleve.h"

#include "results/EcoleBilans.h"
#include "results/TitresResultats.h"

namespace {

TEST(ChargeBilan, ListsScoredRunsWithTheirTitlesButNeverThePupilsKeys)
{
    EcoleBilans ecole;
    // The four lines cover a normal score, an empty one, which is dropped, a text that is not a
    // number, which is kept as it stands, and a result whose titles are unknown.
    const QString chemin = ecole.Eleve(0, 2, T("Zoé"),
                                       {EcoleBilans::Ligne("20160301", "075"), EcoleBilans::Ligne("20160302", ""),
                                        EcoleBilans::Ligne("20160303", "abc", "foret.zip"),
                                        QStringLiteral("[DT]20160304|[FC]x.zip|[ID]ZZZZL_009|[SC]100")});
    TitresResultats titres;
    EXPECT_EQ(ChargeBilan(chemin, titres),
              QStringList({T("01/03/2016 - Découverte . Premiers pas - Le chat de Zoé|075"),
                           T("03/03/2016 - Découverte . Premiers pas - La forêt|abc"),
                           // Titles that cannot be found are empty; their separators stay.
                           T("04/03/2016 -  .  - |100")}));
    // A file that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ChargeBilan(chemin + QStringLiteral("absent"), titres).isEmpty());
}

TEST(ChargeBilan, ARowShowsTheScoreAsABarOfAtLeastTwoPercent)
{
    struct Cas {
        const char* entree;
        int score, barre;
    } const cas[] = {
        {"01/03/2016 - M . L - E|075", 75, 75},
        {"01/03/2016 - M . L - E|000", 0, 2},
        {"01/03/2016 - M . L - E|1", 1, 2},
        {"01/03/2016 - M . L - E|abc", 0, 2},
        {"01/03/2016 - M . L - E|100", 100, 100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        // A score that is not a number counts as 0. The minimum applies to the bar only: the score
        // itself stays 0 or 1.
        const RangeeResultat rangee = RangeeEntree(QString::fromLatin1(c.entree));
        EXPECT_EQ(rangee.score, c.score);
        EXPECT_EQ(rangee.pourcentBarre, c.barre);
    }
    const RangeeResultat rangee = RangeeEntree(T("01/03/2016 - Découverte . Premiers pas - Le chat|075"));
    EXPECT_EQ(rangee.detail, T("01/03/2016 - Découverte\r\nPremiers pas - Le chat\r\nScore : 75%"));
    // Before the bar this text has 13 + 40 + 3 + 30 + 16 = 102 characters, beyond the 86 allowed
    // for a caption, so it has to be shortened.
    const QString longue = QStringLiteral("01/03/2016 - ") + QString(40, QLatin1Char('m')) + QStringLiteral(" . ")
        + QString(30, QLatin1Char('l')) + QStringLiteral(" - exercice long|050");
    EXPECT_LE(RangeeEntree(longue).legende.size(), 86);
    EXPECT_TRUE(RangeeEntree(longue).legende.contains(QLatin1String("...")));
}

TEST(BilanEleveCSV, EveryResultLineInFileOrderScoredOrNot)
{
    EcoleBilans ecole;
    // The name, a file and a score begin with -, = and @, which a spreadsheet may take for the
    // start of a formula. The export puts an apostrophe before them.
    const QString chemin = ecole.Eleve(
        0, 2, T("-Léa"),
        {EcoleBilans::Ligne("20160301", "100"), EcoleBilans::Ligne("20160302", ""),
         EcoleBilans::Ligne("20160303", "075", "foret.zip"), EcoleBilans::Ligne("20160304", "@x", "=1+1")});
    TitresResultats titres;
    // The histogram has one O for each full ten points: 100 gives ten and 075 gives seven. A score
    // that is empty or not a number leaves only the space.
    EXPECT_EQ(TexteBilanEleve(chemin, T("-Léa"), QStringLiteral(";"), titres),
              T("'-Léa;Chapitre;Section;Exercice;Fichier;Niveau;Items;Bons;Erreurs;NMPM;Temps en sec.;Note;"
                "Histogramme\r\n"
                "2016-03-01;Découverte;Premiers pas;Le chat de Zoé;chat.zip;A;10;8;2;0;65;100; OOOOOOOOOO;\r\n"
                "2016-03-02;Découverte;Premiers pas;Le chat de Zoé;chat.zip;A;10;8;2;0;65;; ;\r\n"
                "2016-03-03;Découverte;Premiers pas;La forêt;foret.zip;A;10;8;2;0;65;075; OOOOOOO;\r\n"
                "2016-03-04;Découverte;Premiers pas;;'=1+1;A;10;8;2;0;65;'@x; ;\r\n"));
}

} // namespace
