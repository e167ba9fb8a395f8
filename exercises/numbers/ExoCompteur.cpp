/*
 * Shows a number as a counter that the pupil sets, with optional wheels, neighbouring numbers,
 * words and blocks. The scroll bar Défilement holds the single state: its value is the maximum
 * less the number, so that moving up counts up, and Nombre() turns it back. Wheels, restart and
 * answer all write to the scroll bar, whose valueChanged signal leads to Défilement_Change, where
 * the views are redrawn. AfficheEcranType sets the range and start with signals blocked, then
 * calls that redraw itself. The judging methods read the number through Nombre().
 */
#include "exercises/numbers/ExoCompteur.h"

#include "core/Clavier.h"
#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Nombres.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/numbers/Compteur.h"
#include "exercises/numbers/ImagesCompteur.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// The window's design, in twips.
constexpr double kYRangs = 840;
constexpr double kYRoues = 1140;
constexpr double kHauteurRoue = 2400;
constexpr double kYLine2 = 3600;
constexpr double kYSuivants = 3720;
// Goes index by index with kLargeurSuivants: the first box starts at 1860, is 1095 wide and ends
// at 2955, which leaves 225 before the second at 3180.
constexpr double kGaucheSuivants[5] = {1860, 3180, 4500, 5820, 7260};
constexpr double kLargeurSuivants[5] = {1095, 1095, 1215, 1215, 1095};
constexpr double kHauteurSuivant = 435;
constexpr double kYFleche = 3960;
constexpr double kQueueFleche = 1680;
constexpr double kTeteFleche = 9060;
constexpr double kGaucheBlocs = 180;
constexpr double kLargeurBlocs = 9735;
constexpr double kHauteurBlocs = 2115;
constexpr double kYLigneConsigne = 720;

// The label takes the size of its image but no place. Hundreds and tens are placed once in the
// constructor, the unit cubes at each redraw by Place_unités.
QLabel* Bloc(QWidget* parent, const QString& nom, const QImage& image)
{
    QLabel* bloc = EtiquetteNommee(parent, nom);
    bloc->setPixmap(QPixmap::fromImage(image));
    bloc->resize(image.size());
    return bloc;
}

void PlaceBloc(QWidget* bloc, QPointF place)
{
    bloc->move(TwipsVersPixels(place.x()), TwipsVersPixels(place.y()));
}

// The arrow under the neighbours: a thick line, its head on the right, two dashes at its tail.
class FlecheSuivants : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double milieu = height() / 2.0;
        const double tete = width() - 2;
        // Flat caps keep the dashes apart. Caps that stick out by half the 3-pixel pen would close
        // the 2-pixel gap between 6 and 8.
        p.setPen(QPen(QColor(128, 64, 0), 5, Qt::SolidLine, Qt::FlatCap));
        // The line ends 12 pixels before the tip while the head starts 16 before it, so the two
        // overlap and no gap shows at the joint.
        p.drawLine(QPointF(14, milieu), QPointF(tete - 12, milieu));
        p.setPen(QPen(QColor(128, 64, 0), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(2, milieu), QPointF(6, milieu));
        p.drawLine(QPointF(8, milieu), QPointF(11, milieu));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(128, 64, 0));
        const QPointF pointe[3] = {{tete, milieu}, {tete - 16, milieu - 8}, {tete - 16, milieu + 8}};
        p.drawPolygon(pointe, 3);
    }
};

