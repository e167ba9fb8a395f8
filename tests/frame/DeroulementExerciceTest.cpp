/*
 * Checks how a run of pages is scored and reported, by driving DeroulementExercice through its
 * public fields and methods. A run gets its page list, takes its pages in turn and closes a
 * counted page with FinDePage, which adds the page's score to SommeScores, its tallies to the
 * run's counts and a line to RapportExercice. EcritBilan then divides the sum by PagesComptees and
 * fills the keys of TexteBilan, so the start time and the page count have to be set before it. The
 * functions that build page heads, report lines and the confirmation dialog are compared with
 * exact text.
 */
#include "core/BilanExercice.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "exercises/frame/DeroulementExercice.h"
#include "support/Soutien.h"

#include <limits>

// The page score is 100 * (found - errors) / to find, so 4, 3, 1 gives 50. It joins the sum
// unrounded and the total is then rounded, halves to even: 51 + 12.5 is 63.5 and goes to 64, where
// rounding 12.5 first would give 63. A page with nothing to find cannot be divided and has its own
// rule, 100 without an error and 0 with one.
TEST(DeroulementExercice, PageScoreConvention)
{
    struct Cas {
        int somme;                      // SommeScores before the page
        int aTrouver, trouves, erreurs; // the page's tallies
        int sommeApres;
    };
    const Cas cas[] = {
        {0, 4, 3, 1, 50},
        {0, 3, 1, 2, 0},    // negative: the page adds nothing
        {0, 3, 2, 0, 67},   // 66.67 rounded
        {50, 8, 1, 0, 62},  // 62.5 rounded after the addition goes to the even 62
        {51, 8, 1, 0, 64},  // 63.5 goes to 64
        {0, 0, 0, 0, 100},  // no item and no error
        {0, 0, 0, 1, 0},
    };
    // A new run for each case keeps NbJustes and NbFaux equal to the tallies of that one page.
    // They are counted even when the score adds nothing, as for 3, 1, 2.
    for (const Cas& c : cas) {
        DeroulementExercice run;
        run.SommeScores = c.somme;
        run.FinDePage({c.aTrouver, c.trouves, c.erreurs});
        EXPECT_EQ(run.SommeScores, c.sommeApres) << c.somme << " " << c.aTrouver << " " << c.trouves << " " << c.erreurs;
        EXPECT_EQ(run.NbJustes, c.trouves);
        EXPECT_EQ(run.NbFaux, c.erreurs);
    }
    DeroulementExercice run;
    // The sign of a negative number takes the place of the blank before it, hence ":-1" against ":
    // 3". The tallies are reported as given, even with more found than there was to find.
    run.FinDePage({3, 4, -1});
    EXPECT_EQ(run.RapportExercice, T("A trouver : 3 - Trouvés : 4 - Erreurs :-1\\par \r\n"));
}

