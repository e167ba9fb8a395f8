/*
 * Turns clicks on a picture into coloured regions: the event filter passes each press to godets_,
 * which paints into the picture's own drawing, and the window then repaints, plays a sound and
 * updates the undo button. The pots are buttons made for the page from the colours godets_ lists.
 * Pot 0 is built once and reused, while the others are created on loading and deleted on
 * unloading. DechargeGodets must therefore run before pots are loaded again, since loading appends
 * to the list. The enabled state of Picture1 decides whether clicks count.
 */
#include "exercises/numbers/ExoGodets.h"

#include "core/Accessibilite.h"
#include "core/BoiteImage.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/HabilleFeuille.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"

#include <QApplication>
#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr double kLargeurFenetre = 10185;
constexpr double kLigneBasse = 6960;
// The pots' row: low enough to clear the lower line, high enough to stay whole inside the window.
constexpr double kGauchePots = 2340;
constexpr double kHautPots = 7020;
constexpr double kLargeurPot = 420;
constexpr double kHauteurPot = 435;
// Space kept free between the last pot and the frame's start and check buttons.
constexpr int kEcartBoutons = 8;

// Setting a style sheet replaces the widget's previous one, so pot 0, which stays from page to
// page, takes its new colour with no trace of the last. The colour goes in as "#rrggbb", pure red
// being "#ff0000".
void FixeFond(QWidget* controle, const QColor& couleur)
{
    controle->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(couleur.name()));
}

} // namespace

ExoGodets::ExoGodets(const TraitsType& traits, const PolitiqueGodets& politique, QWidget* parent)
    : ExoCommun(traits, parent)
    , godets_(politique)
{
    // Beside the frame's toolbar, as in the other exercise windows.
    EtiqConsigne = EtiquetteConsigne(this, 1920, 120, 5760, 600);

    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Above the lower line, clear of the frame's buttons.
    PlaceTwips(Etiq_Commentaire, 4800, 6540, 2895, 345);
    StyleCommentaire(Etiq_Commentaire);

    // Painted pixel by pixel: one pixel of its picture a logical pixel, as the package measured it.
    Picture1 = new BoiteImage(this, BoiteImage::Definition::PixelsLogiques);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Read as the drawing it is, its regions as its items (refreshed as it is painted).
    LuParLecteur(Picture1, QAccessible::Canvas);
    Picture1->setAccessibleName(QStringLiteral("Dessin à colorier"));
    Picture1->hide();
    Picture1->setEnabled(false);
    Picture1->installEventFilter(this);
    // godets_ is handed the address of the drawing inside Picture1, so the picture has to be
    // created first and kept for the life of the window.
    godets_.FixeDessin(&Picture1->Dessin(), palette().color(QPalette::Window));

    // Pot 0 is made here and stays until the window goes, which keeps Godet.first() valid in
    // loading and unloading even when no page is shown.
    auto* pot = new QPushButton(this);
    pot->setObjectName(QStringLiteral("Godet"));
    pot->setAccessibleName(QStringLiteral("Godet 1"));
    pot->setToolTip(QStringLiteral("Couleur du pinceau"));
    PlaceTwips(pot, kGauchePots, kHautPots, kLargeurPot, kHauteurPot);
    pot->hide();
    connect(pot, &QPushButton::clicked, this, [this] { Godet_Click(0); });
    Godet << pot;

    CouleurChoisie = new QFrame(this);
    CouleurChoisie->setObjectName(QStringLiteral("CouleurChoisie"));
    // Width and height are equal so that a corner radius of half the width makes a disc. It ends
    // at 1860 + 375 = 2235 twips, 105 before the first pot at 2340.
    PlaceTwips(CouleurChoisie, 1860, kHautPots + 30, 375, 375);
    CouleurChoisie->hide();

    Btn_Défaire = BoutonTag(this, QStringLiteral("Btn_Défaire"), QStringLiteral("Btn_Defaire"),
                            QStringLiteral("Annule tout et affiche l'image de départ"));
    PlaceTwips(Btn_Défaire, 7800, 120, 420, 435);
    Btn_Défaire->setEnabled(false);
    connect(Btn_Défaire, &QPushButton::clicked, this, [this] { Btn_Défaire_Click(); });
}