// A wheel of the counter: it takes the focus, and the up and down arrows turn it, moving the
// counter by the wheel's place value.
class RoueTournante : public QLabel {
public:
    // The wheel knows nothing of its place value: it reports a direction, and the function given
    // by the window turns that into a step.
    RoueTournante(QWidget* parent, std::function<void(int sens)> tourne) : QLabel(parent), tourne_(std::move(tourne))
    {
        setObjectName(QStringLiteral("Roue"));
        setFocusPolicy(Qt::StrongFocus);
        DonneFlechesPropres(this);
        hide();
    }

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        if (evenement->key() == Qt::Key_Up || evenement->key() == Qt::Key_Down) {
            tourne_(evenement->key() == Qt::Key_Up ? 1 : -1);
            return;
        }
        // Other keys keep their usual handling, so that moving the focus still works from a wheel.
        QLabel::keyPressEvent(evenement);
    }
    void paintEvent(QPaintEvent* evenement) override
    {
        // The digit is painted first, then the dotted frame over it; otherwise the image would
        // cover the frame.
        QLabel::paintEvent(evenement);
        if (!hasFocus())
            return;
        QPainter peintre(this);
        peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // drawRect covers one pixel more than the width and height it is given, hence -2 on the
        // right and bottom to stay one pixel inside the edge, as on the left and top.
        peintre.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    std::function<void(int)> tourne_;
};

// Keeps left and right from the counter's scroll bar: they only move the focus there, as in the
// rest of the window, while up and down turn it.
class FiltreFlechesLaterales : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the event here, before the scroll bar sees it. Other keys, and events
    // other than a key press, go through untouched.
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        return touche == Qt::Key_Left || touche == Qt::Key_Right;
    }
};

} // namespace

