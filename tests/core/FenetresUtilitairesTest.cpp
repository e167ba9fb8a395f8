/*
 * Drives the dialogue, picture and help windows through the same round trip. A Demande function
 * builds a request text, the test stores it in the shared TexteEchange, and the window then reads
 * that global while it is being constructed, so the assignment must come first. Only Dialogue
 * writes an answer back over the request; the picture and help windows leave it as it was. The
 * layout rules are checked apart from the windows, by passing plain measurements to PlaceDialogue,
 * PlaceHorsZone and PlaceDocumentIMG.
 */
#include "core/Aide.h"
#include "core/BoiteImage.h"
#include "core/Curseurs.h"
#include "core/Dialogue.h"
#include "core/DocumentIMG.h"
#include "core/FenetrePrincipale.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "core/Twips.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Gives the tests a temporary folder that serves both as school and as resources folder, holding
// the button pictures the windows load. The sizes matter: the 113-pixel width of the close picture
// returns as 1695 twips in the DocumentIMG test.
class FenetresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierEtablissement = dossier.chemin();
        DossierRessources = dossier.chemin();
        EcritImage(dossier, QStringLiteral("BtnT_Fermer.gif"), QSize(113, 29), Qt::gray);
        oui = EcritImage(dossier, QStringLiteral("BtnT_Oui.gif"), QSize(133, 29), Qt::green);
        non = EcritImage(dossier, QStringLiteral("BtnT_Non.gif"), QSize(133, 29), Qt::red);
    }
    // The right button always gets a picture that exists; callers vary only the left one, and a
    // path to a missing file stands for a dialogue with a single button.
    QString Demande(const QString& texte, const QString& gauche) const
    {
        return DemandeDialogue({.titre = QStringLiteral("Question"), .texte = texte, .boutonGauche = gauche, .boutonDroit = non});
    }
    // Shows the window and presses the keys on the control that has the focus.
    static void Touches(QDialog& fenetre, std::initializer_list<Qt::Key> touches)
    {
        // Keys go to the focused control, which exists only once the window is active, hence the
        // wait. A failed ASSERT leaves this helper only, not the test that called it.
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        // A key may close the window, so visibility is checked before each one; the remaining keys
        // are then dropped instead of being sent to a control that no longer has the focus.
        for (const Qt::Key touche : touches) {
            if (fenetre.isVisible())
                QTest::keyClick(QApplication::focusWidget(), touche);
        }
    }

    DossierTest dossier;
    QString oui, non;
};

} // namespace

TEST_F(FenetresTest, DialogueAnswersByTheButtonPressed)
{
    struct Cas {
        bool gauche;  // the left picture exists
        std::initializer_list<Qt::Key> touches;
        const char* reponse;
    };
    // The right button has the focus at first, so Return alone answers "droit". One Tab moves to
    // the left button and a second comes back. Without a left picture, Tab finds no other button
    // and the answer stays "droit". Escape also counts as the right button.
    const Cas cas[] = {
        {true, {Qt::Key_Escape}, "droit"},
        {true, {Qt::Key_Return}, "droit"},
        {true, {Qt::Key_Tab, Qt::Key_Return}, "gauche"},
        {true, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, "droit"},
        {false, {Qt::Key_Escape}, "droit"},
        {false, {Qt::Key_Tab, Qt::Key_Return}, "droit"},
    };
    for (const Cas& c : cas) {
        // The previous round replaced the request with its answer, so a new one is stored before
        // each window is built.
        TexteEchange = Demande(QStringLiteral("Veux-tu abandonner ?"),
                               c.gauche ? oui : dossier.fichier(QStringLiteral("absent.gif")));
        Dialogue fenetre;
        auto* gauche = fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Gauche"));
        auto* droit = fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Droit"));
        Touches(fenetre, c.touches);
        EXPECT_EQ(TexteEchange, QString::fromLatin1(c.reponse)) << c.gauche << " " << c.touches.size();
        EXPECT_FALSE(fenetre.isVisible());
        // The dialogue is closed by now, so isVisible() would be false for both buttons;
        // isVisibleTo() tells whether the left one would show if its window did.
        EXPECT_EQ(gauche->isVisibleTo(&fenetre), c.gauche);
        // One button is centred; two are centred as a pair.
        const int milieu = fenetre.width() / 2;
        // For two buttons the middle is taken from the left edge of one to the right edge of the
        // other. The tolerance of 1 absorbs the integer divisions and QRect's right(), which is
        // left + width - 1.
        const int centre = c.gauche ? (gauche->geometry().left() + droit->geometry().right()) / 2 : droit->geometry().center().x();
        EXPECT_NEAR(centre, milieu, 1);
    }
}

