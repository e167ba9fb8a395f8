/*
 * Checks the group results from the pupils' files to the exported text. ChargeResultatsGroupe()
 * gathers the results of a group whatever their date, and CalculeClassement() then applies the
 * start date and one of three statistics, giving lines sorted from the lowest to the highest.
 * TexteBilanGroupe() turns these lines round for the CSV, whereas TexteBilansGeneral() works
 * directly from the pupils' files. The expected values come from the small school built in
 * SetUp(), so changing one score there affects several tests.
 */
#include "results/ResultatsGroupe.h"

#include "core/Globals.h"
#include "core/Script.h"
#include "results/EcoleBilans.h"
#include "results/TitresResultats.h"

#include <QDate>
#include <QDir>

namespace {

// Group 00 since 1 March 2016: Zoé 75 and 76 (and an older 0 that does not count), Léo two 0,
// Max 100, 99 and 100, Ana 5.
class GroupeBilans : public ::testing::Test {
protected:
    void SetUp() override
    {
        ecole.Groupe(0, T("CM1 bleu"));
        ecole.Eleve(0, 0, T("Zoé"), {EcoleBilans::Ligne("20150101", "000"), EcoleBilans::Ligne("20160301", "075"),
                                     EcoleBilans::Ligne("20160302", "076")});
        ecole.Eleve(0, 1, T("Léo"), {EcoleBilans::Ligne("20160305", "000"), EcoleBilans::Ligne("20160306", "000")});
        ecole.Eleve(0, 3, T("Max"), {EcoleBilans::Ligne("20160301", "100"), EcoleBilans::Ligne("20160302", "099"),
                                     EcoleBilans::Ligne("20160303", "100")});
        ecole.Eleve(0, 31, T("Ana"), {EcoleBilans::Ligne("20160310", "005")});
        // A pupil of another group, who must not appear in group 00. That group is given no name,
        // which the general export shows as an empty first column.
        ecole.Eleve(1, 0, T("Autre"), {EcoleBilans::Ligne("20160310", "100")});
    }
    EcoleBilans ecole;
};

TEST_F(GroupeBilans, EachStatisticRanksThePupilsFromTheLowestToTheHighest)
{
    const ResultatsGroupe resultats = ChargeResultatsGroupe(QStringLiteral("00"));
    // 3 + 2 + 3 + 1 results. Zoé's result of 2015 is among them, because the date is applied only
    // when the ranking is computed.
    EXPECT_EQ(resultats.lignes.size(), 9);
    EXPECT_TRUE(resultats.lignes.first().startsWith(QLatin1String("[ELV]0000|[DT]20150101|")));

    struct Cas {
        int statistique;
        QStringList classement;
    } const cas[] = {
        // The average: 75.5 shows as 76; Léo, whose sum is 0, is left out; 5, 76 and 100 sort in
        // that order because the percentage is right-aligned.
        {MoyenneGenerale,
         {T("  5% - soit 0.5 points sur 10 possibles - Ana"), T(" 76% - soit 15.1 points sur 20 possibles - Zoé"),
          T("100% - soit 29.9 points sur 30 possibles - Max")}},
        // Only "100" counts as right first time (99 does not); equal percentages follow the rest
        // of their lines.
        {SansErreur,
         {T("  0% - soit 0 juste(s) du premier coup pour 1 réalisé(s) - Ana"),
          T("  0% - soit 0 juste(s) du premier coup pour 2 réalisé(s) - Léo"),
          T("  0% - soit 0 juste(s) du premier coup pour 2 réalisé(s) - Zoé"),
          T(" 67% - soit 2 juste(s) du premier coup pour 3 réalisé(s) - Max")}},
        // Relative to the pupil who did the most.
        {NombreRealises,
         {T(" 33% - Soit 1 exercices contre 3 pour celui qui en a fait le plus - Ana"),
          T(" 67% - Soit 2 exercices contre 3 pour celui qui en a fait le plus - Léo"),
          T(" 67% - Soit 2 exercices contre 3 pour celui qui en a fait le plus - Zoé"),
          T("100% - Soit 3 exercices contre 3 pour celui qui en a fait le plus - Max")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.statistique);
        // The start date is included: Zoé's 75 of 1 March counts. Her average is 151 / 2 = 75.5,
        // shown as 76 %, and 151 / 10 gives the 15.1 points out of 20.
        EXPECT_EQ(CalculeClassement(resultats, QStringLiteral("20160301"), c.statistique), c.classement);
    }
    // Since 2015 Zoé's old 0 counts: (0 + 75 + 76) / 3.
    EXPECT_TRUE(CalculeClassement(resultats, QStringLiteral("20150101"), MoyenneGenerale)
                    .contains(T(" 50% - soit 15.1 points sur 30 possibles - Zoé")));
    // With no result since the date there is no line at all, rather than pupils at 0 %.
    EXPECT_TRUE(CalculeClassement(resultats, QStringLiteral("20170101"), MoyenneGenerale).isEmpty());
    // The padding before the number is accepted, so the lines of a ranking can be passed as they
    // are.
    EXPECT_EQ(PourcentLigne(T("  5% - soit 0.5 points")), 5);
    EXPECT_EQ(PourcentLigne(T("100% - Soit 3")), 100);
}

TEST_F(GroupeBilans, AMissingOrUnreadablePupilFileHasNoResult)
{
    // No pupil was written for group 05, and the result is an empty list.
    EXPECT_TRUE(ChargeResultatsGroupe(QStringLiteral("05")).lignes.isEmpty());
    // A pupil "file" that cannot be read as one (a folder of that name) counts as no result.
    QDir().mkpath(DossierEtablissement + QStringLiteral("0004_elv.txt"));
    // The count is the same as without the folder: one unreadable entry does not stop the reading
    // of the other pupils.
    EXPECT_EQ(ChargeResultatsGroupe(QStringLiteral("00")).lignes.size(), 9);
}

TEST_F(GroupeBilans, ADamagedScoreCountsWithinZeroAndAHundred)
{
    // Léo's two 0 stand with 100 and four damaged scores: 0, 0, 0, 100 and 100 out of seven.
    ecole.Eleve(0, 1, T("Léo"), {EcoleBilans::Ligne("20160305", "000"), EcoleBilans::Ligne("20160306", "000"),
                                 EcoleBilans::Ligne("20160307", "-1"), EcoleBilans::Ligne("20160308", "1e30"),
                                 EcoleBilans::Ligne("20160309", "99999999999999999999"),
                                 EcoleBilans::Ligne("20160310", "150"), EcoleBilans::Ligne("20160311", "100")});
    // Léo's file now has seven results in place of his two. They add up to 200, so 20 points out
    // of 70, and 200 / 7 = 28.57 is shown as 29 %. A damaged score still counts in the divisor.
    const QStringList classement =
        CalculeClassement(ChargeResultatsGroupe(QStringLiteral("00")), QStringLiteral("20160301"), MoyenneGenerale);
    EXPECT_TRUE(classement.contains(T(" 29% - soit 20 points sur 70 possibles - Léo"))) << classement.join(QLatin1Char('\n')).toStdString();
}

TEST(DatesDepart, OnlyMondaysOfTheLastYearWithTheEighthMostRecentFirst)
{
    // 29 February 2016 is a Monday of a leap year; the day a year before does not exist.
    for (const QDate aujourdhui : {QDate(2016, 2, 29), QDate(2026, 12, 17), QDate(2027, 1, 4)}) {
        SCOPED_TRACE(aujourdhui.toString(Qt::ISODate).toStdString());
        const QStringList dates = DatesDepart(aujourdhui);
        // A year is 52 weeks and a day or two, so the count depends on the weekday: 17 December
        // 2026, a Thursday, gives 52 Mondays, and 4 January 2027, a Monday, gives 53.
        ASSERT_GE(dates.size(), 52);
        ASSERT_LE(dates.size(), 53);
        // Invalid until the first date has been read, which is why the seven-day step is checked
        // from the second one on.
        QDate precedente;
        for (const QString& texte : dates) {
            const QDate date = QDate::fromString(texte, QStringLiteral("dd-MM-yyyy"));
            ASSERT_TRUE(date.isValid()) << texte.toStdString();
            EXPECT_EQ(date.dayOfWeek(), Qt::Monday) << texte.toStdString();
            EXPECT_GT(date, aujourdhui.addYears(-1));
            EXPECT_LE(date, aujourdhui);
            if (precedente.isValid()) {
                EXPECT_EQ(precedente.daysTo(date), 7);
            }
            precedente = date;
        }
        EXPECT_EQ(IndexDateDepartDefaut(static_cast<int>(dates.size())), dates.size() - 8);
    }
    EXPECT_EQ(DatesDepart(QDate(2027, 1, 4)).last(), QStringLiteral("04-01-2027"));
    // The year is taken from the last four characters, the month from the two at index 3 and the
    // day from the first two. The result sorts as text in the order of time.
    EXPECT_EQ(DateDepart(QStringLiteral("07-03-2016")), QStringLiteral("20160307"));
    // Another form keeps the same character positions.
    EXPECT_EQ(DateDepart(QStringLiteral("7/3/2016")), QStringLiteral("2016/27/"));
}

TEST(BilanGroupeCSV, RanksFromTheHighestWithHistogramsRoundedToEvenAndGuardedNames)
{
    const QStringList classement = {
        T(" 65% - soit 6.5 points sur 10 possibles - =1+1"),
        T(" 75% - soit 7.5 points sur 10 possibles - -Léa"),
        T("100% - soit 10 points sur 10 possibles - @x"),
    };
    // Halves go to the even number: 65 % is 6.5 and gives six signs, 75 % is 7.5 and gives eight.
    // The name is what follows the last separator, so "- -Léa" keeps its own dash, guarded by an
    // apostrophe.
    EXPECT_EQ(TexteBilanGroupe(classement, QStringLiteral(";")),
              T("Score en %;Points/Maxi;Nom;Histogramme\r\n"
                "100%;soit 10 points sur 10 possibles;'@x;oooooooooo\r\n"
                "75%;soit 7.5 points sur 10 possibles;'-Léa;oooooooo\r\n"
                "65%;soit 6.5 points sur 10 possibles;'=1+1;oooooo\r\n"));
    // The separator is the caller's choice, and the rest of the text does not change with it.
    EXPECT_EQ(TexteBilanGroupe(classement.mid(1, 1), QStringLiteral("\t")),
              T("Score en %\tPoints/Maxi\tNom\tHistogramme\r\n"
                "75%\tsoit 7.5 points sur 10 possibles\t'-Léa\toooooooo\r\n"));
}

TEST_F(GroupeBilans, TheGeneralExportListsEveryPupilSinceTheDate)
{
    ecole.Eleve(2, 0, T("@x"), {EcoleBilans::Ligne("20160401", "=1+1", "foret.zip")});
    DescripteurAppli = QStringLiteral("Lumestra3|3.0");
    EXPECT_EQ(NomExportGeneral(), T("Bilans_Général_Lumestra3.csv"));
    const QStringList fichiers = FichiersEleves();
    // Four pupils in group 00, one in group 01 and the one just added in group 02. The files come
    // in order of group and place, so index 4 is the first pupil of group 01.
    ASSERT_EQ(fichiers.size(), 6);
    EXPECT_TRUE(fichiers.at(4).endsWith(QLatin1String("0100_elv.txt")));
    TitresResultats titres;
    // mid(3) leaves Ana, Autre and @x, each with one result after 5 March. Scores are copied as
    // text, zeros included, and "=1+1" gets the same apostrophe as the name.
    const QString texte = TexteBilansGeneral(fichiers.mid(3), QStringLiteral("20160305"), QStringLiteral(","), titres);
    EXPECT_EQ(texte,
              T("Groupe,Elève,Date,Chapitre,Leçon,Exercice,Niveau,nb Items,nb Justes,nb Faux,Durée,nb mots min,"
                "% réussite\r\n"
                "CM1 bleu,Ana,20160310,Découverte,Premiers pas,Le chat de Zoé,A,10,8,2,65,0,005,\r\n"
                ",Autre,20160310,Découverte,Premiers pas,Le chat de Zoé,A,10,8,2,65,0,100,\r\n"
                ",'@x,20160401,Découverte,Premiers pas,La forêt,A,10,8,2,65,0,'=1+1,\r\n"));
}

} // namespace
