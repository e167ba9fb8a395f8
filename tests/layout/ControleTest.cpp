// The layout check on small windows made by hand: it tells what a person would see cut, covered
// or reached out of order, and keeps quiet about text that shows whole; and what a screen reader
// would hear that hides the page or gives its answer away.
#include "core/DansEcran.h"
#include "support/Disposition.h"

#include "core/Accessibilite.h"
#include "core/BoiteImage.h"
#include "core/RtfRestreint.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Font and size are set by hand, so that whether the text fits depends on the case's numbers and
// not on the desktop's default font.
QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& r, int points, Qt::Alignment alignement)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QStringLiteral("Etiq"));
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(points);
    etiquette->setFont(police);
    etiquette->setAlignment(alignement);
    etiquette->setGeometry(r);
    return etiquette;
}

QPushButton* Bouton(QWidget* parent, const QString& texte, const QRect& r)
{
    auto* bouton = new QPushButton(texte, parent);
    // Buttons share one name, and the faults expected begin with their kind and this name.
    bouton->setObjectName(QStringLiteral("Btn"));
    bouton->setGeometry(r);
    return bouton;
}

// remplit gets an empty window of 300 x 200 and makes its controls as children of it, so they are
// deleted with it.
struct Cas {
    const char* nom;
    std::function<void(QWidget*)> remplit;
    const char* attendu;  // the start of the one fault expected, or nothing
};

