#include "MotsEssai.h"

#include "exercises/words/ClavierLettres.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A dialog that embeds the expression member, as the expression window will: its own check
// button, its own abandon rule, and its key filter feeding the keyboard.
class DialogueExpression : public QDialog {
public:
    DialogueExpression()
    {
        resize(700, 500);
        Btn_Vérifier = new QPushButton(QStringLiteral("Vérifier"), this);
        Btn_Vérifier->hide();
        HotesClavier hotes;
        hotes.saisiePermise = [this] { return saisie; };
        hotes.montreVerifier = [this](bool visible) { Btn_Vérifier->setVisible(visible); };
        hotes.echap = [this] { ++echaps; };
        hotes.apresDefaire = [this] { ++defaits; };
        clavier = new ClavierLettres(this, MembreClavier::Expression, PlaceClavier{}, std::move(hotes));
        qApp->installEventFilter(this);
    }
    ~DialogueExpression() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* w = qobject_cast<QWidget*>(objet);
        if (evenement->type() == QEvent::KeyPress && w && w->window() == this && w == (focusWidget() ? focusWidget() : this))
            return clavier->Touche(static_cast<QKeyEvent*>(evenement));
        return false;
    }

    ClavierLettres* clavier;
    QPushButton* Btn_Vérifier;
    bool saisie = true;
    int echaps = 0;
    int defaits = 0;
};

} // namespace

TEST(ClavierLettres, ADialogEmbedsTheExpressionMemberAndFeedsItKeys)
{
    DialogueExpression d;
    d.clavier->PrépareClavier(QStringLiteral("3+{4}=7|7=3+4"), QStringLiteral("8"));
    d.clavier->Commence();
    d.clavier->ActiveSaisie(true);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ClavierLettres& c = *d.clavier;
    // Keys reach the focused control, as typing does.
    const auto cible = [&d] { return d.focusWidget() ? d.focusWidget() : static_cast<QWidget*>(&d); };
    EXPECT_EQ(c.NombreLettres(), 5);
    EXPECT_EQ(c.Lettre(0)->text(), QStringLiteral("_"));
    EXPECT_EQ(c.Lettre(2)->text(), QStringLiteral("4"));
    EXPECT_TRUE(c.Btn_Défaire->isVisible());
    EXPECT_FALSE(c.Btn_Défaire->isEnabled());

    // Typed keys fill the slots; the given slot is skipped; the check shows once full.
    QTest::keyClicks(cible(), QStringLiteral("3+"));
    EXPECT_EQ(c.Lettre(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(c.LettreCourante(), 3);
    EXPECT_TRUE(c.Btn_Défaire->isEnabled());
    EXPECT_FALSE(d.Btn_Vérifier->isVisible());
    // Backspace goes back, Delete forwards.
    QTest::keyClick(cible(), Qt::Key_Backspace);
    EXPECT_EQ(c.LettreCourante(), 1);
    QTest::keyClick(cible(), Qt::Key_Delete);
    EXPECT_EQ(c.LettreCourante(), 3);
    QTest::keyClicks(cible(), QStringLiteral("=7"));
    EXPECT_TRUE(d.Btn_Vérifier->isVisible());
    // A character that is no key goes on to the focused control.
    QTest::keyClick(cible(), Qt::Key_X);
    EXPECT_EQ(c.Lettre(4)->text(), QStringLiteral("7"));

    // Undo empties every slot to find and hides the check again.
    c.Btn_Défaire->click();
    EXPECT_EQ(c.Lettre(0)->text(), QStringLiteral("_"));
    EXPECT_EQ(c.LettreCourante(), 0);
    EXPECT_EQ(d.defaits, 1);
    EXPECT_FALSE(c.Btn_Défaire->isEnabled());
    EXPECT_FALSE(d.Btn_Vérifier->isVisible());

    // Esc is the host's; while input is not allowed, typing does nothing.
    QTest::keyClick(cible(), Qt::Key_Escape);
    EXPECT_EQ(d.echaps, 1);
    d.saisie = false;
    QTest::keyClicks(cible(), QStringLiteral("3"));
    EXPECT_EQ(c.Lettre(0)->text(), QStringLiteral("_"));
}

TEST(ClavierLettres, UpperCaseKeysTakeOnlyShiftedLettersAndTheSlotsFollowTheLowerCaseRule)
{
    QDialog d;
    d.resize(700, 500);
    HotesClavier hotes;
    hotes.saisiePermise = [] { return true; };
    ClavierLettres c(&d, MembreClavier::DicteeMots, PlaceClavier{}, std::move(hotes));
    c.Modele().options.majuscules = true;
    c.Modele().options.minuscules = true;
    c.PrépareClavier(QStringLiteral("Ma"), QString());
    c.Commence();
    c.ActiveSaisie(true);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QKeyEvent minuscule(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    EXPECT_FALSE(c.Touche(&minuscule));
    EXPECT_EQ(c.Lettre(0)->text(), QStringLiteral("_"));
    QKeyEvent majuscule(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier, QStringLiteral("M"));
    EXPECT_TRUE(c.Touche(&majuscule));
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    EXPECT_TRUE(c.Touche(&a));
    EXPECT_EQ(c.Lettre(0)->text(), QStringLiteral("M"));
    EXPECT_EQ(c.Lettre(1)->text(), QStringLiteral("a"));

    // A click on a slot moves the cursor there.
    QTest::mouseClick(c.Lettre(0), Qt::LeftButton);
    EXPECT_EQ(c.LettreCourante(), 0);
}