// A head is a row of 50 dashes, then the page's ordinal and a text chosen by the style. With no
// text to show, Consigne leaves the bare number, while TiretsToujours still writes the dash and an
// empty pair of italic marks.
TEST(DeroulementExercice, PageHeads)
{
    const QString tirets = QString(50, QLatin1Char('-')) + FinParagrapheRTF;
    // The ¬ marks a line break inside an instruction. Consigne turns it into an RTF paragraph end,
    // ConsigneDeuxPoints into a blank, so that instruction and subject stay on one line.
    const QString deuxLignes = T("Lis¬puis écris");
    struct Cas {
        StyleEntete style;
        int ordinal;
        QString consigne, sujet;
        const char* corps;
    };
    // Question falls back on the subject when there is no instruction, so "Coche" hides "Combien
    // ?". SujetApresTiret writes both in italics but leaves a subject standing alone upright.
    // ConsigneSeule drops the subject and keeps the colon.
    const Cas cas[] = {
        {StyleEntete::Consigne, 3, deuxLignes, {}, "3\\i  - Lis\\par \r\npuis écris\\i0"},
        {StyleEntete::Consigne, 1, {}, {}, "1"},
        {StyleEntete::Question, 1, {}, T("Combien ?"), "1\\i  - Combien ?\\i0"},
        {StyleEntete::Question, 1, T("Coche"), T("Combien ?"), "1\\i  - Coche\\i0"},
        {StyleEntete::TiretsToujours, 1, {}, {}, "1\\i  - \\i0"},
        {StyleEntete::SujetApresTiret, 2, {}, T("3+4=7"), "2 - 3+4=7"},
        {StyleEntete::SujetApresTiret, 2, T("Écris"), T("3+4=7"), "2\\i  - Écris - 3+4=7\\i0"},
        {StyleEntete::SujetEnItalique, 1, {}, T("le chat dort"), "1\\i  - le chat dort\\i0"},
        {StyleEntete::ConsigneDeuxPoints, 1, deuxLignes, T("Phrase"), "1\\i  - Lis puis écris : Phrase\\i0"},
        {StyleEntete::ConsigneSeule, 4, T("Place"), T("ignoré"), "4\\i  - Place : \\i0"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EntetePage(c.ordinal, c.style, c.consigne, c.sujet),
                  tirets + T("Page n° ") + T(c.corps) + FinParagrapheRTF)
            << c.corps;
}

// LigneListe joins the words with " - " and gives an empty string for an empty list, so its result
// can be appended without a test. Words are escaped on the way in: backslashes and braces get a
// backslash, square brackets, which mark the keys of the record, become hexadecimal escapes, and
// CR and LF become a blank each, hence the two blanks expected after the brace.
TEST(DeroulementExercice, ReportLines)
{
    EXPECT_EQ(LigneListe(PrefixeErreurs, {T("chat"), T("chien")}), T(" ===> Erreur sur :\\cf1  chat - chien\\cf0\\par \r\n"));
    EXPECT_EQ(LigneListe(PrefixeOublis, {}), QString());
    // A pupil's word cannot change the report's layout.
    EXPECT_EQ(LigneListe(PrefixeErreurs, {T("{\\b x}\r\n[SC]")}), T(" ===> Erreur sur :\\cf1  \\{\\\\b x\\}  \\'5bSC\\'5d\\cf0\\par \r\n"));
    EXPECT_EQ(LigneAbandon(), T(" ===> \\cf1  Abandon sur cette feuille\\cf0\\par \r\n"));
    EXPECT_EQ(LigneRecommencee(), T("xxxxx La page a été recommencée.\\par \r\n"));
    // The paths of the button pictures are this global folder with the file name put straight
    // after it, so it needs its final slash and has to be set before the dialog text is built.
    DossierRessources = QStringLiteral("/r/");
    EXPECT_EQ(DemandeDialogue(QuestionConfirmation(T("Abandon"), T("Vous voulez abandonner cet exercice ?"))),
              T("[TITRE] - Abandon\r\n[TEXTE]Vous voulez abandonner cet exercice ?\r\n[ALIGNEMENT]\r\n"
                "[CHFICHIER_IMAGE_BOUTON_GAUCHE]/r/BtnT_Oui.gif\r\n[CHFICHIER_IMAGE_BOUTON_DROIT]/r/BtnT_Non.gif\r\n"
                "[CHFICHIER_LOGO]\r\n"));
}

// Three counted pages scoring 100, 75 and 75 in 1 h 05 min 07 s.
TEST(DeroulementExercice, EcritBilanCompletesTheReportAndTheRecord)
{
    // Without a help call the report has no help line, but NB_AIDES is still written as 0. Two
    // calls add the line, with its own row of dashes above it.
    for (const int aides : {0, 2}) {
        DossierTest d;
        DeroulementExercice run;
        run.NiveauExercice = QStringLiteral("D");
        // The test puts nothing in Meta.xml, and the descriptive keys from [EXE.LIVRE] to
        // [VIE.ETAT] are expected without a value.
        run.TexteBilan = BilanInitial(d.fichier(QStringLiteral("Meta.xml")));
        run.RapportExercice = QStringLiteral("Tête\\par \r\n");
        run.DebutExercice = QDateTime(QDate(2024, 3, 4), QTime(9, 0, 0));
        run.FixeListe(QStringLiteral("010203"));
        // The scores add up to 250, and 250 over 3 pages is 83.33, rounded to 83. The record
        // writes it on three digits, 083, and the report as 8,30 out of 10.
        const ComptePage pages[] = {{4, 4, 0}, {4, 3, 0}, {8, 7, 1}};
        for (const ComptePage& page : pages) {
            // The report grows as the calls are made, so the head has to be written before
            // FinDePage adds the tallies under it. CommencePageComptee also raises PagesComptees,
            // but NbItems is left to the caller: FinDePage does not touch it.
            run.PrendPage();
            run.CommencePageComptee(StyleEntete::Consigne, {}, {});
            run.NbItems += page.ATrouverPage;
            run.FinDePage(page);
        }
        run.NbAides = aides;
        const QString bilan = run.EcritBilan(QDateTime(QDate(2024, 3, 4), QTime(10, 5, 7)));

        // In the record ¬ stands for the line ends of the report, which keeps the whole RTF text
        // on the line of its key.
        const QString page = QString(50, QLatin1Char('-')) + T("\\par ¬Page n° %1\\par ¬A trouver : %2 - Trouvés : %3 - Erreurs : %4\\par ¬");
        const QString aide = aides ? QString(50, QLatin1Char('-')) + T("\\par ¬L'aide a été appelée 2 fois\\par ¬") : QString();
        const QString rapport = T("Tête\\par ¬") + page.arg(1).arg(4).arg(4).arg(0) + page.arg(2).arg(4).arg(3).arg(0)
            + page.arg(3).arg(8).arg(7).arg(1) + aide + QString(50, QLatin1Char('=')) + T("\\par ¬")
            + T("Niveau : D - Durée : 05:07 - Score sur 10 : \\b\\cf2 8,30\\b0\\cf0 \\par ¬")
            + T("\\fs24\\b ") + QString(40, QLatin1Char('=')) + T("\\fs20\\b0\\par ¬");
        // One hour, 5 minutes and 7 seconds are 3600 + 300 + 7 = 3907 seconds, written after a
        // blank. The report is appended once arg has run, so that no text in it can be taken for a
        // place marker.
        const QString attendu = T("[EXE.LIVRE]\r\n[EXE.TOME]\r\n[EXE.CHAPITRE]\r\n[EXE.SECTION]\r\n[EXE.NATURE]\r\n"
                                  "[EXE.TITRE]\r\n[EXE.NIVEAUCLASSE]\r\n[DC.TITLE]\r\n[DC.IDENTIFIER]\r\n"
                                  "[DC.DESCRIPTION]\r\n[VIE.VERSION]\r\n[VIE.ETAT]\r\n"
                                  "[BILAN.DATE_REALISATION]2024-03-04\r\n[BILAN.FLAG_EVALUATION]0\r\n"
                                  "[BILAN.NIVEAU_REALISATION]D\r\n[BILAN.NB_PAGES_COMPTABILISEES]3\r\n"
                                  "[BILAN.NB_ITEMS]16\r\n[BILAN.NB_JUSTES]14\r\n[BILAN.NB_AIDES]%1\r\n"
                                  "[BILAN.NB_FAUX]1\r\n[BILAN.TEMPS_REALISATION] 3907\r\n[BILAN.SCORE]083\r\n"
                                  "[BILAN.RAPPORT_RTF]")
                                  .arg(aides)
            + rapport + T("\r\n");
        EXPECT_EQ(bilan, attendu) << aides;
        // The report itself keeps its line ends.
        EXPECT_TRUE(run.RapportExercice.endsWith(T("\\fs20\\b0\\par \r\n")));
    }
}

// The mean is rounded with halves to even before it is written: 125 over 2 is 62.5 and gives 062,
// 7 over 2 is 3.5 and gives 004. The colour changes at 50: 49 still gets \cf1, 50 gets \cf2.
TEST(DeroulementExercice, RunScoreAndItsColour)
{
    struct Cas {
        int somme, pages;
        const char* score;
        const char* ligne;
    };
    const Cas cas[] = {
        {125, 2, "062", "\\b\\cf2 6,20"},
        {7, 2, "004", "\\b\\cf1 0,40"},
        {49, 1, "049", "\\b\\cf1 4,90"},
        {50, 1, "050", "\\b\\cf2 5,00"},
        {100, 1, "100", "\\b\\cf2 10,00"},
    };
    for (const Cas& c : cas) {
        DeroulementExercice run;
        run.TexteBilan = QStringLiteral("[BILAN.SCORE]\r\n");
        run.SommeScores = c.somme;
        run.PagesComptees = c.pages;
        run.DebutExercice = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
        run.EcritBilan(run.DebutExercice);
        EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), run.TexteBilan), T(c.score));
        EXPECT_TRUE(run.RapportExercice.contains(T(c.ligne))) << c.ligne;
    }
}

