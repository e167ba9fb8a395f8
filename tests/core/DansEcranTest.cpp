// Windows larger than their screen: they open inside it and their content scrolls, controls
// keeping their places; windows that fit are left alone.
#include "core/DansEcran.h"
#include "core/FenetreFixe.h"
#include "core/Twips.h"

#include "support/Soutien.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The area the screen leaves to windows.
QRect Disponible()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

::testing::AssertionResult SurEcran(const QWidget* fenetre)
{
    const QRect r = fenetre->frameGeometry();
    if (Disponible().contains(r))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "frame at " << r.x() << "," << r.y() << " " << r.width() << " x "
                                         << r.height() << " on a screen of " << Disponible().width() << " x "
                                         << Disponible().height();
}

// A fixed window of that size, a label at its top left and a button at its bottom right.
class FenetreEssai : public FenetreFixe {
public:
    explicit FenetreEssai(QSize taille)
    {
        setObjectName(QStringLiteral("FenetreEssai"));
        FixeTailleFenetre(this, taille);
        haut = new QLabel(QStringLiteral("Haut"), this);
        haut->setGeometry(10, 10, 80, 20);
        loin = new QPushButton(QStringLiteral("Loin"), this);
        loin->setGeometry(taille.width() - 110, taille.height() - 40, 100, 30);
        calque = new CalqueDessin(this, [this](QPainter&) { ++dessins; });
    }

    QLabel* haut;
    QPushButton* loin;
    CalqueDessin* calque;
    int dessins = 0;
    int echaps = 0;

protected:
    void Echap() override { ++echaps; }
};

} // namespace

TEST(DansEcran, ScrollBarsAndTheWindowSizeThatTheScreenHolds)
{
    constexpr int e = 15;
    struct Cas {
        const char* nom;
        QSize contenu, place;
        QSize fenetre;           // TailleDansPlace
        bool horizontale, verticale;  // Barres of the content in that window
    };
    const Cas cas[] = {
        {"fits", {600, 400}, {800, 500}, {600, 400}, false, false},
        {"fits exactly", {800, 500}, {800, 500}, {800, 500}, false, false},
        {"too wide: the bar below takes height", {1000, 300}, {800, 500}, {800, 300 + e}, true, false},
        {"too wide, and too high once the bar is below", {1000, 490}, {800, 500}, {800, 500}, true, true},
        {"too high: the bar at the right takes width", {300, 900}, {800, 500}, {300 + e, 500}, false, true},
        {"too high, and too wide once the bar is at the right", {790, 900}, {800, 500}, {800, 500}, true, true},
        {"too large both ways", {1590, 900}, {853, 533}, {853, 533}, true, true},
    };
    for (const Cas& c : cas) {
        const QSize fenetre = TailleDansPlace(c.contenu, c.place, e);
        EXPECT_EQ(fenetre, c.fenetre) << c.nom;
        const BarresDefilement b = Barres(c.contenu, fenetre, e);
        EXPECT_EQ(b.horizontale, c.horizontale) << c.nom;
        EXPECT_EQ(b.verticale, c.verticale) << c.nom;
        // The view shows the whole content in each direction without a bar.
        if (!b.horizontale) {
            EXPECT_GE(b.vue.width(), c.contenu.width()) << c.nom;
        }
        if (!b.verticale) {
            EXPECT_GE(b.vue.height(), c.contenu.height()) << c.nom;
        }
        EXPECT_EQ(b.vue, fenetre - QSize(b.verticale ? e : 0, b.horizontale ? e : 0)) << c.nom;
    }
}

TEST(DansEcran, ARectangleComesIntoTheAreaMovingAsLittleAsItCan)
{
    const QRect zone(0, 30, 800, 570);
    const std::pair<QRect, QPoint> cas[] = {
        {{100, 100, 200, 100}, {100, 100}},  // inside: stays
        {{700, 550, 200, 100}, {600, 500}},  // off the bottom right
        {{-50, 0, 200, 100}, {0, 30}},       // off the top left (the area starts under a panel)
        {{100, 100, 900, 700}, {0, 30}},     // larger than the area: its top left
    };
    for (const auto& [rectangle, attendu] : cas)
        EXPECT_EQ(DansZone(rectangle, zone), attendu) << rectangle.x() << "," << rectangle.y();
}