// Fills a small window with the case's controls, shows it and checks that the check finds the
// one fault expected, or none.
void Verifie(const Cas& c, const std::function<QStringList(QWidget*)>& controle)
{
    auto fenetre = std::make_unique<QDialog>();
    fenetre->setObjectName(QStringLiteral("Essai"));
    fenetre->setWindowTitle(QStringLiteral("Essai"));
    fenetre->setFixedSize(300, 200);
    c.remplit(fenetre.get());
    // Shown before the check, because Qt counts a child as visible only once its window is shown.
    fenetre->show();
    const QStringList defauts = controle(fenetre.get());
    if (c.attendu) {
        // Exactly one fault: a second one, even a true one, fails the case. The ASSERT also guards
        // defauts[0], and leaves only this function, so the next cases still run.
        ASSERT_EQ(defauts.size(), 1) << c.nom << "\n" << defauts.join(QLatin1Char('\n')).toStdString();
        // Only the start is compared, so a case may leave out the places and sizes that follow in
        // the message.
        EXPECT_TRUE(defauts[0].startsWith(QString::fromUtf8(c.attendu))) << c.nom << ": " << defauts[0].toStdString();
    } else {
        EXPECT_TRUE(defauts.isEmpty()) << c.nom << "\n" << defauts.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

TEST(ControleDisposition, TellsWhatAPersonSeesCutCoveredOrOutOfOrder)
{
    // Digits have nothing below the line they stand on, so 29 pixels can show them whole at 22
    // points, while the tails of "gjpq" are cut in 22 pixels. For the buttons, the first takes
    // columns 10 to 89: a second one starting at 60 shares 30 columns and is a fault, one starting
    // at 89 shares a single column and is let pass.
    const Cas cas[] = {
        {"a word wider than its label", [](QWidget* f) { Etiquette(f, QStringLiteral("Bonjour les amis"), {10, 10, 40, 30}, 12, Qt::AlignLeft); },
         "texte coupé : Etiq"},
        {"digits in a box lower than the font's line, centred", [](QWidget* f) { Etiquette(f, QStringLiteral("0123"), {10, 10, 120, 29}, 22, Qt::AlignRight | Qt::AlignVCenter); },
         nullptr},
        {"letters reaching below the line in the same box", [](QWidget* f) { Etiquette(f, QStringLiteral("gjpq"), {10, 10, 120, 22}, 22, Qt::AlignRight | Qt::AlignVCenter); },
         "texte coupé : Etiq"},
        {"a sign on a low button", [](QWidget* f) { Bouton(f, QStringLiteral("-"), {10, 10, 41, 28})->setFont(QFont(QStringLiteral("Arial"), 22)); },
         nullptr},
        {"two buttons overlapping", [](QWidget* f) { Bouton(f, QStringLiteral("Oui"), {10, 10, 80, 30}); Bouton(f, QStringLiteral("Non"), {60, 10, 80, 30}); },
         "chevauche : Btn"},
        {"two boxes sharing the pixel their rounded edges fall on", [](QWidget* f) { Bouton(f, QStringLiteral("Oui"), {10, 10, 80, 30}); Bouton(f, QStringLiteral("Non"), {89, 10, 80, 30}); },
         nullptr},
        {"a box on one pixel row of a rule", [](QWidget* f) {
             auto* trait = new QFrame(f);
             trait->setObjectName(QStringLiteral("Trait"));
             trait->setFrameShape(QFrame::HLine);
             trait->setGeometry(10, 50, 280, 2);
             // The button takes rows 21 to 50 and the rule rows 50 and 51. One shared row is a
             // fault here, though one shared column is not between two buttons.
             Bouton(f, QStringLiteral("Oui"), {10, 21, 80, 30});
         }, "chevauche : Trait"},
        {"a button out of its window", [](QWidget* f) { Bouton(f, QStringLiteral("Oui"), {250, 10, 80, 30}); },
         "hors fenêtre : Btn"},
        {"a row whose last control stands a pixel higher", [](QWidget* f) {
             // The tops are at 12, 12 and 10, and Tab follows the order of making: A, B,
             // Commencer. The three must be taken as one row; sorted by their tops alone,
             // Commencer would come first and the Tab order would look wrong.
             Bouton(f, QStringLiteral("A"), {10, 12, 40, 30});
             Bouton(f, QStringLiteral("B"), {60, 12, 40, 30});
             Bouton(f, QStringLiteral("Commencer"), {150, 10, 100, 30});
         }, nullptr},
        {"Tab from the lower button to the upper one", [](QWidget* f) {
             auto* haut = Bouton(f, QStringLiteral("Oui"), {10, 10, 80, 30});
             auto* bas = Bouton(f, QStringLiteral("Non"), {10, 60, 80, 30});
             auto* milieu = Bouton(f, QStringLiteral("Peut-être"), {10, 110, 80, 30});
             // Tab then goes from the top at 10 to 110 and back up to 60. That last step is the
             // one fault; the order of making, which these two calls replace, would have been
             // right.
             QWidget::setTabOrder(haut, milieu);
             QWidget::setTabOrder(milieu, bas);
         }, "Tab va de Btn"},
    };
    // Both checks run on each case, so a window made for one of them must have nothing to tell for
    // the other.
    for (const Cas& c : cas)
        Verifie(c, [](QWidget* f) { return DefautsDisposition(f) + DefautsTabulation(f); });
}

namespace {

QLabel* Carte(QWidget* parent, const QString& texte, const QRect& r)
{
    auto* carte = new QLabel(texte, parent);
    carte->setObjectName(QStringLiteral("Carte"));
    // A label lets what is behind it show through unless it fills its background; filled, the
    // upper card really hides the lower one.
    carte->setAutoFillBackground(true);
    carte->setGeometry(r);
    return carte;
}

// A box read by an answer's text, at the start of the first row.
void Reponse(QWidget* parent, const QString& texte)
{
    auto* coche = new QCheckBox(parent);
    coche->setObjectName(QStringLiteral("Coche"));
    // The box has no text of its own, so its answer is heard but not seen on it; a case adds a
    // label beside it when the text must show.
    coche->setAccessibleName(texte);
    coche->setGeometry(10, 10, 30, 30);
}

// A drawing read with its painted items.
void Dessin(QWidget* parent, const QList<ElementLu>& elements)
{
    auto* dessin = new BoiteImage(parent);
    dessin->setObjectName(QStringLiteral("Dessin"));
    dessin->setAccessibleName(QStringLiteral("Dessin à colorier"));
    dessin->setGeometry(10, 10, 200, 100);
    // The items are painted and are not widgets, so a reader knows them by this list of texts and
    // rectangles.
    FixeElementsLus(dessin, elements);
}

QWidget* Boite(QWidget* parent, const QString& nom, const QRect& r)
{
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QStringLiteral("Boite"));
    boite->setAccessibleName(nom);
    boite->setGeometry(r);
    return boite;
}

} // namespace

TEST(ControleNoms, TellsWhatAReaderHearsThatHidesOrGivesAway)
{
    const Cas cas[] = {
        // A pile of labels: the lower one is covered whole.
        {"a pile whose lower label is read", [](QWidget* f) {
             // Same rectangle for both, and the one made last lies on top: "maison" is covered
             // whole but still read.
             Carte(f, QStringLiteral("maison"), {10, 10, 100, 30});
             Carte(f, QStringLiteral("jardin"), {10, 10, 100, 30});
         }, "lu sous Carte"},
        {"a pile that reads its top label only", [](QWidget* f) {
             // A braced list is evaluated from left to right, so "maison" is made first and lies
             // underneath here too.
             CacheRecouverts({Carte(f, QStringLiteral("maison"), {10, 10, 100, 30}),
                              Carte(f, QStringLiteral("jardin"), {10, 10, 100, 30})});
         }, nullptr},
        {"a label hidden from the reader but reached with Tab", [](QWidget* f) {
             QLabel* carte = Carte(f, QStringLiteral("maison"), {10, 10, 100, 30});
             CacheAuLecteur(carte, true);
             // StrongFocus takes in Tab as well as the click, so the keyboard would stop on
             // something the reader does not tell.
             carte->setFocusPolicy(Qt::StrongFocus);
         }, "atteint par Tab sans être lu"},
        // Numbers the program gives.
        {"boxes numbered by a shuffled rank", [](QWidget* f) {
             // From top to bottom the ranks are heard as 2 then 1, which tells the pupil the order
             // before the shuffle.
             Boite(f, QStringLiteral("Paragraphe 2"), {10, 10, 200, 30});
             Boite(f, QStringLiteral("Paragraphe 1"), {10, 60, 200, 30});
         }, "rang lu hors de l'ordre de lecture"},
        {"boxes numbered by their places", [](QWidget* f) {
             // Given out of order on purpose, the box at y 60 first. Numbered by place, they are
             // Case 3, Case 1 and Case 2 in the order of this list; numbered as given, the top row
             // would start at 2.
             NommeSelonPlace({Boite(f, QString(), {10, 60, 200, 30}), Boite(f, QString(), {10, 10, 80, 30}),
                              Boite(f, QString(), {110, 10, 80, 30})},
                             QStringLiteral("Case %1"));
         }, nullptr},
        {"painted items numbered against their places", [](QWidget* f) {
             // Zone 2 stands at y 10, above Zone 1 at y 60. Its rank must be found even though a
             // colour follows it.
             Dessin(f, {{QStringLiteral("Zone 1"), {10, 60, 20, 20}}, {QStringLiteral("Zone 2 : Rouge"), {10, 10, 20, 20}}});
         }, "rang lu hors de l'ordre de lecture : « Zone 2 : Rouge »"},
        {"words of a text that hold numbers", [](QWidget* f) {
             // 12 before 3 goes down, but these are words of the page and not ranks given to
             // controls, so there is nothing to tell.
             Etiquette(f, QStringLiteral("12"), {10, 10, 40, 30}, 10, Qt::AlignLeft);
             Etiquette(f, QStringLiteral("3"), {60, 10, 40, 30}, 10, Qt::AlignLeft);
         }, nullptr},
        // The order children are heard in.
        {"boxes made from the bottom up, in a frame", [](QWidget* f) {
             // Made from the bottom up, yet no fault: a reader hears the children of a plain frame
             // by their places. The group box further down, filled the same way, is heard in the
             // order of making.
             auto* cadre = new QFrame(f);
             cadre->setGeometry(0, 0, 300, 200);
             Boite(cadre, QStringLiteral("Ville"), {10, 110, 200, 30});
             Boite(cadre, QStringLiteral("Prénom"), {110, 60, 80, 30});
             Boite(cadre, QStringLiteral("Nom"), {10, 60, 80, 30});
         }, nullptr},
        {"painted items given from the bottom up", [](QWidget* f) {
             // Vache, at y 60, is given before Poule, at y 10: the order of the list does not
             // matter, since painted items are heard by their places.
             Dessin(f, {{QStringLiteral("Vache"), {10, 60, 20, 20}}, {QStringLiteral("Poule"), {10, 10, 20, 20}}});
         }, nullptr},
        {"a group box that lists its boxes as they were made", [](QWidget* f) {
             auto* groupe = new QGroupBox(QStringLiteral("Adresse"), f);
             groupe->setGeometry(0, 0, 300, 200);
             // Ville, at y 110, is made first and so heard first, where Rue, at y 60, is seen
             // first. Two boxes are out of place but one fault is told, at the first difference.
             Boite(groupe, QStringLiteral("Ville"), {10, 110, 200, 30});
             Boite(groupe, QStringLiteral("Rue"), {10, 60, 200, 30});
         }, "lu hors de l'ordre vu : Boite (10, 110, 200 x 30) lu à la place de Boite (10, 60, 200 x 30) dans QGroupBox"},
        // Drawn text.
        {"a drawn text that a reader finds empty", [](QWidget* f) {
             auto* texte = new BoiteImage(f);
             // Nothing is drawn in it and no text is given to the reader, so the box is there for
             // the eye and empty for the ear.
             texte->setObjectName(QStringLiteral("AfficheRTF"));
             texte->setGeometry(10, 10, 200, 100);
         }, "zone dessinée muette"},
        {"a drawn text read as it is drawn", [](QWidget* f) {
             auto* texte = new BoiteImage(f);
             texte->setObjectName(QStringLiteral("AfficheRTF"));
             texte->setGeometry(10, 10, 200, 100);
             // This call is the only difference from the case above: the text it draws also
             // reaches the reader.
             DessineRTF(*texte, QStringLiteral("{\\rtf1 Lis bien la consigne.\\par}"));
         }, nullptr},
        // A text read once.
        {"an answer read by its box and its label", [](QWidget* f) {
             // The box's accessible name and the label beside it hold the same sentence, so it
             // would be heard once for each.
             Reponse(f, QStringLiteral("Le chat dort."));
             Etiquette(f, QStringLiteral("Le chat dort."), {50, 10, 200, 30}, 10, Qt::AlignLeft);
         }, "« Le chat dort. » lu deux fois"},
        {"an answer read by its box alone", [](QWidget* f) {
             Reponse(f, QStringLiteral("Le chat dort."));
             // Hidden from the reader only: the label still shows, and the sentence is heard from
             // the box.
             CacheAuLecteur(Etiquette(f, QStringLiteral("Le chat dort."), {50, 10, 200, 30}, 10, Qt::AlignLeft), true);
         }, nullptr},
    };
    // The check of names runs alone here, because the piles lay one label over another on purpose.
    for (const Cas& c : cas)
        Verifie(c, DefautsNomsAccessibles);
}

TEST(ControleDisposition, TellsAWindowLargerThanItsScreenAndSeesThroughItsScrolling)
{
    const QRect dispo = QGuiApplication::primaryScreen()->availableGeometry();
    // Taken from the screen the test runs on, so the window is too large whatever that screen is:
    // 200 pixels too wide and 100 too high.
    const QSize grande = dispo.size() + QSize(200, 100);
    for (const bool gardee : {false, true}) {
        QDialog fenetre;
        fenetre.setObjectName(QStringLiteral("Grande"));
        fenetre.setWindowTitle(QStringLiteral("Grande"));
        if (gardee)
            FixeTailleFenetre(&fenetre, grande);
        else
            fenetre.setFixedSize(grande);
        // In the far corner, outside the screen in both directions. With 800 x 600 available the
        // window is 1000 x 700 and the button starts at 910, 660.
        Bouton(&fenetre, QStringLiteral("Loin"), {grande.width() - 90, grande.height() - 40, 80, 30});
        fenetre.show();
        // Kept apart from the other faults: for the window left too large, only what the screen
        // check tells is compared.
        const QStringList ecran = DefautsEcran(&fenetre);
        const QStringList disposition = DefautsDisposition(&fenetre) + DefautsNomsAccessibles(&fenetre);
        if (gardee) {
            // Inside the screen, its button on the surface that scrolls: nothing to tell.
            EXPECT_EQ(ecran, QStringList());
            EXPECT_EQ(disposition, QStringList());
        } else {
            ASSERT_EQ(ecran.size(), 1);
            EXPECT_TRUE(ecran[0].startsWith(QStringLiteral("hors écran : Grande"))) << ecran[0].toStdString();
        }
    }
}
