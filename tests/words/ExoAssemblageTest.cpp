#include "MotsEssai.h"

#include "exercises/frame/Glisseur.h"
#include "exercises/words/ExoAssemblage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class Assemblage : public ExoAssemblage {
public:
    using ExoAssemblage::ExoAssemblage;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;

    QLabel* Piece(const QString& texte, int rang = 0) const
    {
        for (int i = 0; i < Plateau().pieces.size(); ++i)
            if (Plateau().pieces[i].texte == texte && rang-- == 0)
                return Etiq_AGlisser[i];
        return nullptr;
    }
    void Glisse(QLabel* piece, QPoint fenetre) { GlisseSouris(piece, fenetre); }
    // A point of the destination, x pixels from its left, that no piece covers.
    QPoint Sur(int destination, int x = 4) const
    {
        const QLabel* d = Etiq_Destination[destination];
        return d->mapTo(this, QPoint(x, d->height() - 2));
    }
    QPoint Fond() const { return {width() - 30, Line1->y() - 20}; }
};

QString Mots(const char* type, const QStringList& mots, const char* autres = "")
{
    return EcranAssemblage(type, mots, autres);
}

class AssemblageTest : public MotsTest {
protected:
    std::unique_ptr<Assemblage> Lance(const QStringList& pages)
    {
        SonsRetour();
        auto f = MotsTest::Lance<Assemblage>(DescriptionMots(pages, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
        f->show();
        return f;
    }
};

} // namespace

TEST_F(AssemblageTest, DropsFollowTheRulesOfThePageType)
{
    auto f = Lance({Mots("A", {"un", "deux"}), Mots("B", {"pa/pin"})});
    QLabel* un = f->Piece(T("un"));
    QLabel* deux = f->Piece(T("deux"));
    const QPoint maison = un->pos();

    // Type A: a piece is centred on a free destination; a covered one refuses the next piece.
    f->Glisse(un, f->Sur(0));
    EXPECT_NE(un->pos(), maison);
    EXPECT_EQ(un->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(SonsJoues(moteur, T("accroc")), 1);
    const QPoint avant = deux->pos();
    f->Glisse(deux, f->Sur(0));
    EXPECT_EQ(deux->pos(), avant);
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));

    // The background sends a piece home with its border, and "annule".
    f->Glisse(un, f->Fond());
    EXPECT_EQ(un->pos(), maison);
    EXPECT_EQ(un->frameShape(), QFrame::Box);
    EXPECT_EQ(SonsJoues(moteur, T("annule")), 1);

    // Filled: checked once right, the destinations close and refuse drops.
    f->Glisse(un, f->Sur(1));
    f->Glisse(deux, f->Sur(0));
    ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 2 à trouver"));
    EXPECT_EQ(f->Compte().ErreursPage, 2);
    f->Glisse(un, f->Sur(0));
    f->Glisse(deux, f->Sur(1));
    f->Btn_Vérifier->click();
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Etiq_Destination[0]->text(), T("un"));
    const QPoint ferme = deux->pos();
    f->Glisse(deux, f->Sur(0));
    EXPECT_EQ(deux->pos(), ferme);

    // Type B: a piece dropped near the right edge is kept inside the destination.
    f->Btn_Suite->click();
    QLabel* pin = f->Piece(T("pin"));
    f->Glisse(pin, f->Sur(0, f->Etiq_Destination[0]->width() - 2));
    EXPECT_EQ(pin->geometry().right(), f->Etiq_Destination[0]->geometry().right());
}

