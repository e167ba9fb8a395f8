/*
 * Tests the writing window and the text protocol that ties it to the exercise that opens it. A
 * request is written to TexteEchange before the window is built, and on closing the window leaves
 * its answer in the same variable, so a test must read one answer before opening the next window.
 * The source named in the request changes how a wrong try is treated: the balance closes at the
 * first one, the grouping and colouring pages let the pupil go on. Errors, slots found, outcome
 * and the lengthened report are what come back.
 */
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/Script.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "exercises/words/ClavierLettres.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class ExpressionTest : public MotsTest {
protected:
    void SetUp() override
    {
        MotsTest::SetUp();
        SonsRetour();
    }
    // The window opened on the request.
    static std::unique_ptr<ExpressionCommune> Ouvre(const char* expression, const QString& source,
                                                    bool interprete = false, const char* clavier = "")
    {
        // The request must be in TexteEchange before the constructor runs, since the window is
        // given nothing else. The report already holds two lines, which lets the tests see that
        // new ones are added after them.
        DemandeExpression d;
        d.expression = T(expression);
        d.clavier = T(clavier);
        d.consigne = T("Écris l'addition.");
        d.rapport = T("Page n° 1\\par \r\nPesée\\par \r\n");
        d.interprete = interprete;
        d.source = source;
        TexteEchange = EcritDemandeExpression(d);
        return std::make_unique<ExpressionCommune>(nullptr);
    }
    static void Essaie(ExpressionCommune& f, const char* ecriture)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        Ecrit(*f.Clavier(), T(ecriture));
        ASSERT_TRUE(f.Btn_Vérifier->isVisibleTo(&f)) << ecriture;
        f.Btn_Vérifier->click();
    }
    static ReponseExpression Reponse() { return LitReponseExpression(TexteEchange); }
};

} // namespace

TEST(EchangeExpression, RequestAndAnswerTravelWithTheirLineBreaksAsNotSigns)
{
    DemandeExpression d;
    d.expression = T("3+2=5|2+3=5");
    // A page text cannot add a key of its own, nor hide one.
    d.consigne = T("Écris\r\n[SOURCE]Balance\n[INTERPRETE]-1");
    d.rapport = T("ligne 1\\par \r\nligne 2\\par \r\n");
    d.volumeGauche = 80;
    d.source = SourceRegroupeMath;
    const QString texte = EcritDemandeExpression(d);
    // Numbers are written with a space after the key, texts without one.
    EXPECT_TRUE(texte.contains(T("[CONSIGNE_VOLG] 80\r\n")));
    EXPECT_TRUE(texte.contains(T("[RAPPORT]ligne 1\\par ¬ligne 2\\par ¬\r\n")));
    const DemandeExpression lu = LitDemandeExpression(texte);
    // The source and the flag keep the values of the request, not those slipped into the
    // instruction.
    EXPECT_EQ(lu.source, SourceRegroupeMath);
    EXPECT_FALSE(lu.interprete);
    // The instruction keeps its not signs when read, whereas the report below gets its line breaks
    // back.
    EXPECT_EQ(lu.consigne, T("Écris¬[SOURCE]Balance¬[INTERPRETE]-1"));
    EXPECT_EQ(lu.rapport, d.rapport);
    EXPECT_EQ(lu.expression, d.expression);

    ReponseExpression r{.erreurs = 3, .trouves = 0, .aTrouver = 5, .rapport = T("a\\par \r\n"), .sortie = T("Abandon")};
    EXPECT_EQ(EcritReponseExpression(r), T("[ERREURS] 3\r\n[TROUVES] 0\r\n[ATROUVER] 5\r\n[RAPPORT]a\\par ¬\r\n[SORTIE]Abandon\r\n"));
    const ReponseExpression l = LitReponseExpression(EcritReponseExpression(r));
    EXPECT_EQ(l.erreurs, 3);
    EXPECT_EQ(l.aTrouver, 5);
    EXPECT_EQ(l.rapport, r.rapport);
    EXPECT_EQ(l.sortie, r.sortie);
}

TEST(ExpressionCommune, AnExpressionFitsInRowsOfSlotsOrItsPageIsRefused)
{
    EXPECT_TRUE(ExpressionCommune::Tient(T("5+3=8"), T("")));
    EXPECT_TRUE(ExpressionCommune::Tient(QString(), QString()));
    // Forty slots wrap into rows; ten thousand fit at no readable size.
    EXPECT_TRUE(ExpressionCommune::Tient(QString(40, QLatin1Char('7')), T("")));
    EXPECT_FALSE(ExpressionCommune::Tient(QString(10000, QLatin1Char('7')), T("")));
    // Keys too: a thousand distinct extra keys do not fit either.
    QStringList touches;
    // The numbers are all different, so no key is a repeat of another.
    for (int i = 0; i < 1000; ++i)
        touches << QString::number(i);
    EXPECT_FALSE(ExpressionCommune::Tient(T("1"), touches.join(QLatin1Char(' '))));
}

