// The linking window on a white picture: words on the left, markers on the right, lines drawn by
// clicking two labels, judged at the check or at once.
#include "MotsEssai.h"

#include "core/Script.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoRelieGraphique.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Draws lines between labels and checks how they are judged, at the check button, at once, or on a
// give-up. The fixture builds one screen per string of page keys, all on the same white picture,
// and returns the window shown. Most steps call vignette_Click with a label's index in the list:
// two calls in a row make or remove a line. The state of the lines is read from the model, and the
// score and report from TexteEchange after Suite on the last page.
class Relie : public ExoRelieGraphique {
public:
    using ExoRelieGraphique::ExoRelieGraphique;
    using ImageVignettes::Etiq_Commentaire;
    using ExoRelieGraphique::Vérifier;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
};

// Two words and their two markers, and a word of no side that goes with the second marker when
// listed before it.
const char* kEtiquettes = "<Texte.ListeVignettes>00300|00300|4|GA  |fleur¬00300|01500|4|GB  |tige¬"
                          "04500|00300|2|DA  |°¬04500|01500|2|DB  |°¬"
                          "</Texte.ListeVignettes><Data.CouleurG>255</Data.CouleurG>"
                          "<Data.CouleurD>16777215</Data.CouleurD><Data.CouleurS>&amp;HFF0000</Data.CouleurS>";

class ExoRelieGraphiqueTest : public MotsTest {
protected:
    // Each string is the keys of one page. The picture key is put in front of them, and the
    // give-up is allowed for the whole exercise.
    std::unique_ptr<Relie> Lance(const QStringList& pages)
    {
        QStringList ecrans;
        for (const QString& p : pages)
            ecrans << EcranExercice(QStringLiteral("<Data.ImageFichier>fond.png</Data.ImageFichier>") + p);
        // The picture is stored under the name that each screen gives in its image key.
        auto f = MotsTest::Lance<Relie>(DescriptionMots(ecrans, "<Flag.PasserEcran>1</Flag.PasserEcran>"),
                                        {{"fond.png", Png(QSize(400, 200), Qt::white)}});
        f->show();
        return f;
    }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
    // The states come in the order the lines are held by the model, which the expected lists below
    // rely on.
    static std::vector<EtatSegment> Etats(const Relie& f)
    {
        std::vector<EtatSegment> e;
        for (const Segment& s : f.Modele().Segments())
            e.push_back(s.etat);
        return e;
    }
};

using E = EtatSegment;

} // namespace

TEST_F(ExoRelieGraphiqueTest, LinesAreDrawnAndRemovedThenJudgedAndAJudgedLineStays)
{
    SonsRetour();
    auto f = Lance({T(kEtiquettes)});
    // Labels keep the order of the list: 0 is GA, 1 is GB, 2 is DA and 3 is DB. The right links
    // are therefore 0 with 2 and 1 with 3.
    ASSERT_EQ(static_cast<int>(f->Vignettes().size()), 4);
    EXPECT_EQ(f->Modele().aTrouver, 2);
    // The marker's text is a lone degree sign in the list and comes out as three spaces.
    EXPECT_EQ(f->Vignettes()[2]->Texte(), T("   "));
    EXPECT_EQ(f->Vignettes()[0]->Position(), QPointF(300, 300));
    ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Btn_Recommencer->isEnabled());

    // Real clicks: the word, then its marker.
    QTest::mouseClick(f->Vignettes()[0], Qt::LeftButton);
    QTest::mouseClick(f->Vignettes()[2], Qt::LeftButton);
    ASSERT_EQ(f->Toile()->Traits().size(), 1u);
    EXPECT_EQ(SonsJoues(moteur, T("accroc")), 1);
    // A line from the marker to the other word, removed by clicking the two the other way.
    f->vignette_Click(3);
    // Marker 3 goes with word 1, so this line is wrong, but nothing is judged before the check and
    // it can still be removed.
    f->vignette_Click(0);
    EXPECT_EQ(f->Toile()->Traits().size(), 2u);
    // The same pair in the opposite order: a line is recognised by its two ends, not by its
    // direction.
    f->vignette_Click(0);
    f->vignette_Click(3);
    EXPECT_EQ(f->Toile()->Traits().size(), 1u);
    // A wrong line, then the check.
    f->vignette_Click(1);
    f->vignette_Click(2);
    f->Btn_Vérifier->click();
    SauveCapture(f.get(), T("relier-verifie"));
    // The line from 0 to 2 was drawn first and is right; the one from 1 to 2 is wrong.
    EXPECT_EQ(Etats(*f), (std::vector<E>{E::Juste, E::Faux}));
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 1 à trouver"));
    EXPECT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));

    // The judged lines stay whatever the clicks; the last link, then the check ends the page.
    f->vignette_Click(2);
    // Clicking the ends of the judged wrong line again neither removes it nor draws it twice.
    f->vignette_Click(1);
    EXPECT_EQ(f->Toile()->Traits().size(), 2u);
    f->vignette_Click(3);
    f->vignette_Click(1);
    // The page ends with the wrong line still on the canvas: what counts is that both links are
    // found.
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("2"));
    // Two links to find and one error give half the score, although both were found in the end.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("050"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 2 - Trouvés : 2 - Erreurs : 1")));
}