// Closing from the title bar is not an answer: the caller finds its own request still in
// TexteEchange, neither "gauche" nor "droit", and so can tell the two apart.
TEST_F(FenetresTest, DialogueClosedFromItsTitleBarLeavesTheRequest)
{
    const QString demande = Demande(QStringLiteral("Bravo !"), oui);
    TexteEchange = demande;
    Dialogue fenetre;
    fenetre.show();
    fenetre.close();
    EXPECT_EQ(TexteEchange, demande);
    EXPECT_EQ(fenetre.result(), QDialog::Rejected);
}

TEST_F(FenetresTest, DialogueTakesTheCaptionOfTheWindowThatAsks)
{
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("Lumestra 3"));
    InscritFenetrePrincipale(&principale);
    // A title that already carries the main window's caption is kept whole; one that does not, or
    // an empty one, gives way to that caption.
    const std::pair<const char*, const char*> cas[] = {
        {"Lumestra 3 - Surlignement - Commentaire", "Lumestra 3 - Surlignement - Commentaire"},
        {"Abandon", "Lumestra 3"},
        {"", "Lumestra 3"},
    };
    for (const auto& [titre, legende] : cas) {
        TexteEchange = DemandeDialogue({.titre = T(titre), .texte = QStringLiteral("Bravo !"), .boutonDroit = non});
        Dialogue fenetre;
        EXPECT_EQ(fenetre.windowTitle(), T(legende)) << titre;
    }
    // The registered window is a local of this test, so its pointer is withdrawn before the window
    // is destroyed.
    InscritFenetrePrincipale(nullptr);
}

