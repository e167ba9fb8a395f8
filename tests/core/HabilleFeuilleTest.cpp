/*
 * Checks how HabilleFeuille dresses a window: caption from the registered main window, background
 * colour, tints by control name, button pictures by tag, and names for screen readers. The colour
 * is looked up in TexteEchange first, then in the school's param.txt, then a default applies, so
 * both sources must be set before the call. Controls are found by object name and tag, which
 * therefore also have to be in place beforehand.
 */
#include "core/FenetrePrincipale.h"
#include "core/Globals.h"
#include "core/Accessibilite.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Tag.h"
#include "support/Soutien.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Points the school and resources folders at a temporary folder for one test (the test
// program puts them back after each test).
class HabillageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierEtablissement = dossier.chemin();
        DossierRessources = dossier.chemin();
        // A colour left in TexteEchange by an earlier test would win over the school's colour and
        // the default.
        TexteEchange.clear();
    }
    void TearDown() override
    {
        // The registered main window is a local of the test body, so its pointer must not be kept
        // for the next test.
        InscritFenetrePrincipale(nullptr);
    }
    // Replaces the whole of param.txt, so successive cases do not mix their keys.
    void CouleurEcole(const char* cles) { dossier.ecrit(QStringLiteral("param.txt"), QByteArray(cles)); }
    void Image(const QString& nom, const QColor& couleur) { EcritImage(dossier, nom, QSize(20, 10), couleur); }

    DossierTest dossier;
};

// The object name is what HabilleFeuille goes by to choose the look. The parent owns the control,
// so callers do not delete it.
template <typename T>
T* Controle(QWidget* parent, const char* nom)
{
    auto* controle = new T(parent);
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

// Reads the colour from the palette, so the window need not be shown or painted.
QColor Fond(const QWidget* w) { return w->palette().color(QPalette::Window); }

} // namespace

TEST_F(HabillageTest, TintsControlsByTheirNameFromTheDefaultColour)
{
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("Lumestra3 - École des Pins"));
    InscritFenetrePrincipale(&principale);

    QDialog fenetre;
    auto* support = Controle<QFrame>(&fenetre, "Support_Cadre");
    auto* bouton = Controle<QPushButton>(support, "Btn_Valider");
    auto* coche = Controle<QCheckBox>(&fenetre, "Coche_Son");
    auto* option = Controle<QRadioButton>(&fenetre, "Option_A");
    auto* autre = Controle<QPushButton>(&fenetre, "btn_nom");
    HabilleFeuille(&fenetre);

    // The shades are steps from the background (247, 247, 231): buttons 16 darker, frames 8
    // darker, check boxes 8 lighter, option buttons the same. Btn_Valider sits inside the frame,
    // which shows that nested controls are reached too.
    EXPECT_EQ(fenetre.windowTitle(), principale.windowTitle());
    EXPECT_EQ(Fond(&fenetre), QColor(247, 247, 231));
    EXPECT_EQ(bouton->palette().color(QPalette::Button), QColor(231, 231, 215));
    EXPECT_EQ(Fond(support), QColor(239, 239, 223));
    EXPECT_EQ(Fond(coche), QColor(255, 255, 239));
    EXPECT_EQ(Fond(option), QColor(247, 247, 231));
    EXPECT_NE(autre->palette().color(QPalette::Button), QColor(231, 231, 215)) << "letter case counts";
}