TEST_F(AssemblageTest, ChecksAndGiveUpScoreThePage)
{
    // Type B, pin then pa on pa/pin: "pinpa", one error, lined up 50 twips apart.
    auto f = Lance({Mots("B", {"pa/pin"})});
    QLabel* pa = f->Piece(T("pa"));
    QLabel* pin = f->Piece(T("pin"));
    f->Glisse(pin, f->Sur(0));
    f->Glisse(pa, f->Sur(0, f->Etiq_Destination[0]->width() - 2));
    EXPECT_EQ(f->Plateau().Fn_RendsMot(0), T("pinpa"));
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    EXPECT_EQ(SonsJoues(moteur, T("echec")), 1);
    EXPECT_EQ(f->Plateau().destinations[0].fond, FondDestination::Sombre16);
    EXPECT_EQ(f->Plateau().pieces[1].place.left(), f->Plateau().destinations[0].place.left() + 50);

    // Four words and an intruder, one error over two checks: 75.
    auto g = Lance({Mots("A", {"un", "deux", "trois", "quatre"},
                         "<Texte.Intrus>cinq</Texte.Intrus><Flag.IntrusM>1</Flag.IntrusM>")});
    const QStringList mots{"un", "deux", "trois", "cinq"};
    for (int d = 0; d < 4; ++d)
        g->Glisse(g->Piece(mots[d]), g->Sur(d));
    g->Btn_Vérifier->click();
    EXPECT_EQ(g->Compte().TrouvesPage, 3);
    EXPECT_EQ(g->Etiq_Commentaire->text(), T("Il en reste 1 à trouver"));
    g->Glisse(g->Piece(T("quatre")), g->Sur(3));
    g->Btn_Vérifier->click();
    EXPECT_EQ(g->Deroulement().SommeScores, 75);
    EXPECT_EQ(g->Deroulement().NbItems, 0);
    EXPECT_TRUE(g->Deroulement().RapportExercice.endsWith(T("A trouver : 4 - Trouvés : 4 - Erreurs : 1\\par \r\n")));

    // Given up with 3 right, 1 not placed and 1 earlier error: 50, the give-up line first.
    auto h = Lance({Mots("A", {"un", "deux", "trois", "quatre"},
                         "<Texte.Intrus>cinq</Texte.Intrus><Flag.IntrusM>1</Flag.IntrusM>")});
    for (int d = 0; d < 4; ++d)
        h->Glisse(h->Piece(mots[d]), h->Sur(d));
    h->Btn_Vérifier->click();
    EXPECT_EQ(h->Compte().ErreursPage, 1);
    RepondDialogue("Btn_Gauche");
    h->Btn_Passer->click();
    EXPECT_EQ(h->Compte().TrouvesPage, 3);
    EXPECT_EQ(h->Compte().ErreursPage, 2);
    EXPECT_EQ(h->Deroulement().SommeScores, 50);
    EXPECT_TRUE(h->Deroulement().RapportExercice.endsWith(LigneAbandon() + T("A trouver : 4 - Trouvés : 3 - Erreurs : 2\\par \r\n")));
    EXPECT_TRUE(h->Btn_Suite->isVisibleTo(h.get()));
    EXPECT_FALSE(h->Etiq_AGlisser[0]->isVisibleTo(h.get()));
}

TEST_F(AssemblageTest, AClickQueuedWhileTheSuccessSoundPlaysJudgesThePageOnce)
{
    auto f = Lance({Mots("A", {"un"})});
    f->Glisse(f->Piece(T("un")), f->Sur(0));
    EXPECT_TRUE(CliqueEncorePendantLeSon(f->Btn_Vérifier));
    EXPECT_EQ(f->Deroulement().NbJustes, 1);
    EXPECT_EQ(f->Deroulement().RapportExercice.count(T("A trouver")), 1);
}