ExoCompteur::ExoCompteur(QWidget* parent) : ExoReglage(*TraitsDuType(QStringLiteral("ExoCompteur")), parent)
{
    Défilement = new QScrollBar(Qt::Vertical, this);
    Défilement->setObjectName(QStringLiteral("Défilement"));
    Défilement->setAccessibleName(QStringLiteral("Compteur"));
    PlaceTwips(Défilement, 10020, 960, 375, 2475);
    Défilement->setMinimum(0);
    Défilement->setSingleStep(1);
    Défilement->setFocusPolicy(Qt::StrongFocus);
    DonneFlechesPropres(Défilement);
    // The scroll bar is the filter's parent, so the filter lives exactly as long as the widget it
    // watches.
    Défilement->installEventFilter(new FiltreFlechesLaterales(Défilement));
    Défilement->hide();
    connect(Défilement, &QScrollBar::valueChanged, this, [this] { Défilement_Change(); });

    const char* const rangs[4] = {"Milliers", "Centaines", "Dizaines", "Unités"};
    QFont policeRang(QStringLiteral("Arial"));
    policeRang.setPointSize(11);
    policeRang.setBold(true);
    const QSize tailleRoue(TwipsVersPixels(kLargeurRoue), TwipsVersPixels(kHauteurRoue));
    // The ten digit images are made once and shared by the four wheels. The index is the digit
    // itself, which Défilement_Change relies on.
    for (int i = 0; i < 10; ++i)
        chiffres_[static_cast<size_t>(i)] = QPixmap::fromImage(ImageRoue(i, tailleRoue));
    constexpr int kValeursRoues[4] = {1000, 100, 10, 1};
    for (int i = 0; i < 4; ++i) {
        // The place value is copied into the lambda, which outlives this loop. Down on the tens
        // wheel gives 10 * -1, so the counter loses 10.
        QLabel* roue = new RoueTournante(this, [this, valeur = kValeursRoues[i]](int sens) { TourneRoue(valeur * sens); });
        roue->setAccessibleName(QString::fromUtf8(rangs[i]));
        PlaceTwips(roue, kGaucheRoues + kLargeurRoue * i, kYRoues, kLargeurRoue, kHauteurRoue);
        Roue[static_cast<size_t>(i)] = roue;
        QLabel* rang = EtiquetteNommee(this, QStringLiteral("Etiq_Rang"));
        rang->setText(QString::fromUtf8(rangs[i]));
        rang->setFont(policeRang);
        rang->setAlignment(Qt::AlignCenter);
        PlaceTwips(rang, kGaucheRoues + kLargeurRoue * i, kYRangs, kLargeurRoue, 285);
        Etiq_Rang[static_cast<size_t>(i)] = rang;
    }

    Line2 = TraitNomme(this, QStringLiteral("Line2"), 240, kYLine2, 9615);
    Line2->hide();

    Flèche = new FlecheSuivants(this);
    Flèche->setObjectName(QStringLiteral("Flèche"));
    // Centred on kYFleche: with a height of 300 it runs from 3810 to 4110, within the height of
    // the number boxes (3720 to 4155), so it seems to pass behind them.
    PlaceTwips(Flèche, kQueueFleche, kYFleche - 150, kTeteFleche - kQueueFleche, 300);
    Flèche->hide();
    QFont policeSuivant(QStringLiteral("Arial"));
    policeSuivant.setPointSize(18);
    policeSuivant.setBold(true);
    for (int i = 0; i < 5; ++i) {
        QLabel* suivant = EtiquetteNommee(this, QStringLiteral("Etiq_Suivant"));
        // The numbers stand on the arrow.
        DeclareCalque(suivant, Flèche);
        suivant->setFont(policeSuivant);
        suivant->setAlignment(Qt::AlignCenter);
        // The middle box, index 2, is set apart in red on bright yellow from the two on each side.
        suivant->setStyleSheet(i == 2 ? QStringLiteral("background-color: rgb(255, 255, 0); color: rgb(255, 0, 0); "
                                                       "border: 1px solid black;")
                                      : QStringLiteral("background-color: rgb(255, 255, 128); color: rgb(128, 64, 0); "
                                                       "border: 1px solid black;"));
        PlaceTwips(suivant, kGaucheSuivants[i], kYSuivants, kLargeurSuivants[i], kHauteurSuivant);
        Etiq_Suivant[static_cast<size_t>(i)] = suivant;
    }

    Etiq_littérale = EtiquetteNommee(this, QStringLiteral("Etiq_littérale"));
    Etiq_littérale->setAlignment(Qt::AlignCenter);
    QFont policeLettres(QStringLiteral("Arial"));
    policeLettres.setPointSize(13);
    policeLettres.setBold(true);
    Etiq_littérale->setFont(policeLettres);
    Etiq_littérale->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    PlaceTwips(Etiq_littérale, 240, 4320, 9675, 315);

    // The blocks are children of this frame, so showing or hiding it acts on all of them while
    // each keeps its own visible flag.
    Support_Représentation = new QFrame(this);
    Support_Représentation->setObjectName(QStringLiteral("Support_Représentation"));
    Support_Représentation->setFrameShape(QFrame::NoFrame);
    PlaceTwips(Support_Représentation, kGaucheBlocs, 4740, kLargeurBlocs, kHauteurBlocs);
    Support_Représentation->hide();
    const QImage cent = ImageCent(QSize(TwipsVersPixels(kCoteCent), TwipsVersPixels(kCoteCent)));
    const QImage dix = ImageDix(QSize(TwipsVersPixels(kLargeurDix), TwipsVersPixels(kHauteurDix)));
    const QImage unite = ImageUnite(QSize(TwipsVersPixels(kCoteUnite), TwipsVersPixels(kCoteUnite)));
    for (int i = 0; i < 9; ++i) {
        Img_Cent[static_cast<size_t>(i)] = Bloc(Support_Représentation, QStringLiteral("Img_Cent"), cent);
        PlaceBloc(Img_Cent[static_cast<size_t>(i)], PlaceCent(i));
        // Left without a place: where the cubes go depends on the number shown.
        Img_Unité[static_cast<size_t>(i)] = Bloc(Support_Représentation, QStringLiteral("Img_Unité"), unite);
    }
    // A loop of its own because there are ten bars of ten, against nine hundreds and nine cubes.
    for (int i = 0; i < 10; ++i) {
        Img_Dix[static_cast<size_t>(i)] = Bloc(Support_Représentation, QStringLiteral("Img_Dix"), dix);
        PlaceBloc(Img_Dix[static_cast<size_t>(i)], PlaceDix(i));
    }

    Dessin = EtiquetteNommee(this, QStringLiteral("Dessin"));
}

void ExoCompteur::Icones_ActivesType(bool actif)
{
    Btn_Recommencer->setEnabled(actif && Page().estExercice());
}