TEST_F(HabillageTest, TakesThePreviewColourThenTheSchoolColourThenTheDefault)
{
    struct Cas {
        const char* echange;
        const char* ecole;
        QColor attendu;
    };
    // Black counts as "no colour": a preview of 0, 0, 0 hands over to the school, and a school
    // colour of 0, 0, 0 to the default. The test comes after rounding or on the real values, but
    // 1.6 is enough to count and becomes 2. Components are held within 0 to 255, so 300 gives 255
    // and -5 gives 0.
    const Cas cas[] = {
        {"[R]10\r\n[V]20\r\n[B]30\r\n", "[R]200\r\n[V]200\r\n[B]200\r\n", QColor(10, 20, 30)},
        {"[CHFICHIER_IMAGE]x.gif\r\n", "[R]200\r\n[V]190\r\n[B]180\r\n", QColor(200, 190, 180)},
        {"[R]0\r\n[V]0\r\n[B]0\r\n", "[R]0\r\n[V]0\r\n[B]1.6\r\n", QColor(0, 0, 2)},
        {"", "[R]0\r\n[V]0\r\n[B]0\r\n", QColor(247, 247, 231)},
        {"", "[R]300\r\n[V]-5\r\n[B]255\r\n", QColor(255, 0, 255)},
    };
    for (const Cas& c : cas) {
        TexteEchange = QString::fromLatin1(c.echange);
        CouleurEcole(c.ecole);
        EXPECT_EQ(CouleurFondFeuilles(), c.attendu) << c.echange << " / " << c.ecole;
    }

    // White: check boxes stay white.
    TexteEchange.clear();
    // The check boxes' 8 steps of extra light would give 263, which must be held at 255.
    CouleurEcole("[R]255\r\n[V]255\r\n[B]255\r\n");
    QDialog fenetre;
    auto* coche = Controle<QCheckBox>(&fenetre, "Coche_Son");
    HabilleFeuille(&fenetre);
    EXPECT_EQ(Fond(coche), QColor(255, 255, 255));
}

TEST_F(HabillageTest, ButtonsShowThePictureOfTheirTag)
{
    Image(QStringLiteral("B_Quitter.gif"), Qt::red);
    Image(QStringLiteral("Autre.gif"), Qt::red);
    // This shared grey picture is present on purpose: the checks below prove that disabled buttons
    // do not use it.
    Image(QStringLiteral("B_Desactive.gif"), Qt::gray);

    QDialog fenetre;
    auto* quitter = Controle<QPushButton>(&fenetre, "Btn_Quitter");
    quitter->setText(QStringLiteral("&Quitter"));
    FixeTag(quitter, QStringLiteral("B_Quitter"));
    auto* absent = Controle<QPushButton>(&fenetre, "Btn_Liste");
    absent->setText(QStringLiteral("Liste"));
    FixeTag(absent, QStringLiteral("Btn_Liste"));
    auto* sansPrefixe = Controle<QPushButton>(&fenetre, "Btn_Autre");
    // A picture with this name exists, but the tag lacks the "B_" prefix, so the button must stay
    // without an icon.
    FixeTag(sansPrefixe, QStringLiteral("Autre"));
    Image(QStringLiteral("B_FlecheDroite.gif"), Qt::blue);
    auto* fleche = Controle<QPushButton>(&fenetre, "Btn_Suivante");
    FixeTag(fleche, QStringLiteral("B_FlecheDroite"));
    HabilleFeuille(&fenetre);

    ASSERT_FALSE(quitter->icon().isNull());
    EXPECT_EQ(quitter->iconSize(), QSize(20, 10));
    EXPECT_EQ(quitter->icon().pixmap(QSize(20, 10)).toImage().pixelColor(5, 5), QColor(Qt::red));
    // Disabled, each button shows its own picture greyed, never the one grey face for all.
    const QImage quitterGrise = quitter->icon().pixmap(QSize(20, 10), QIcon::Disabled).toImage();
    const QImage flecheGrisee = fleche->icon().pixmap(QSize(20, 10), QIcon::Disabled).toImage();
    EXPECT_EQ(quitterGrise.size(), QSize(20, 10));
    const QColor gris = quitterGrise.pixelColor(5, 5);
    EXPECT_TRUE(gris.red() == gris.green() && gris.green() == gris.blue()) << gris.name().toStdString();
    // Red and blue pictures must give two different greys, and neither may be that of
    // B_Desactive.gif.
    EXPECT_NE(gris, QColor(Qt::gray));
    EXPECT_NE(flecheGrisee.pixelColor(5, 5), gris);
    // The greyed form keeps the picture's transparency and the order of its shades.
    QImage forme(3, 1, QImage::Format_ARGB32);
    forme.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    forme.setPixelColor(1, 0, QColor(20, 40, 200));
    forme.setPixelColor(2, 0, QColor(255, 255, 255));
    const QImage grise = ImageGrisee(forme);
    EXPECT_EQ(grise.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(grise.pixelColor(1, 0).alpha(), 255);
    EXPECT_LT(grise.pixelColor(1, 0).value(), grise.pixelColor(2, 0).value());
    // The picture replaces the caption, so the caption moves to the accessible name without its
    // "&". Emptying a button's text in Qt also drops the shortcut made from it, so Alt+Q has to be
    // set again.
    EXPECT_EQ(quitter->text(), QString());
    EXPECT_EQ(quitter->accessibleName(), QStringLiteral("Quitter"));
    EXPECT_EQ(quitter->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Q));

    // With no picture to show, the caption must stay, or the button would be blank.
    EXPECT_TRUE(absent->icon().isNull());
    EXPECT_EQ(absent->text(), QStringLiteral("Liste"));
    EXPECT_TRUE(sansPrefixe->icon().isNull());
}

