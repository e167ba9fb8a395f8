/*
 * Checks the general settings window against param.txt in a temporary school folder: what it shows
 * on opening, what Btn_Ok writes, and what a refused or abandoned edit leaves untouched. The
 * palette and password functions behind the window are also called directly. A picked colour is
 * held as text in the shared TexteEchange and previewed at once, but reaches the file only through
 * Btn_Ok. Closing the window empties that string; a test that ends without closing has to clear
 * it, because it is global.
 */
#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Script.h"
#include "shell/ParametresGeneraux.h"
#include "shell/ParametresGenerauxLogique.h"
#include "support/Soutien.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// The window reads param.txt as it is built, so DossierEtablissement has to be set first. Declared
// at the top of a test, this struct is also destroyed last, after the windows that use its folder.
struct Ecole {
    DossierTest d;
    Ecole() { DossierEtablissement = d.chemin(); }
    QString param() const { return d.fichier(QStringLiteral("param.txt")); }
};

// Looks for a QWidget and not a QPushButton, because the palette cells are frames clicked in the
// same way.
void Clique(Parametres_Generaux& f, const QString& nom)
{
    QTest::mouseClick(f.findChild<QWidget*>(nom), Qt::LeftButton);
}

} // namespace

TEST(ParametresGeneraux, ThePalette)
{
    EXPECT_EQ(CouleurCellule(0), QColor(255, 255, 255));
    EXPECT_EQ(CouleurCellule(13), QColor(239, 239, 239));
    EXPECT_EQ(CouleurCellule(26), QColor(223, 223, 223));
    EXPECT_EQ(CouleurCellule(5), QColor(255, 239, 223));
    // Cells are numbered down columns of three, with a step of 360 both ways. Cell 13 is 3 * 4 +
    // 1, so column 4, row 1: x = 360 + 4 * 360 = 1800 and y = 4260 + 360 = 4620. Cell 26 is column
    // 8, row 2, which gives 3240 and 4980.
    EXPECT_EQ(PlaceCellule(0), QPoint(360, 4260));
    EXPECT_EQ(PlaceCellule(13), QPoint(1800, 4620));
    EXPECT_EQ(PlaceCellule(26), QPoint(3240, 4980));
    EXPECT_EQ(EchangeCouleur(QColor(239, 255, 223)), QStringLiteral("[R] 239\r\n[V] 255\r\n[B] 223"));
}

TEST(ParametresGeneraux, WithoutAFileApplyWritesTheNineKeysInOrder)
{
    Ecole e;
    EnregistreurMessages messages;
    Parametres_Generaux f;
    // A missing "[ASTUCE]" means tips on: the box shows it, and applying keeps them on.
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("Coche_Astuce"))->isChecked());
    EXPECT_FALSE(f.findChild<QCheckBox*>(QStringLiteral("Coche_PleinEcran"))->isChecked());
    EXPECT_EQ(f.CelluleMarquee(), -1);
    Clique(f, QStringLiteral("Btn_Ok"));
    // With no colour marked, the three colour keys are still written, but with no value; the tick
    // boxes give 1 or 0.
    EXPECT_EQ(LitOctets(e.param()), QByteArray("[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_CREER_GROUPE]0\r\n"
                                               "[ELV_AUTO_INSCRIPTION]0\r\n[MOP]\r\n[SEPARATEUR]0\r\n[R]\r\n[V]\r\n[B]\r\n"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, T("Modifications enregistrées !"));
}

TEST(ParametresGeneraux, ARefusedPasswordWritesNothing)
{
    Ecole e;
    const QByteArray avant = "[MOP]\r\n[R]255\r\n[V]255\r\n[B]255\r\n";
    e.d.ecrit(QStringLiteral("param.txt"), avant);
    struct Cas { const char* mot; const char* confirmation; const char* message; };
    // The first pair differs only by the case of its last letter, so the comparison must be
    // case-sensitive. The second pair matches, so the refusal has to come from the check for
    // spaces.
    const Cas cas[] = {
        {"secret", "secreT", "La confirmation du mot de passe est différente"},
        {"   ", "   ", "Le mot de passe ne peut pas être fait que d'espaces !"},
    };
    for (const Cas& c : cas) {
        EnregistreurMessages messages;
        Parametres_Generaux f;
        f.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_0"))->setText(T(c.mot));
        f.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_1"))->setText(T(c.confirmation));
        Clique(f, QStringLiteral("Btn_Ok"));
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, T(c.message));
        EXPECT_EQ(messages.messages[0].icone, IconeMessage::Exclamation);
        EXPECT_EQ(LitOctets(e.param()), avant);
    }
    // The boxes keep such characters out; a password that holds one all the same is refused.
    EXPECT_FALSE(RefusMotPasse(T("clé→"), T("clé→")).isEmpty());
    EXPECT_TRUE(RefusMotPasse(T("clé"), T("clé")).isEmpty());
    // An empty result means accepted. An empty password passes even though the confirmation holds
    // x, so a mismatch alone does not count when the first box is empty.
    EXPECT_TRUE(RefusMotPasse(QString(), T("x")).isEmpty());
}