void ExoGodets::PrépareFormulaire()
{
    Picture1->setCursor(CurseurPerso(QStringLiteral("CURSEURCRAYON")));
}

void ExoGodets::Icones_ActivesType(bool actif)
{
    // With no region painted there is nothing to undo, so the button stays off even when the other
    // icons come on.
    Btn_Défaire->setEnabled(actif && !godets_.Liste_Placés().isEmpty());
}

void ExoGodets::EcranInitialiserType()
{
    EtiqConsigne->clear();
    godets_.Vide();
    DechargeGodets();
    Picture1->resize(1, 1);
    Picture1->Efface();
    Picture1->hide();
    Picture1->setEnabled(false);
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
}

void ExoGodets::MasqueEcran()
{
    // Disabled before processEvents, which delivers waiting clicks: one still queued on the
    // picture would otherwise be painted while the page closes.
    Picture1->setEnabled(false);
    DechargeGodets();
    QApplication::processEvents();
    Picture1->hide();
}

void ExoGodets::MontreConsigne(bool sans)
{
    EtiqConsigne->setText(sans ? QString() : QString(Page().consigne).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont police(Page().police);
    // QFont does not accept a point size of zero or less, so a page with size 0 gets 1 point.
    police.setPointSize(std::max(1, Page().taille));
    police.setBold(Page().gras);
    EtiqConsigne->setFont(police);
}

void ExoGodets::Montre()
{
    // repaint paints at once, where update would wait for the event loop, so a fill is on screen
    // before its sound is played.
    Picture1->repaint();
    QApplication::processEvents();
}

void ExoGodets::RechargeDessin()
{
    AfficheImageDessin(Picture1, Page().image.chemin, static_cast<int>(kLargeurFenetre),
                       static_cast<int>(kLigneBasse));
    // Painted after the image is loaded, as loading afterwards would cover these regions.
    if (!godets_.Liste_PointsInitiaux().isEmpty())
        godets_.ColorierImage(godets_.Liste_PointsInitiaux());
    Picture1->update();
}

// The band's width depends on where the start button stands. With that button at 600 pixels and 15
// twips to a pixel, the band ends at 592 x 15 = 8880 twips and is 6540 wide, enough for 15 pots of
// 420 set edge to edge.
QList<QRectF> ExoGodets::PlacesGodets()
{
    // Fills the colour list whose size is read below, so it has to come first.
    godets_.ChargeGodets();
    // The pots' band on the status row, up to the start and check buttons, which they never cover.
    const QRectF bande(kGauchePots, kHautPots, PixelsVersTwips(Btn_Commencer->x() - kEcartBoutons) - kGauchePots,
                       kHauteurPot);
    return DisposeGodets(static_cast<int>(godets_.Liste_couleurs().size()), bande, QSizeF(kLargeurPot, kHauteurPot));
}

int ExoGodets::ChargeGodetsFenetre()
{
    const QList<QRectF> places = PlacesGodets();
    if (places.isEmpty())
        return -1;
    // PlacesGodets has already loaded the colours; this call is made for the number of regions it
    // returns.
    const int aColorier = godets_.ChargeGodets();
    const QStringList& couleurs = godets_.Liste_couleurs();
    for (int i = 0; i < couleurs.size(); ++i) {
        QPushButton* pot = Godet.first();
        if (i > 0) {
            pot = new QPushButton(this);
            pot->setObjectName(QStringLiteral("Godet"));
            pot->setToolTip(Godet.first()->toolTip());
            // The index is captured by value, so each pot keeps its own number after the loop
            // moves on.
            connect(pot, &QPushButton::clicked, this, [this, i] { Godet_Click(i); });
            Godet << pot;
        }
        PlaceTwips(pot, places[i].x(), places[i].y(), places[i].width(), places[i].height());
        pot->setProperty("Tag", couleurs.at(i));
        const QColor couleur = godets_.Politique().Couleur(couleurs.at(i));
        FixeFond(pot, couleur);
        // A pot is read by its colour when the palette names it, else by its place.
        const QString nom = NomCouleurPalette(couleur);
        pot->setAccessibleName(nom.isEmpty() ? QStringLiteral("Godet %1").arg(i + 1) : nom);
        pot->show();
    }
    // Picks the first colour so that a brush colour is set before the pupil's first click on the
    // drawing.
    Godet_Click(0);
    CouleurChoisie->show();
    return aColorier;
}

void ExoGodets::DechargeGodets()
{
    // Deleting a button also takes it off the window and ends its click connection. Five pots come
    // down to one, and the loop does nothing when pot 0 is alone.
    while (Godet.size() > 1)
        delete Godet.takeLast();
    Godet.first()->hide();
    CouleurChoisie->hide();
}

void ExoGodets::Godet_Click(int index)
{
    // The choice is stored in godets_ first and read back below, so the disc shows what the next
    // fill will use.
    godets_.Godet_Click(index);
    const QColor couleur = godets_.Politique().Couleur(godets_.Choisie());
    // The radius is a whole number of pixels: a disc 25 wide gets 12.
    CouleurChoisie->setStyleSheet(QStringLiteral("background-color: %1; border: 3px solid black; border-radius: %2px;")
                                      .arg(couleur.name())
                                      .arg(CouleurChoisie->width() / 2));
    CouleurChoisie->setProperty("Tag", godets_.Choisie());
}

bool ExoGodets::eventFilter(QObject* objet, QEvent* evenement)
{
    // What the drawing shows is what a reader is told, each time it is painted.
    if (objet == Picture1 && evenement->type() == QEvent::Paint)
        FixeElementsLus(Picture1, godets_.RegionsLues());
    // A filter sees the press before the widget does, and it is the widget that drops mouse input
    // when disabled, so the enabled state has to be tested here. Returning true ends the press;
    // the paint event above goes on to be handled as usual.
    if (objet == Picture1 && evenement->type() == QEvent::MouseButtonPress && Picture1->isEnabled()) {
        const QPointF point = static_cast<QMouseEvent*>(evenement)->position();
        Picture1_MouseDown(point.x(), point.y());
        return true;
    }
    return ExoCommun::eventFilter(objet, evenement);
}

void ExoGodets::Picture1_MouseDown(double x, double y)
{
    if (PageFermee())
        return;
    // A result other than Peint plays another sound and leaves the undo button and the message as
    // they were.
    const ClicColoriage clic = godets_.Picture1_MouseDown(x, y);
    Montre();
    if (clic == ClicColoriage::Peint) {
        Btn_Défaire->setEnabled(true);
        JoueWav(Son(QStringLiteral("pointe")), 1);
        Etiq_Commentaire->hide();
    } else {
        JoueWav(Son(QStringLiteral("possib")), 1);
    }
}

void ExoGodets::Btn_Défaire_Click()
{
    JoueWav(Son(QStringLiteral("annule")), 1);
    AfficheImageDessin(Picture1, Page().image.chemin, static_cast<int>(kLargeurFenetre),
                       static_cast<int>(kLigneBasse));
    // Called once the picture is loaded afresh, so that whatever godets_ paints goes on top of it
    // and is not covered by the load.
    godets_.Btn_Défaire_Click();
    Picture1->update();
    Btn_Défaire->setEnabled(false);
}

QStringList ExoGodets::EtatReponse() const
{
    QStringList etat;
    // The colour is read from the picture itself, not from a record of clicks. Each entry is the
    // region's text, a space and the colour, such as "#ff0000".
    for (const QString& region : godets_.Liste_Points())
        etat.append(region + QLatin1Char(' ') + godets_.PixelDe(region).name());
    return etat;
}