// Both -1 and 1 keep the window on top and 0 releases it. Qt hides a window when its flags change,
// so PremierPlan has to show it again; the visibility checks would catch a missing show.
TEST(PremierPlan, KeepsTheWindowAboveOthersOrReleasesIt)
{
    QWidget fenetre;
    PremierPlan(&fenetre, -1);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowStaysOnTopHint);
    PremierPlan(&fenetre, 1);
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowStaysOnTopHint);
    PremierPlan(&fenetre, 0);
    EXPECT_FALSE(fenetre.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(fenetre.isVisible());
}

TEST_F(HabillageTest, ANamedListIsReadByItsNameWithTheEntryItShowsAndItsEntries)
{
    // The toolkit alone reads a list box by the entry it shows and forgets its name.
    struct Cas {
        const char* nom;
        bool parEtiquette;  // named after its label (NommePar), else given its name before the look
        bool modifiable;
    };
    const Cas cas[] = {
        {"named, then the look", false, false},
        {"named by its label", true, false},
        {"a list one can type in, named", false, true},
    };
    const QStringList entrees = {QStringLiteral("tabulation"), QStringLiteral("virgule"), QStringLiteral("pipe")};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QDialog fenetre;
        auto* etiquette = new QLabel(QStringLiteral("Séparateur CSV :"), &fenetre);
        auto* liste = Controle<QComboBox>(&fenetre, "Liste_separateurs");
        liste->setEditable(c.modifiable);
        liste->addItems(entrees);
        liste->setCurrentIndex(1);
        // Both ways of naming come before HabilleFeuille and must give the same result: the
        // label's " :" is left out of the name, so "Séparateur CSV :" is read as "Séparateur CSV".
        if (c.parEtiquette)
            NommePar(liste, etiquette);
        else
            liste->setAccessibleName(QStringLiteral("Séparateur CSV"));
        HabilleFeuille(&fenetre);
        fenetre.show();

        QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(liste);
        ASSERT_NE(lue, nullptr);
        EXPECT_EQ(lue->role(), QAccessible::ComboBox);
        EXPECT_EQ(lue->text(QAccessible::Name), QStringLiteral("Séparateur CSV"));
        EXPECT_EQ(lue->text(QAccessible::Value), QStringLiteral("virgule"));
        // The list box has one child, the list of its entries. Parent and index must agree in both
        // directions, since a screen reader walks the tree both ways.
        ASSERT_EQ(lue->childCount(), 1);
        QAccessibleInterface* vue = lue->child(0);
        ASSERT_NE(vue, nullptr);
        EXPECT_EQ(vue->parent(), lue);
        EXPECT_EQ(lue->indexOfChild(vue), 0);
        QStringList lues;
        for (int i = 0; i < vue->childCount(); ++i)
            lues.append(vue->child(i)->text(QAccessible::Name));
        EXPECT_EQ(lues, entrees);
        // Another entry shown: another value, the same name.
        liste->setCurrentIndex(2);
        // The interface obtained earlier is asked again, so the value must be read from the
        // control at each call and not kept from the first one.
        EXPECT_EQ(lue->text(QAccessible::Value), QStringLiteral("pipe"));
        EXPECT_EQ(lue->text(QAccessible::Name), QStringLiteral("Séparateur CSV"));
    }
}