TEST(ParametresGeneraux, APickedColourIsWrittenWithItsSignPlace)
{
    Ecole e;
    e.d.ecrit(QStringLiteral("param.txt"), "[ASTUCE]0\r\n[MOP]\r\n[R]255\r\n[V]255\r\n[B]255\r\n");
    EnregistreurMessages messages;
    Parametres_Generaux f;
    // The stored 255, 255, 255 is the colour of cell 0, so the window finds the mark again from
    // the three values; no cell number is stored.
    EXPECT_EQ(f.CelluleMarquee(), 0);
    EXPECT_FALSE(f.findChild<QCheckBox*>(QStringLiteral("Coche_Astuce"))->isChecked());
    f.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_0"))->setText(QStringLiteral("abc"));
    f.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_1"))->setText(QStringLiteral("abc"));
    Clique(f, QStringLiteral("Palet_13"));
    EXPECT_EQ(f.CelluleMarquee(), 13);
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(239, 239, 239));
    Clique(f, QStringLiteral("Btn_Ok"));
    const QString texte = ChargeFichierTexte(e.param());
    // The scrambled password is taken from the file and put into the expected text, so the layout
    // can be compared without fixing what the scramble looks like.
    const QString mop = LitCle(QStringLiteral("[MOP]"), texte);
    EXPECT_EQ(DecrypteTexte(mop, CleMotsDePasse()), QStringLiteral("abc"));
    // Keys already in the file keep their place and take the new value, while the four missing
    // ones are added at the end. In a file made from nothing, [PLEIN_ECRAN] comes second instead.
    EXPECT_EQ(texte, QStringLiteral("[ASTUCE]0\r\n[MOP]") + mop
                         + QStringLiteral("\r\n[R] 239\r\n[V] 239\r\n[B] 239\r\n[PLEIN_ECRAN]0\r\n[ELV_CREER_GROUPE]0\r\n"
                                          "[ELV_AUTO_INSCRIPTION]0\r\n[SEPARATEUR]0\r\n"));
    EXPECT_FALSE(texte.contains(QStringLiteral("abc")));
}

TEST(ParametresGeneraux, APreviewEndsWithTheWindow)
{
    Ecole e;
    const QByteArray avant = "[R]255\r\n[V]255\r\n[B]255\r\n";
    e.d.ecrit(QStringLiteral("param.txt"), avant);
    TexteEchange = QStringLiteral("00");
    // "croix" is not a button name: it selects the close of the window itself, so both ways out
    // meet the same checks.
    for (const char* fermeture : {"Btn_Fermer", "croix"}) {
        Parametres_Generaux f;
        f.show();
        Clique(f, QStringLiteral("Palet_26"));
        EXPECT_EQ(CouleurFondFeuilles(), QColor(223, 223, 223));
        if (QString::fromLatin1(fermeture) == QStringLiteral("croix"))
            f.close();
        else
            Clique(f, QStringLiteral("Btn_Fermer"));
        EXPECT_TRUE(TexteEchange.isEmpty()) << fermeture;
        // Once the exchange string is empty, the background is the white still stored in
        // param.txt.
        EXPECT_EQ(CouleurFondFeuilles(), QColor(255, 255, 255)) << fermeture;
        EXPECT_EQ(LitOctets(e.param()), avant);
    }
}

TEST(ParametresGeneraux, AColourIsPickedWithTheKeyboardAndPasswordsShowStars)
{
    Ecole e;
    Parametres_Generaux f;
    f.show();
    // Key presses go to the widget that has the focus, which needs an active window, so the test
    // stops here if it does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Tab reaches the palette once, on its first cell; the arrows go down a column and across
    // to the next one; Enter picks the cell, which shows the focus with a thicker frame.
    auto* premiere = f.findChild<QFrame*>(QStringLiteral("Palet_0"));
    ASSERT_TRUE(TabuleJusqua(premiere));
    AppuieTouche(Qt::Key_Down);
    AppuieTouche(Qt::Key_Right);
    // Down goes from cell 0 to cell 1, then Right adds 3, the height of a column, which gives 4.
    auto* cellule = f.findChild<QFrame*>(QStringLiteral("Palet_4"));
    EXPECT_TRUE(cellule->hasFocus());
    EXPECT_EQ(cellule->lineWidth(), 3);
    AppuieTouche(Qt::Key_Return);
    EXPECT_EQ(f.palette().color(QPalette::Window), CouleurCellule(4));
    EXPECT_EQ(f.CelluleMarquee(), 4);
    EXPECT_EQ(TexteEchange, EchangeCouleur(CouleurCellule(4)));

    // A password shows a star for each character.
    auto* motPasse = f.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_0"));
    // The hint comes back as a character code, hence the int. The box is passed along because a
    // style may answer differently for each widget.
    EXPECT_EQ(motPasse->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, motPasse), int('*'));
    // The window has not been closed at this point, so the picked colour is removed by hand before
    // it can tint windows in later tests.
    TexteEchange.clear();
}
