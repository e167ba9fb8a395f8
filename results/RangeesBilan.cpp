/*
 * Builds the labels, bars and scale lines once as children of the window, then only shows, hides
 * and refills the rows. Montre leaves the bar untouched when the percent is 0, so Efface has to
 * run before a new page is filled, or a bar from the earlier page could remain. Mouse presses on
 * the labels come back through an event filter and reach the window as a row index.
 */
#include "results/RangeesBilan.h"

#include "core/Accessibilite.h"
#include "core/HabilleFeuille.h"
#include "core/Twips.h"
#include "results/ExportsBilan.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {

// A dotted vertical grey line (&H808080) of the scale.
class LigneEchelle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        peintre.drawLine(0, 0, 0, height());
    }
};

} // namespace

QLabel* EtiquetteBilan(QWidget* parent, const QString& nom, const QString& texte, const QFont& police,
                       double gauche, double haut, double largeur, double hauteur)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(nom);
    // Without this, Qt could take a title that contains tags for rich text and format it.
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setFont(police);
    PlaceTwips(etiquette, gauche, haut, largeur, hauteur);
    return etiquette;
}

// The window is the parent of this object as well as of its widgets, so they are all deleted with
// it.
RangeesBilan::RangeesBilan(QWidget* fenetre, double gauche, double haut, const QFont& police, double yHaut,
                           double yBas, std::function<void(int)> clic)
    : QObject(fenetre)
    , gauche_(gauche)
    , haut_(haut)
    , clic_(std::move(clic))
{
    for (int i = 0; i < 6; ++i) {
        auto* ligne = new LigneEchelle(fenetre);
        ligne->setObjectName(QStringLiteral("Ligne_%1").arg(i));
        // The lines mark steps of 20 %. The last starts at 1800 * 5 = 9000 and is 15 wide, so it
        // ends at 9015, the full width of a row.
        PlaceTwips(ligne, gauche + 1800 * i, yHaut, 15, yBas - yHaut);
        DeclareCalque(ligne);
        CacheAuLecteur(ligne, true);
    }
    // The bars are created in a loop of their own before the labels, because Qt stacks later
    // children above earlier ones.
    for (int i = 0; i < kNombre; ++i) {
        auto* barre = new QFrame(fenetre);
        barre->setObjectName(QStringLiteral("Barre_%1").arg(i));
        barre->setFrameShape(QFrame::NoFrame);
        // Lets the palette's Window colour, set in Montre, fill the bar.
        barre->setAutoFillBackground(true);
        // Its figure is read with its row.
        CacheAuLecteur(barre, true);
        barre_[i] = barre;
    }
    // The rows lie above the bars and let them show through.
    for (int i = 0; i < kNombre; ++i) {
        QLabel* etiquette = EtiquetteBilan(fenetre, QStringLiteral("Etiqu_%1").arg(i), QString(), police, gauche,
                                           Haut(i), kLargeur, kHauteur);
        etiquette->setAttribute(Qt::WA_TranslucentBackground);
        DeclareCalque(etiquette);
        etiquette->installEventFilter(this);
        etiqu_[i] = etiquette;
    }
    Efface();
}

void RangeesBilan::Efface()
{
    for (int i = 0; i < kNombre; ++i) {
        etiqu_[i]->clear();
        etiqu_[i]->setAccessibleName(QString());
        etiqu_[i]->hide();
        barre_[i]->hide();
    }
}

void RangeesBilan::Montre(int i, const QString& legende, int pourcent, const QString& lu)
{
    etiqu_[i]->setText(legende);
    etiqu_[i]->setAccessibleName(lu);
    etiqu_[i]->show();
    // kLargeur is a double, so the division keeps its fraction: 50 % gives 90.15 * 50 = 4507.5
    // twips.
    const double largeur = kLargeur / 100 * pourcent;
    if (largeur <= 0)
        return;
    QPalette palette = barre_[i]->palette();
    palette.setColor(QPalette::Window, CouleurBarreEcran(pourcent));
    barre_[i]->setPalette(palette);
    // The bar's top lies (255 - 100) * 2 / 3, about 103 twips, below the row's top, so the bar
    // sits a little under the middle of the text.
    PlaceTwips(barre_[i], gauche_, Haut(i) + (kHauteur - 100) * 2 / 3, largeur, 100);
    barre_[i]->show();
}

bool RangeesBilan::eventFilter(QObject* objet, QEvent* evenement)
{
    // A press of any mouse button counts, without waiting for the release. The event is not
    // consumed, so the label still receives it.
    if (evenement->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kNombre; ++i)
            if (objet == etiqu_[i] && clic_)
                clic_(i);
    }
    return QObject::eventFilter(objet, evenement);
}