TEST_F(ExpressionTest, ARightWritingIsShownAndTheReportComesBackWithTheLinesAdded)
{
    // The bar separates the accepted writings; either one is right.
    auto f = Ouvre("3+2=5|2+3=5", SourceRegroupeMath);
    EXPECT_TRUE(f->Btn_Abandonner2->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Btn_Abandonner->isVisibleTo(f.get()));
    SauveCapture(f.get(), T("expression-ouverte"));
    Essaie(*f, "3+3=5");
    // The window's running count can be read before it closes, while TexteEchange is read after
    // Suite.
    EXPECT_EQ(f->Reponse().erreurs, 3);  // 5 slots to find
    SauveCapture(f.get(), T("expression-essai-faux"));
    Essaie(*f, "2+3=5");
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    // Once right, the writing is shown whole in the first label.
    EXPECT_EQ(f->Clavier()->Lettre(0)->text(), T("2+3=5"));
    SauveCapture(f.get(), T("expression-juste"));
    f->Btn_Suite->click();
    const ReponseExpression r = Reponse();
    EXPECT_EQ(r.erreurs, 3);
    EXPECT_EQ(r.trouves, 5);
    EXPECT_EQ(r.aTrouver, 5);
    EXPECT_EQ(r.sortie, T("Répondu"));
    // The right try adds no line to the report; only the wrong one is told, after the two lines
    // received.
    EXPECT_EQ(r.rapport, T("Page n° 1\\par \r\nPesée\\par \r\n ===> Erreur sur :\\cf1  3+3=5\\cf0\\par \r\n"));
}

TEST_F(ExpressionTest, EscBeforeAnyButtonAnswersWithAnEmptyOutcome)
{
    auto f = Ouvre("3+2=5", SourceRegroupeMath);
    Ecrit(*f->Clavier(), T("3+"));
    // Escape closes without a verdict: the half-typed writing is neither judged nor reported, but
    // the number of slots is still given.
    QTest::keyClick(f.get(), Qt::Key_Escape);
    const ReponseExpression r = Reponse();
    EXPECT_EQ(r.sortie, QString());
    EXPECT_EQ(r.aTrouver, 5);
    EXPECT_EQ(r.rapport, T("Page n° 1\\par \r\nPesée\\par \r\n"));
    EXPECT_TRUE(TexteEchange.contains(T("[SORTIE]\r\n")));
}

TEST_F(ExpressionTest, AbandonKeepsTheErrorsAndFindsNothing)
{
    // The part in braces is given, so the pupil types only the five characters after it.
    auto f = Ouvre("{12}+3=15", SourceColorieMath);
    SauveCapture(f.get(), T("expression-donnees"));
    Essaie(*f, "+3=51");
    EXPECT_EQ(f->Reponse().erreurs, 3);
    // This give-up asks for a confirmation, whose answer must be ready before the click.
    RepondDialogue("Btn_Gauche");
    f->Btn_Abandonner2->click();
    const ReponseExpression r = Reponse();
    EXPECT_EQ(r.erreurs, 3);
    EXPECT_EQ(r.trouves, 0);
    EXPECT_EQ(r.sortie, T("Abandon"));
    EXPECT_TRUE(r.rapport.endsWith(T("xxxxx Abandon sur l'expression.\\par \r\n")));
}

TEST_F(ExpressionTest, AWrongTryOfTheBalanceCostsOneErrorAndCloses)
{
    auto f = Ouvre("3+2=5", SourceBalance);
    EXPECT_TRUE(f->Btn_Abandonner->isVisibleTo(f.get()));
    // The sum is true, but only 3+2=5 was listed and the request does not ask for interpretation.
    // The answer is there without Suite, and costs one error where the grouping page counts three.
    Essaie(*f, "2+3=5");
    const ReponseExpression r = Reponse();
    EXPECT_EQ(r.sortie, T("Erreur"));
    EXPECT_EQ(r.erreurs, 1);
    EXPECT_EQ(r.trouves, 0);

    auto g = Ouvre("3+2=5", SourceBalance);
    // Unlike the other give-up button, this one needs no dialog answer prepared.
    g->Btn_Abandonner->click();
    EXPECT_EQ(Reponse().sortie, T("Abandon"));
    EXPECT_TRUE(Reponse().rapport.endsWith(T("xxxxx Retour à la pesée.\\par \r\n")));
}

TEST_F(ExpressionTest, AGiveUpWithoutTypingWritesTheEmptySlotsThenTheGiveUp)
{
    auto f = Ouvre("3+2=5|2+3=5", SourceRegroupeMath);
    f->Btn_Passer->click();
    // The first accepted writing is the one shown as the solution.
    EXPECT_EQ(f->Clavier()->Lettre(0)->text(), T("3+2=5"));
    f->Btn_Suite->click();
    const ReponseExpression r = Reponse();
    EXPECT_EQ(r.sortie, T("Passer"));
    // Five slots left empty cost as much as a wrong try of five characters.
    EXPECT_EQ(r.erreurs, 3);
    EXPECT_TRUE(r.rapport.endsWith(T(" ===> Erreur sur :\\cf1  _____\\cf0\\par \r\n"
                                     " ===> \\cf1  Abandon sur l'écriture mathématique\\cf0\\par \r\n")))
        << r.rapport.toStdString();
}

TEST_F(ExpressionTest, AnInterpretedWrongTryKeepsTheMatchingSlotsFound)
{
    // The extra keys are needed: 3+2=5 has no 1 of its own, and the wrong try below types one.
    auto f = Ouvre("3+2=5", SourceRegroupeMath, true, "1 4");
    Essaie(*f, "3+1=5");
    EXPECT_EQ(f->Reponse().trouves, 4);
    // Only the wrong slot is emptied, so the single 2 typed next completes 3+2=5.
    EXPECT_EQ(f->Clavier()->Modele().fn_CompteVide(), 1);
    Ecrit(*f->Clavier(), T("2"));
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Reponse().trouves, 5);
    // Any true comparison is right: 3<5 in slots expecting 3<5 or 3>5 alike.
    auto g = Ouvre("3>5", SourceRegroupeMath, true, "<");
    Essaie(*g, "3<5");
    EXPECT_TRUE(g->Btn_Suite->isVisibleTo(g.get()));
    // The comparison is accepted at the first try, with no error, though it differs from the
    // listed writing.
    EXPECT_EQ(g->Reponse().erreurs, 0);
}