// Takes the window back to an empty state, whatever the last page showed. AfficheEcranType then
// shows just what its page asks for, and MasqueEcran uses the same reset to clear the screen.
void ExoCompteur::EcranInitialiserType()
{
    etiqConsigne->clear();
    Défilement->hide();
    Etiq_Commentaire->clear();
    for (QLabel* suivant : Etiq_Suivant)
        suivant->hide();
    Flèche->hide();
    for (size_t i = 0; i < Roue.size(); ++i) {
        Roue[i]->hide();
        Etiq_Rang[i]->hide();
    }
    Line2->hide();
    Support_Représentation->hide();
    Etiq_littérale->hide();
    Dessin->clear();
    Dessin->hide();
    QApplication::processEvents();
}

void ExoCompteur::LitEcran(const ClesPage& cles)
{
    exercice_ = cles.Texte("Texte.Exercice");
    roues_ = cles.Booleen("Flag.Roues");
    suivant_ = cles.Booleen("Flag.Suivant");
    litterale_ = cles.Booleen("Flag.Litterale");
    representation_ = cles.Booleen("Flag.Representation");
}

void ExoCompteur::AfficheEcranType()
{
    // Line1 gives its position in pixels while the layout below is reckoned in twips, hence the
    // conversion.
    const double basse = Line1->y() * TwipsParPixel + 15;
    // A page without an exercise shows its picture, if it has one, and leaves the counter hidden.
    if (!Page().estExercice()) {
        if (Page().image.existe())
            AfficheImageDessin(Dessin, Page().image.chemin, PixelsVersTwips(SurfaceFenetre(this)->width()), static_cast<int>(basse),
                               ImageAbsente::Cachee);
        return;
    }
    const ExerciceCompteur e = LitExerciceCompteur(exercice_);
    // The refusal comes before the item is counted, so an unreadable page adds nothing here.
    if (!e.lisible) {
        RefusePage(RefusPage::NombreIllisible);
        return;
    }
    // The whole page is one item: the counter is on its target or it is not.
    Compte().ATrouverPage = 1;
    AjouteItems(1);

    Etiq_littérale->setVisible(litterale_);
    for (QLabel* suivant : Etiq_Suivant)
        suivant->setVisible(suivant_);
    Flèche->setVisible(suivant_);
    if (roues_) {
        for (size_t i = 0; i < Roue.size(); ++i) {
            // Wheels start hidden with a 0. The redraw at the end of this method then shows those
            // the number needs, with their rank labels.
            Roue[i]->hide();
            Roue[i]->setPixmap(chiffres_[0]);
            Etiq_Rang[i]->resize(Roue[i]->width(), Etiq_Rang[i]->height());
        }
        Support_Représentation->move(Support_Représentation->x(),
                                     TwipsVersPixels(basse - 50) - Support_Représentation->height());
    } else {
        // Without wheels the blocks take the room they leave: from 720 + 500 = 1220 down to 1220 +
        // 2115 = 3335, above Line2 at 3600. With wheels they sit at the bottom instead.
        Support_Représentation->move(Support_Représentation->x(), TwipsVersPixels(kYLigneConsigne + 500));
    }
    Support_Représentation->setVisible(representation_);

    Défilement->show();
    Défilement->setEnabled(true);
    Line2->show();
    MontreConsigne();

    // The scroll bar is set up silently, then the counter drawn once, whatever it held before.
    depart_ = e.depart;
    cible_ = e.cible;
    {
        const QSignalBlocker silence(Défilement);
        // The maximum has to be set before the value, because a scroll bar cuts its value to its
        // current range. With a maximum of 100 and a start of 30, the value becomes 70 and
        // Nombre() gives 30 again.
        Défilement->setMaximum(e.maximum);
        Défilement->setValue(e.maximum - e.depart);
        Défilement->setPageStep(GrandPasCompteur(e));
    }
    // Called by hand since the signal was blocked.
    Défilement_Change();
}

void ExoCompteur::Btn_Commencer_ClickType()
{
    Btn_Vérifier->show();
}

int ExoCompteur::Nombre() const
{
    // The inverse of the writing done everywhere else: the top of the scroll bar, value 0, stands
    // for the largest number.
    return Défilement->maximum() - Défilement->value();
}