TEST(PlaceDialogue, LaysTheWindowOutFromTheMessageAndTheLogo)
{
    using Logo = MesuresDialogue::Logo;
    struct Cas {
        MesuresDialogue m;
        double largeur, hauteur, hautTexte, largeurTexte, hautLogo, hautBoutons;
    };
    // Lengths are in twips, 15 to the pixel. The width is the text plus 400, at least 4545: 6000
    // gives 6400. The height is 1300 plus the text: 1300 + 300 = 1600. A logo adds its own height
    // and 300 more, so 1125 gives 1600 + 1125 + 300 = 3025, and the message starts 100 below it:
    // 726 + 1125 + 100 = 1951. A logo wider than the message does not widen the window.
    const Cas cas[] = {
        // One line, no logo: design width, message at 200, buttons 935 above the bottom.
        {{1500, 300, 0, Logo::Aucun, 0, 0, true}, 4545, 1600, 200, 4215, 0, 665},
        {{6000, 300, 0, Logo::Aucun, 0, 0, true}, 6400, 1600, 200, 6000, 0, 665},
        // Wider than 10000: wrapped to 9600, as high as the wrapped text.
        {{15000, 300, 1200, Logo::Aucun, 0, 0, true}, 10000, 2500, 200, 9600, 0, 1565},
        // A logo that cannot be read keeps a room of 1800 at 200.
        {{1500, 300, 0, Logo::Illisible, 0, 0, true}, 4545, 3700, 2100, 4215, 0, 2765},
        // A wide logo (300 x 75 pixels) stands lower; a square one at 120.
        {{1500, 300, 0, Logo::Image, 4500, 1125, true}, 4545, 3025, 1951, 4215, 726, 2090},
        {{1500, 300, 0, Logo::Image, 900, 900, true}, 4545, 2800, 1120, 4215, 120, 1865},
    };
    for (const Cas& c : cas) {
        const PlacementDialogue p = PlaceDialogue(c.m);
        SCOPED_TRACE(c.m.largeurTexte);
        EXPECT_EQ(p.largeur, c.largeur);
        EXPECT_EQ(p.hauteur, c.hauteur);
        EXPECT_EQ(p.texte.top(), c.hautTexte);
        EXPECT_EQ(p.texte.width(), c.largeurTexte);
        EXPECT_EQ(p.logo.top(), c.hautLogo);
        EXPECT_EQ(p.droit.y(), c.hautBoutons);
        EXPECT_EQ(p.enveloppe, c.m.largeurTexte > 10000);
    }
    // Both "|" and "¬" become line breaks, and the text ends with exactly one break here: it is
    // added after "c" but not doubled after "a¬". An empty text still gives one empty line.
    EXPECT_EQ(TexteDialogue(QStringLiteral("a|b¬c")), QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(TexteDialogue(QStringLiteral("a¬")), QStringLiteral("a\n"));
    EXPECT_EQ(TexteDialogue(QString()), QStringLiteral("\n"));
}

// The message is centred on the window if that leaves the zone uncovered. Otherwise it goes 8
// pixels below the zone, then 8 above it, and back to the centre if the screen has room for
// neither.
TEST(PlaceHorsZone, TheMessageStandsBelowTheZoneOrAboveIt)
{
    const QRect ecran(0, 0, 1280, 800);
    const QRect fenetre(290, 150, 700, 500);
    struct Cas {
        const char* nom;
        QSize message;
        QRect zone;
        QPoint attendu;
    };
    // QRect centres round down: x is (290 + 989) / 2 - 150 = 489. Centred, a height of 300 would
    // span 249 to 548 and cover the zone at 280, so the message goes to 280 + 20 + 8 = 308. With
    // the zone at 560 and a height of 500, below would end past 800, so it goes to 560 - 8 - 500 =
    // 52.
    const Cas cas[] = {
        {"centred when it leaves the zone uncovered", {300, 100}, {320, 280, 600, 20}, {489, 349}},
        {"below the zone", {300, 300}, {320, 280, 600, 20}, {489, 308}},
        {"above the zone when the screen has no room below", {300, 500}, {320, 560, 600, 20}, {489, 52}},
        {"centred when neither holds it", {300, 790}, {320, 280, 600, 20}, {489, 4}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PlaceHorsZone(fenetre, c.message, c.zone, ecran), c.attendu) << c.nom;
}

TEST_F(FenetresTest, DialogueShowsEveryLineOfALongMessage)
{
    const QString phrase = QStringLiteral("Il faut lire toute la consigne avant de commencer l'exercice. ");
    // Twelve sentences on one line exceed the 10000 twips at which PlaceDialogue starts wrapping,
    // so the label takes the wrapped width of 9600.
    TexteEchange = Demande(phrase.repeated(12) + QStringLiteral("|Dernière ligne."), oui);
    // The alignment key is appended by hand because DemandeDialogue does not write it. The label
    // is expected to stay centred in spite of it.
    TexteEchange += QStringLiteral("[ALIGNEMENT]gauche\r\n");
    Dialogue fenetre;
    auto* texte = fenetre.findChild<QLabel*>(QStringLiteral("etiq_texte"));
    auto* droit = fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Droit"));
    EXPECT_TRUE(texte->wordWrap());
    EXPECT_EQ(texte->width(), TwipsVersPixels(9600));
    // The label must be at least as high as its wrapped text needs, or the last lines would be cut
    // off; the next checks keep it clear of the buttons and the buttons inside the window.
    EXPECT_GE(texte->height(), texte->heightForWidth(texte->width()));
    EXPECT_LT(texte->geometry().bottom(), droit->y());
    EXPECT_LE(droit->geometry().bottom(), fenetre.height());
    EXPECT_EQ(texte->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(FenetresTest, DocumentImgFitsThePictureAndItsCloseButton)
{
    const QString demande = DemandeDocumentIMG(EcritImage(dossier, QStringLiteral("petite.png"), QSize(30, 30), Qt::blue));
    TexteEchange = demande;
    DocumentIMG fenetre;
    auto* fermer = fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Fermer"));
    // The 30-pixel picture is narrower than the close button, so the button sets the width: 113
    // pixels are 1695 twips, plus 60 on each side.
    EXPECT_EQ(fenetre.width(), TwipsVersPixels(1695 + 120));
    EXPECT_GE(fermer->x(), 0);
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("SupportImage"))->size(), QSize(30, 30));
    Touches(fenetre, {Qt::Key_Escape});
    EXPECT_TRUE(fenetre.isVisible()) << "Esc does nothing";
    Touches(fenetre, {Qt::Key_Return});
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(TexteEchange, demande);

    // A large picture sets the width itself. The button is 1695 x 435 with a margin of 60: x is
    // 6000 - 1695 - 60 = 4245, y is 4500 + 60 = 4560, and the inner height is 4560 + 435 + 60 =
    // 5055. An empty picture size falls back to fixed dimensions.
    const PlacementDocument grande = PlaceDocumentIMG(QSizeF(6000, 4500));
    EXPECT_EQ(grande.interieur, QSizeF(6000, 5055));
    EXPECT_EQ(grande.bouton, QPointF(4245, 4560));
    EXPECT_EQ(PlaceDocumentIMG(QSizeF()).interieur, QSizeF(4020, 3645));
}

TEST_F(FenetresTest, AideDrawsItsRtfFile)
{
    dossier.ecrit(QStringLiteral("aide.rtf"), QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                                                         "\\viewkind4\\pard\\f0\\fs40\\b Lis bien la consigne.\\par\r\n}\r\n"));
    const QString demande = DemandeAide(dossier.fichier(QStringLiteral("aide.rtf")));
    TexteEchange = demande;
    aide fenetre;
    EXPECT_TRUE(fenetre.windowTitle().endsWith(QStringLiteral(" - Aide")));
    const auto* dessin = fenetre.findChild<BoiteImage*>(QStringLiteral("AfficheRTF"));
    // The exact glyphs depend on the fonts installed, so the test counts dark pixels in the top
    // left corner, where the bold 20-point line falls, instead of comparing pictures. The point at
    // (500, 200) lies away from the text and must show the window's own background.
    int sombres = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            sombres += dessin->Pixel(x, y).lightness() < 100;
    EXPECT_GT(sombres, 100);
    EXPECT_EQ(dessin->Pixel(500, 200), fenetre.palette().color(QPalette::Window));
    Touches(fenetre, {Qt::Key_Space});
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(TexteEchange, demande);
}

// Requests are lines of "[KEY]value", so a line break inside a value could start a key of its own.
// In the message, breaks become "¬" and square brackets become parentheses. In a path, which must
// keep its brackets to name the same file, only the breaks change, each character to a space.
TEST(DemandeDialogue, APackageTextCannotSetAnotherKey)
{
    DossierRessources = QStringLiteral("/r/");
    const QString demande = DemandeDialogue({.titre = QStringLiteral("Commentaire"),
                                             .texte = QStringLiteral("Bravo\r\n[CHFICHIER_LOGO]/x.gif|[ALIGNEMENT]Gauche¬fin"),
                                             .logo = QStringLiteral("/p/logo\n[TEXTE]faux.gif"),
                                             .boutonDroit = ImageRessource(QStringLiteral("BtnT_Suite.gif"))});
    // Cleared before DemandeAide is called, which is why the close button's picture below has no
    // folder in front of its name.
    DossierRessources.clear();
    EXPECT_EQ(LitCle(QStringLiteral("[TEXTE]"), demande), QStringLiteral("Bravo¬(CHFICHIER_LOGO)/x.gif|(ALIGNEMENT)Gauche¬fin"));
    EXPECT_EQ(LitCle(QStringLiteral("[ALIGNEMENT]"), demande), QString());
    EXPECT_EQ(LitCle(QStringLiteral("[CHFICHIER_LOGO]"), demande), QStringLiteral("/p/logo [TEXTE]faux.gif"));
    EXPECT_EQ(LitCle(QStringLiteral("[CHFICHIER_IMAGE_BOUTON_GAUCHE]"), demande), QString());
    EXPECT_EQ(LitCle(QStringLiteral("[CHFICHIER_IMAGE_BOUTON_DROIT]"), demande), QStringLiteral("/r/BtnT_Suite.gif"));
    // One line end for each line the request writes itself; breaks that came in with the values
    // would raise the count.
    EXPECT_EQ(demande.count(QStringLiteral("\r\n")), 6);
    // The other requests keep the package's path on its own line, after the close button.
    const QString aide = DemandeAide(QStringLiteral("/p/aide\r\n[CHFICHIER_IMAGE_BOUTON]x.rtf"));
    EXPECT_EQ(LitCle(QStringLiteral("[CHFICHIER_IMAGE_BOUTON]"), aide), QStringLiteral("BtnT_Fermer.gif"));
    EXPECT_EQ(LitCle(QStringLiteral("[CHFICHIER_TEXTE_RTF]"), aide), QStringLiteral("/p/aide  [CHFICHIER_IMAGE_BOUTON]x.rtf"));
    EXPECT_EQ(LitCle(QStringLiteral("[CHFICHIER_IMAGE]"), DemandeDocumentIMG(QStringLiteral("/p/a.png"))), QStringLiteral("/p/a.png"));
}

TEST(CurseurPerso, GivesTheProgramsOwnCursors)
{
    for (const char* nom : {"CURSEURDOIGTPOINTE", "CURSEURSAISIR", "CURSEURCRAYON"}) {
        const QCursor curseur = CurseurPerso(QString::fromLatin1(nom));
        EXPECT_EQ(curseur.shape(), Qt::BitmapCursor) << nom;
        EXPECT_EQ(curseur.pixmap().size(), QSize(32, 32)) << nom;
    }
    // An unknown name gives the ordinary arrow, not an error.
    EXPECT_EQ(CurseurPerso(QStringLiteral("AUTRE")).shape(), Qt::ArrowCursor);
}