TEST_F(AssemblageTest, ShowFirstAndTheRestartBuildThePageAgain)
{
    auto f = Lance({Mots("B", {"pa/pin", "lit/"}, "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>")});
    EXPECT_EQ(f->Etiq_Destination[0]->text(), T("papin"));
    EXPECT_EQ(f->Plateau().destinations[1].fond, FondDestination::Solution);
    EXPECT_FALSE(f->Etiq_AGlisser[0]->isVisibleTo(f.get()));
    auto* commencer = f->findChild<QPushButton*>(T("Btn_Commencer"));
    commencer->click();
    EXPECT_EQ(f->Etiq_Destination[0]->text(), QString());
    EXPECT_TRUE(f->Etiq_AGlisser[0]->isVisibleTo(f.get()));
    f->Glisse(f->Piece(T("lit")), f->Sur(1));

    auto* recommencer = f->findChild<QPushButton*>(T("Btn_Recommencer"));
    ASSERT_TRUE(recommencer->isEnabled());
    recommencer->click();
    EXPECT_EQ(f->Etiq_AGlisser.size(), 3);
    EXPECT_EQ(f->Plateau().DernierePiece(), 2);
    EXPECT_EQ(f->Plateau().pieces[2].place.topLeft(), f->Plateau().pieces[2].maison);
    EXPECT_TRUE(commencer->isVisibleTo(f.get()));
    EXPECT_EQ(f->Deroulement().NbItems, 0);
}

TEST_F(AssemblageTest, ThePiecesAreDraggedByTheKeysToo)
{
    auto f = Lance({Mots("A", {"un", "deux"})});
    QLabel* un = f->Piece(T("un"));
    QLabel* deux = f->Piece(T("deux"));
    const QPoint maison = un->pos();
    // The place below the piece.
    QLabel* dessous = nullptr;
    for (QLabel* d : std::as_const(f->Etiq_Destination))
        if (d->y() > un->y() && (!dessous || d->y() < dessous->y()))
            dessous = d;
    ASSERT_TRUE(dessous);

    // Space takes the piece, Down brings it onto the place below, Space drops it there: centred,
    // as by the mouse.
    un->setFocus();
    QTest::keyClick(un, Qt::Key_Space);
    EXPECT_TRUE(f->ExoAssemblage::Glisse()->EnCours());
    QTest::keyClick(un, Qt::Key_Down);
    QTest::keyClick(un, Qt::Key_Space);
    EXPECT_FALSE(f->ExoAssemblage::Glisse()->EnCours());
    EXPECT_NE(un->pos(), maison);
    EXPECT_EQ(un->geometry().center(), dessous->geometry().center());
    EXPECT_EQ(SonsJoues(moteur, T("accroc")), 1);

    // Esc puts a piece down where it was taken, and the window stays open.
    const QPoint avant = deux->pos();
    deux->setFocus();
    QTest::keyClick(deux, Qt::Key_Space);
    QTest::keyClick(deux, Qt::Key_Down);
    QTest::keyClick(deux, Qt::Key_Down);
    QTest::keyClick(deux, Qt::Key_Escape);
    EXPECT_FALSE(f->ExoAssemblage::Glisse()->EnCours());
    EXPECT_EQ(deux->pos(), avant);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Compte().ErreursPage, 0);
    // So does Tab, which goes on to the next control.
    QTest::keyClick(deux, Qt::Key_Space);
    QTest::keyClick(deux, Qt::Key_Down);
    QTest::keyClick(deux, Qt::Key_Tab);
    EXPECT_FALSE(f->ExoAssemblage::Glisse()->EnCours());
    EXPECT_EQ(deux->pos(), avant);

    // Type B: the second piece comes to the first free place, after the first one.
    f = Lance({Mots("B", {"pa/pin"})});
    QLabel* pa = f->Piece(T("pa"));
    QLabel* pin = f->Piece(T("pin"));
    ASSERT_TRUE(pa && pin);
    for (QLabel* piece : {pa, pin}) {
        piece->setFocus();
        QTest::keyClick(piece, Qt::Key_Space);
        QTest::keyClick(piece, Qt::Key_Down);
        QTest::keyClick(piece, Qt::Key_Space);
    }
    EXPECT_EQ(pa->x(), f->Etiq_Destination[0]->x());
    EXPECT_GT(pin->x(), pa->geometry().right() - 2);
    EXPECT_EQ(pin->y(), pa->y());
}