TEST(DansEcran, AWindowLargerThanTheScreenScrollsWithItsControlsInPlace)
{
    const QSize naturelle = Disponible().size() + QSize(300, 200);
    FenetreEssai f(naturelle);
    f.loin->setFocus();
    f.show();
    QTest::qWait(10);
    EXPECT_TRUE(SurEcran(&f));

    // The controls stand on a surface of the window's own size, where they were placed.
    QWidget* surface = SurfaceFenetre(&f);
    ASSERT_NE(surface, &f);
    EXPECT_EQ(surface->size(), naturelle);
    EXPECT_TRUE(surface->isAncestorOf(f.loin));
    EXPECT_EQ(f.loin->mapTo(surface, QPoint(0, 0)), QPoint(naturelle.width() - 110, naturelle.height() - 40));
    EXPECT_TRUE(f.haut->isVisible());
    EXPECT_EQ(f.calque->geometry(), surface->rect());
    EXPECT_FALSE(f.calque->isHidden());

    // The focus stayed on the button, which was scrolled into view.
    EXPECT_EQ(QApplication::focusWidget(), f.loin);
    EXPECT_TRUE(f.rect().contains(QRect(f.loin->mapTo(&f, QPoint(0, 0)), f.loin->size())));

    // A control the window adds and shows goes onto the surface, at its place.
    auto* tard = new QLabel(QStringLiteral("Tard"), &f);
    tard->setGeometry(200, 120, 60, 20);
    tard->show();
    EXPECT_EQ(tard->parentWidget(), surface);
    EXPECT_EQ(tard->geometry(), QRect(200, 120, 60, 20));
    EXPECT_TRUE(tard->isVisible());

    // Keys still reach the window.
    QTest::keyClick(f.loin, Qt::Key_Escape);
    EXPECT_EQ(f.echaps, 1);

    // A content that grows grows the surface; the window stays on its screen.
    FixeTailleFenetre(&f, naturelle + QSize(0, 100));
    EXPECT_EQ(surface->size(), naturelle + QSize(0, 100));
    EXPECT_EQ(f.calque->size(), naturelle + QSize(0, 100));
    EXPECT_TRUE(SurEcran(&f));
    const auto* barre = f.findChild<QScrollBar*>(QStringLiteral("DefilementVertical"));
    ASSERT_TRUE(barre);
    EXPECT_TRUE(barre->isVisible());
    EXPECT_EQ(barre->accessibleName(), QStringLiteral("Défilement vertical"));
    EXPECT_EQ(barre->focusPolicy(), Qt::NoFocus);
}

TEST(DansEcran, AWindowThatFitsIsLeftAsItIsAndComesOntoTheScreen)
{
    FenetreEssai f(QSize(300, 200));
    f.show();
    QTest::qWait(10);
    EXPECT_EQ(SurfaceFenetre(&f), &f);
    EXPECT_EQ(f.size(), QSize(300, 200));
    EXPECT_EQ(f.loin->parentWidget(), &f);
    EXPECT_EQ(f.calque->geometry(), f.rect());
    EXPECT_GT(f.dessins, 0);

    // A window placed partly off its screen comes onto it when it shows.
    QWidget hors;
    GardeDansEcran(&hors);
    hors.resize(200, 100);
    hors.move(Disponible().right() - 50, Disponible().bottom() - 20);
    hors.show();
    QTest::qWait(10);
    EXPECT_TRUE(SurEcran(&hors));
}

TEST(DansEcran, AMainWindowAndALaidOutDialogScrollTheirLayouts)
{
    const QSize grand = Disponible().size() + QSize(200, 200);

    QMainWindow principale;
    auto* centre = new QWidget;
    auto* colonne = new QVBoxLayout(centre);
    auto* bouton = new QPushButton(QStringLiteral("Travailler"));
    bouton->setMinimumSize(grand);
    colonne->addWidget(bouton);
    principale.setCentralWidget(centre);
    GardeDansEcran(&principale);
    principale.show();
    QTest::qWait(10);
    EXPECT_TRUE(SurEcran(&principale));
    EXPECT_EQ(SurfaceFenetre(&principale), centre);
    EXPECT_TRUE(principale.centralWidget()->isAncestorOf(centre));
    EXPECT_GE(centre->width(), grand.width());
    EXPECT_TRUE(bouton->isVisible());

    QDialog dialogue;
    auto* disposition = new QVBoxLayout(&dialogue);
    auto* titre = new QLabel(QStringLiteral("Titre"));
    auto* large = new QPushButton(QStringLiteral("Large"));
    large->setMinimumSize(grand);
    disposition->addWidget(titre);
    disposition->addWidget(large, 1);
    dialogue.setFixedSize(dialogue.sizeHint());
    GardeDansEcran(&dialogue);
    dialogue.show();
    QTest::qWait(10);
    EXPECT_TRUE(SurEcran(&dialogue));
    QWidget* surface = SurfaceFenetre(&dialogue);
    ASSERT_NE(surface, &dialogue);
    EXPECT_TRUE(surface->layout());
    EXPECT_EQ(large->parentWidget(), surface);
    EXPECT_TRUE(titre->isVisible());
    EXPECT_TRUE(large->isVisible());
    EXPECT_GE(large->width(), grand.width());
    EXPECT_LT(titre->geometry().bottom(), large->geometry().top());
}