TEST(DeroulementExercice, TheRunsSumsAreWrittenWithinTheirBounds)
{
    // Three pages of the largest count a page can give, and sums driven below 0: 64 bits add
    // them up, the record writes them between 0 and kCompteMaxi.
    DeroulementExercice run;
    run.TexteBilan = QStringLiteral("[BILAN.NB_ITEMS]\r\n[BILAN.NB_JUSTES]\r\n[BILAN.NB_FAUX]\r\n[BILAN.SCORE]\r\n");
    run.DebutExercice = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
    for (int page = 0; page < 3; ++page) {
        run.NbItems += std::numeric_limits<int>::max();
        // Raised by hand because this loop does not call CommencePageComptee. The three pages
        // score 100 each, so 300 over 3 gives 100 whatever happens to the large counts.
        ++run.PagesComptees;
        run.FinDePage({kCompteMaxi, kCompteMaxi, 0});
    }
    run.NbFaux = -5;
    // Shows that the sum is held beyond the range of int and has not wrapped; the limit is applied
    // when the record is written.
    EXPECT_GT(run.NbItems, std::numeric_limits<int>::max());
    run.EcritBilan(run.DebutExercice);
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NB_ITEMS]"), run.TexteBilan), QString::number(kCompteMaxi));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NB_JUSTES]"), run.TexteBilan), QString::number(kCompteMaxi));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NB_FAUX]"), run.TexteBilan), T("0"));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), run.TexteBilan), T("100"));
}