void ExoCompteur::TourneRoue(int pas)
{
    // A wheel turns only while the counter takes the pupil's moves; the counter stays within its
    // bounds.
    if (!Défilement->isVisibleTo(this) || !Défilement->isEnabled())
        return;
    // The move is reckoned on the number, then turned back into a scroll bar value. With a maximum
    // of 9999 and 250 shown, the hundreds wheel turned up gives 350, so the value becomes 9649.
    Défilement->setValue(Défilement->maximum() - CompteurDeplace(Nombre(), pas, Défilement->maximum()));
}

void ExoCompteur::Défilement_Change()
{
    // A comment left by a check spoke of the former number, so it goes as soon as the counter
    // moves.
    Etiq_Commentaire->clear();
    const int n = Nombre();
    if (roues_) {
        const auto roues = RouesCompteur(n);
        for (size_t i = 0; i < roues.size(); ++i) {
            Roue[i]->setPixmap(chiffres_[static_cast<size_t>(roues[i].chiffre)]);
            // The wheels' places depend on the number too. Each rank label then takes the x of its
            // wheel, which is why the wheel moves first.
            Roue[i]->move(TwipsVersPixels(roues[i].gauche), Roue[i]->y());
            Roue[i]->setVisible(roues[i].visible);
            Etiq_Rang[i]->move(Roue[i]->x(), Etiq_Rang[i]->y());
            Etiq_Rang[i]->setVisible(roues[i].visible);
        }
    }
    const QStringList voisins = VoisinsCompteur(n);
    for (size_t i = 0; i < Etiq_Suivant.size(); ++i)
        Etiq_Suivant[i]->setText(voisins.value(static_cast<int>(i)));
    if (representation_) {
        if (const auto blocs = BlocsDuCompteur(n)) {
            for (size_t i = 0; i < Img_Cent.size(); ++i)
                Img_Cent[i]->setVisible(static_cast<int>(i) < blocs->cents);
            for (size_t i = 0; i < Img_Dix.size(); ++i)
                Img_Dix[i]->setVisible(static_cast<int>(i) < blocs->dizaines);
            Place_unités(blocs->cubes);
        }
    }
    if (litterale_)
        Etiq_littérale->setText(LettresCompteur(n));
    // Marks each round ten, 0 included. It also sounds on the first drawing of a page that starts
    // on one.
    if (n % 10 == 0)
        JoueWav(Son(QStringLiteral("pointe")), 1);
}

void ExoCompteur::Place_unités(const QList<QPointF>& places)
{
    // Goes through all nine cubes, so those used by the former number are hidden again: with 4
    // places, cubes 0 to 3 are placed and shown, 4 to 8 hidden.
    for (size_t i = 0; i < Img_Unité.size(); ++i) {
        const int k = static_cast<int>(i);
        if (k < places.size())
            PlaceBloc(Img_Unité[i], places[k]);
        Img_Unité[i]->setVisible(k < places.size());
    }
}

void ExoCompteur::Recommence()
{
    // Goes through the scroll bar, so the views follow by its signal. If the counter is already at
    // its start, nothing changes and nothing is redrawn.
    Défilement->setValue(Défilement->maximum() - depart_);
}

void ExoCompteur::ActiveReglage(bool actif)
{
    // Locks the wheels as well, since TourneRoue does nothing while the scroll bar is disabled.
    Défilement->setEnabled(actif);
}

bool ExoCompteur::ReglageJuste() const
{
    return CompteurSurCible(Nombre(), cible_);
}

QString ExoCompteur::TexteReglage() const
{
    return NombreSigne(Nombre());
}

// Shows the answer by moving the counter itself, so wheels, neighbours, words and blocks all come
// to agree with the target.
void ExoCompteur::MontreReponse()
{
    // A page whose target the counter cannot show was refused: the target lies within its range.
    Défilement->setValue(Défilement->maximum() - std::clamp(ValeurEntiere(cible_), 0, Défilement->maximum()));
}

void ExoCompteur::MasqueEcran()
{
    EcranInitialiserType();
}