TEST_F(ExoRelieGraphiqueTest, TheImmediateCheckJudgesEachLineAndTheLastRightOneEndsThePage)
{
    SonsRetour();
    // A "T" label listed before the "G" word it shares a code with: the link counts whichever
    // of the two is clicked first.
    auto f = Lance({T(kEtiquettes) + T("<Flag.CorrectionM>1</Flag.CorrectionM>"),
                    T("<Texte.ListeVignettes>00300|00300|4|TC  |pétale¬00300|01500|4|GC  |fleur¬"
                      "</Texte.ListeVignettes><Flag.CorrectionM>1</Flag.CorrectionM>")});
    // With the immediate check there is nothing to validate by hand, and a line once judged cannot
    // be started over.
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Btn_Recommencer->isEnabled());
    f->vignette_Click(0);
    f->vignette_Click(3);
    EXPECT_EQ(Etats(*f), (std::vector<E>{E::Faux}));
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);
    // The wrong pair again, the other way round. Without the judgement this would remove the line,
    // as in the test above.
    f->vignette_Click(3);
    f->vignette_Click(0);
    EXPECT_EQ(f->Toile()->Traits().size(), 1u) << "a wrong line stays";
    f->vignette_Click(2);
    f->vignette_Click(0);
    // One right link of the two is not enough to end the page.
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    f->vignette_Click(1);
    f->vignette_Click(3);
    EXPECT_EQ(Etats(*f), (std::vector<E>{E::Faux, E::Juste, E::Juste}));
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));

    f->Btn_Suite->click();
    // The new page holds a single pair, labels 0 and 1, and the model has been rebuilt for it.
    ASSERT_EQ(f->Modele().aTrouver, 1);
    // The "G" word is clicked first here, though it is second in the list.
    f->vignette_Click(1);
    f->vignette_Click(0);
    EXPECT_EQ(Etats(*f), (std::vector<E>{E::Juste}));
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    // The mean of the two pages: 50 for the first, with one error on two links, and 100 for the
    // second.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("075"));
}

TEST_F(ExoRelieGraphiqueTest, TheGiveUpJudgesThePupilsLinesThenShowsTheSolutionInRed)
{
    auto f = Lance({T(kEtiquettes)});
    f->vignette_Click(0);
    f->vignette_Click(2);
    // Word 0 already has its right line to 2; this second one to 3 is wrong.
    f->vignette_Click(0);
    f->vignette_Click(3);
    f->Vérifier(ModeVerification::Passer);
    SauveCapture(f.get(), T("relier-abandon"));
    // The solution also has two lines, so the count alone would not tell it from the pupil's
    // drawing. The second line now joins 1 and 3, which the pupil never linked.
    ASSERT_EQ(f->Modele().Segments().size(), 2u);
    EXPECT_EQ(f->Modele().Segments()[1].de, 1);
    EXPECT_EQ(f->Modele().Segments()[1].a, 3);
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    // One link found less one error leaves nothing.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    // The report counts the pupil's own lines, one right and one wrong, not those drawn by the
    // solution.
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T("Abandon sur cette feuille")));
    EXPECT_TRUE(rapport.contains(T("A trouver : 2 - Trouvés : 1 - Erreurs : 1")));
}

TEST_F(ExoRelieGraphiqueTest, AShowFirstPageWaitsAndAPageWithNothingToLinkEndsAtOnce)
{
    auto f = Lance({T(kEtiquettes) + T("<Flag.MontrerM>1</Flag.MontrerM>"),
                    T("<Texte.ListeVignettes>00300|00300|4|GA  |fleur¬00300|01500|4|GB  |tige¬"
                      "</Texte.ListeVignettes>")});
    EXPECT_EQ(f->Modele().Segments().size(), 2u) << "the solution's lines";
    EXPECT_FALSE(f->Toile()->isEnabled());
    // The direct call goes round the disabled canvas, so the window itself has to ignore the
    // click: no label is selected.
    f->vignette_Click(0);
    EXPECT_EQ(f->Modele().Selection(), -1);
    ASSERT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    f->Btn_Commencer->click();
    // Commencer clears the lines of the solution, so the pupil starts from an empty canvas.
    EXPECT_TRUE(f->Modele().Segments().empty());
    EXPECT_TRUE(f->Toile()->isEnabled());
    f->vignette_Click(0);
    f->vignette_Click(2);
    f->vignette_Click(1);
    f->vignette_Click(3);
    f->Btn_Vérifier->click();
    f->Btn_Suite->click();

    // Two words of one side: nothing to link.
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Toile()->isEnabled());
    f->Btn_Suite->click();
    // The page without links does not lower the score, and the items below are the two of the
    // first page only.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("2"));
}