// PrendMot makes the next word current and tells what may follow it: Serie while words remain, and
// after the last word Suite or Terminer, depending on whether another page is to come.
TEST(DeroulementExercice, SeriesOfWords)
{
    // Three words on a page that is not the last: "Série" twice, then "Suite".
    DeroulementExercice run;
    run.FixeListe(QStringLiteral("0102"));
    run.PrendPage();
    run.Serie.mots = QStringList{T("un"), T("deux"), T("trois")};
    EXPECT_EQ(run.PrendMot(), EtatSuite::Serie);
    EXPECT_EQ(run.Serie.motCourant, T("un"));
    EXPECT_EQ(run.PrendMot(), EtatSuite::Serie);
    EXPECT_EQ(run.PrendMot(), EtatSuite::Suite);
    EXPECT_EQ(run.Serie.motCourant, T("trois"));
    // Two of the three words judged without error: 66.67 rounds to 67.
    run.Serie.motsJuges = 3;
    // With 100 points for a word judged without error, two such words give 200, and 200 over 3
    // judged words is the score of the page.
    run.Serie.points = 200;
    run.CloreSerie();
    EXPECT_EQ(run.SommeScores, 67);
    EXPECT_EQ(run.Serie.motsJuges, 0);
    // The first close has put motsJuges back to 0, and a series with no judged word adds nothing.
    // A second close therefore cannot count the same words again.
    run.CloreSerie();
    EXPECT_EQ(run.SommeScores, 67);

    // One word on the last page: "Terminer" at once.
    run.PrendPage();
    run.Serie.mots = QStringList{T("seul")};
    EXPECT_EQ(run.PrendMot(), EtatSuite::Terminer);
    EXPECT_EQ(run.Serie.motCourant, T("seul"));
}

// Six digits make three pages, taken in the order of the list and not sorted.
TEST(DeroulementExercice, PageListIsTakenTwoDigitsAtATime)
{
    DeroulementExercice run;
    run.FixeListe(QStringLiteral("010703"));
    EXPECT_EQ(run.NombrePages, 3);
    EXPECT_EQ(run.PrendPage(), 1);
    EXPECT_EQ(run.PrendPage(), 7);
    // The last page is told by its place in the list: after 7, the highest number, page 3 is still
    // to come.
    EXPECT_FALSE(run.DernierePage());
    EXPECT_EQ(run.PrendPage(), 3);
    EXPECT_TRUE(run.DernierePage());
    EXPECT_EQ(run.PageAffichee, 3);
    // An empty list gives the page number 0.
    EXPECT_EQ(run.PrendPage(), 0);
}
