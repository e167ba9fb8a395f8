/*
 * Paints a page picture with lines and shapes over it, and carries child widgets as items on top.
 * Positions and sizes live in a model in twips; changing it resizes a widget or asks for a
 * repaint, and paintEvent converts to pixels as it draws: the picture, the drawings in order of
 * id, then the caller's extra painting, with the child widgets above. The drawings' ids only grow,
 * which keeps their list sorted for the binary search that finds them. Mouse positions go the
 * other way, from pixels to twips, before they leave as signals.
 */
#include "exercises/frame/Dessin.h"

#include "core/Accessibilite.h"
#include "core/Globals.h"
#include "core/Images.h"
#include "core/Twips.h"

#include <QColorSpace>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

Dessin::Dessin(QWidget* parent) : QWidget(parent)
{
    // Read as the picture it shows (the type names it), its items as its children.
    LuParLecteur(this, QAccessible::Canvas);
}

bool Dessin::ChargeImage(const QString& chemin)
{
    // The leading :: reaches the free loader, which the member of the same name hides in this
    // scope.
    const QImage image = ::ChargeImage(chemin);
    if (image.isNull()) {
        VideImage();
        return false;
    }
    FixeImage(image);
    return true;
}

void Dessin::FixeImage(const QImage& image)
{
    if (image.isNull()) {
        VideImage();
        return;
    }
    // Transparent pixels are laid over white; the pixel values are copied as they are (no
    // colour space conversion), so that colours written by the author are read back exactly.
    image_ = QImage(image.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before anything is blended onto it.
    image_.fill(Qt::white);
    QImage source = image;
    source.setColorSpace(QColorSpace());
    // Had the source kept a ratio of 2, a picture 400 pixels wide would be drawn 200 wide in a
    // 400-pixel image; a ratio of 1 copies pixel for pixel.
    source.setDevicePixelRatio(1);
    {
        QPainter peintre(&image_);
        peintre.drawImage(0, 0, source);
    }
    // A picture 200 pixels wide makes the canvas 3000 twips wide.
    largeur_ = PixelsVersTwips(image_.width());
    hauteur_ = PixelsVersTwips(image_.height());
    SuitTaille();
}

void Dessin::VideImage()
{
    image_ = QImage();
    update();
}

bool Dessin::AImage() const
{
    return !image_.isNull();
}

const QImage& Dessin::Image() const
{
    return image_;
}

void Dessin::FixeTailleTwips(double largeur, double hauteur)
{
    largeur_ = largeur;
    hauteur_ = hauteur;
    SuitTaille();
}

void Dessin::SuitTaille()
{
    // resize does nothing when the size stays the same, so the update is what brings a new picture
    // of equal size to the screen.
    resize(TwipsVersPixels(largeur_), TwipsVersPixels(hauteur_));
    update();
}

std::optional<QRgb> Dessin::CouleurEn(QPointF twips) const
{
    // The picture pixel that covers the point: pixel i spans twips 15 i to 15 i + 15.
    const QPointF pixels = EnPixels(twips);
    // Rounded down, not towards zero: -7.5 twips is pixel -0.5, which a cast would turn into
    // column 0 and floor turns into -1, outside the picture.
    const double x = std::floor(pixels.x());
    const double y = std::floor(pixels.y());
    // Tested as doubles before the cast, since a far point may not fit an int. In a picture 200
    // pixels wide, 2999 twips falls in column 199 and 3000 is outside.
    if (image_.isNull() || x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return std::nullopt;
    return image_.pixel(static_cast<int>(x), static_cast<int>(y));
}

double Dessin::Echelle(double twipsAuteur)
{
    // With EchelleEcran at 125, 1000 twips of a package become 1250 here, and SansEchelle turns
    // 1250 back into 1000.
    return twipsAuteur * EchelleEcran / 100.0;
}

double Dessin::SansEchelle(double twips)
{
    return twips / (EchelleEcran / 100.0);
}

QPointF Dessin::EnTwips(QPointF pixels)
{
    return pixels * TwipsParPixel;
}

QPointF Dessin::EnPixels(QPointF twips)
{
    return twips / TwipsParPixel;
}

ElementDessin* Dessin::AjouteElement(const QString& nom, const QString& nomAccessible)
{
    // The Qt parent owns the item; elements_ holds plain pointers, so an item has to leave through
    // RetireElement or its entry would dangle.
    auto* element = new ElementDessin(this);
    element->setObjectName(nom);
    element->setAccessibleName(nomAccessible.isEmpty() ? nom : nomAccessible);
    // A child made after its parent was shown stays hidden until it is shown itself.
    element->show();
    elements_.push_back(element);
    return element;
}

void Dessin::RetireElement(ElementDessin* element)
{
    // An item that is not in the list, or was removed before, is left alone.
    const auto place = std::find(elements_.begin(), elements_.end(), element);
    if (place == elements_.end())
        return;
    elements_.erase(place);
    // Deleted later: the item may be the one whose signal led here.
    element->hide();
    // Leaves the canvas's children at once; from here on the deferred deletion alone frees it.
    element->setParent(nullptr);
    element->deleteLater();
}

void Dessin::VideElements()
{
    // Each call takes one entry off the list, which is what ends the loop.
    while (!elements_.empty())
        RetireElement(elements_.back());
}

int Dessin::AjouteTrait(QPointF de, QPointF a, QColor couleur, int epaisseurPixels, Qt::PenStyle style)
{
    // The frame, form and fill are fillers for a line. The id is raised after it is stored and
    // returned, and is not reused after a removal, so the list stays in rising order for Trouve.
    vectoriels_.push_back({prochainId_, true, de, a, {}, Forme::Rectangle, couleur, epaisseurPixels, style, {}});
    update();
    return prochainId_++;
}

std::vector<int> Dessin::AjouteTraits(const std::vector<Trait>& traits)
{
    std::vector<int> ids;
    ids.reserve(traits.size());
    vectoriels_.reserve(vectoriels_.size() + traits.size());
    for (const Trait& t : traits) {
        vectoriels_.push_back({prochainId_, true, t.de, t.a, {}, Forme::Rectangle, t.couleur, t.epaisseurPixels, t.style, {}});
        ids.push_back(prochainId_++);
    }
    update();
    return ids;
}

void Dessin::DeplaceTrait(int id, QPointF de, QPointF a)
{
    // An unknown id changes nothing. The kind is not tested, but a shape is painted from cadre, so
    // new end points do not move it.
    if (Vectoriel* v = Trouve(id)) {
        v->de = de;
        v->a = a;
        update();
    }
}

void Dessin::StyleTrait(int id, QColor couleur, int epaisseurPixels, Qt::PenStyle style)
{
    // Lines and shapes share these fields, so the id of a shape restyles its outline.
    if (Vectoriel* v = Trouve(id)) {
        v->couleur = couleur;
        v->epaisseur = epaisseurPixels;
        v->style = style;
        update();
    }
}

int Dessin::AjouteForme(Forme forme, QRectF twips, QColor bord, int epaisseurPixels, QColor remplissage)
{
    vectoriels_.push_back({prochainId_, false, {}, {}, twips, forme, bord, epaisseurPixels, Qt::SolidLine,
                           remplissage});
    update();
    return prochainId_++;
}

void Dessin::DeplaceForme(int id, QRectF twips)
{
    if (Vectoriel* v = Trouve(id)) {
        v->cadre = twips;
        update();
    }
}

void Dessin::RetireDessinVectoriel(int id)
{
    if (Vectoriel* v = Trouve(id)) {
        // The pointer's distance from the start of the array gives the index. Erasing keeps the
        // others in order, and v must not be used afterwards.
        vectoriels_.erase(vectoriels_.begin() + (v - vectoriels_.data()));
        update();
    }
}

void Dessin::RetireDessinsVectoriels(const std::vector<int>& ids)
{
    if (ids.empty())
        return;
    // The sorted copy allows a binary search for each drawing; unknown or repeated ids do no harm.
    std::vector<int> tries = ids;
    std::sort(tries.begin(), tries.end());
    std::erase_if(vectoriels_, [&tries](const Vectoriel& v) { return std::binary_search(tries.begin(), tries.end(), v.id); });
    update();
}

void Dessin::VideDessinsVectoriels()
{
    vectoriels_.clear();
    update();
}

bool Dessin::ADessinVectoriel(int id) const
{
    // Trouve changes nothing and its pointer is only compared with null, so dropping const has no
    // effect on the drawings.
    return const_cast<Dessin*>(this)->Trouve(id) != nullptr;
}

std::vector<QLineF> Dessin::Traits() const
{
    std::vector<QLineF> traits;
    for (const Vectoriel& v : vectoriels_)
        if (v.trait)
            traits.emplace_back(v.de, v.a);
    return traits;
}

std::vector<int> Dessin::IdsTraits() const
{
    std::vector<int> ids;
    for (const Vectoriel& v : vectoriels_)
        if (v.trait)
            ids.push_back(v.id);
    return ids;
}

// Gives null for an id no longer present: with ids 1, 3 and 4 left, a search for 2 lands on 3 and
// the ids differ. The pointer holds until the next addition or removal.
Dessin::Vectoriel* Dessin::Trouve(int id)
{
    // The drawings stand in the order they were added, so in the order of their ids.
    const auto place = std::lower_bound(vectoriels_.begin(), vectoriels_.end(), id,
                                        [](const Vectoriel& v, int cherche) { return v.id < cherche; });
    return place == vectoriels_.end() || place->id != id ? nullptr : &*place;
}

void Dessin::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    if (!image_.isNull())
        peintre.drawImage(0, 0, image_);
    for (const Vectoriel& v : vectoriels_) {
        QPen crayon(v.couleur, std::max(v.epaisseur, 1), v.style);
        // Qt draws a pen of width 0 as a thin line, so no outline has to be asked for with NoPen.
        if (!v.couleur.isValid() || v.epaisseur <= 0)
            crayon = Qt::NoPen;
        peintre.setPen(crayon);
        if (v.trait) {
            peintre.drawLine(EnPixels(v.de), EnPixels(v.a));
            continue;
        }
        peintre.setBrush(v.remplissage.isValid() ? QBrush(v.remplissage) : QBrush(Qt::NoBrush));
        // The outline lies inside the shape's rectangle.
        const double demi = crayon.style() == Qt::NoPen ? 0 : crayon.widthF() / 2;
        // A 3-pixel outline moves each side in by 1.5: a frame 100 pixels wide is drawn 97 wide,
        // and the stroke reaches exactly from 0 to 100.
        const QRectF cadre = QRectF(EnPixels(v.cadre.topLeft()), EnPixels(v.cadre.bottomRight()))
                                 .adjusted(demi, demi, -demi, -demi);
        switch (v.forme) {
        case Forme::Rectangle:
            peintre.drawRect(cadre);
            break;
        // A frame of 80 by 40 pixels gets a radius of 5.
        case Forme::RectangleArrondi: {
            // Corners of an eighth of the shorter side, as the system's rounded rectangles.
            const double rayon = std::min(cadre.width(), cadre.height()) / 8.0;
            peintre.drawRoundedRect(cadre, rayon, rayon);
            break;
        }
        case Forme::Ellipse:
            peintre.drawEllipse(cadre);
            break;
        }
    }
    // The painter still has the pen and brush of the last drawing, so the callback has to set its
    // own.
    if (PeintureSupplementaire) {
        peintre.save();
        PeintureSupplementaire(peintre);
        peintre.restore();
    }
}

void Dessin::mousePressEvent(QMouseEvent* evenement)
{
    // The latest press replaces an earlier one: with left then right pressed, the right release
    // can click and the left one that follows cannot.
    boutonPresse_ = evenement->button();
    emit Presse(EnTwips(evenement->position()), evenement->button());
}

void Dessin::mouseReleaseEvent(QMouseEvent* evenement)
{
    // A click is a press and a release of the same button, released over the canvas.
    const bool clic = evenement->button() == boutonPresse_ && rect().contains(evenement->position().toPoint());
    // Cleared before the signal, so that whatever the click starts finds no press pending.
    boutonPresse_ = Qt::NoButton;
    if (clic)
        emit Clique(EnTwips(evenement->position()), evenement->button());
}

ElementDessin::ElementDessin(Dessin* dessin) : QWidget(dessin)
{
    LuParLecteur(this, QAccessible::Graphic);
}

void ElementDessin::Place(QPointF gaucheHaut)
{
    // The size is kept, only the corner moves.
    rectangle_.moveTopLeft(gaucheHaut);
    SuitRectangle();
}

void ElementDessin::Dimensionne(QSizeF twips)
{
    rectangle_.setSize(twips);
    // From now on FixeImage leaves the size alone.
    dimensionne_ = true;
    SuitRectangle();
}

void ElementDessin::SuitRectangle()
{
    // Rounding touches the widget only; rectangle_ keeps its fractions, so repeated small moves do
    // not add up rounding errors.
    setGeometry(RectangleTwips(rectangle_.x(), rectangle_.y(), rectangle_.width(), rectangle_.height()));
    update();
}

void ElementDessin::FixeImage(const QPixmap& image)
{
    image_ = image;
    if (!dimensionne_ && !image_.isNull()) {
        // The size counts in logical pixels: 200 pixels at a ratio of 2 are 100 logical pixels, so
        // 1500 twips.
        const QSizeF taille = image_.deviceIndependentSize();
        rectangle_.setSize(QSizeF(taille.width() * TwipsParPixel, taille.height() * TwipsParPixel));
        SuitRectangle();
    }
    update();
}

void ElementDessin::FixeTexte(const QString& texte, const QFont& police, QColor texteCouleur, QColor fond,
                              bool bordure, Qt::Alignment alignement)
{
    texte_ = texte;
    // A caption is read as what it says.
    if (!texte.trimmed().isEmpty()) {
        // A blank caption skips this and leaves the role and name as they were.
        LuParLecteur(this, QAccessible::StaticText);
        setAccessibleName(texte);
    }
    police_ = police;
    texteCouleur_ = texteCouleur;
    fond_ = fond;
    bordureTexte_ = bordure;
    alignement_ = alignement;
    update();
}

void ElementDessin::AjusteAuTexte()
{
    // Measures the stored caption, font and frame, so FixeTexte has to come first. A text of 80 by
    // 16 pixels with a frame gives 82 by 18, so 1230 by 270 twips.
    const QFontMetrics mesures(police_);
    QSize taille = mesures.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, texte_).size();
    if (bordureTexte_)
        taille += QSize(2, 2);
    rectangle_.setSize(QSizeF(PixelsVersTwips(taille.width()), PixelsVersTwips(taille.height())));
    dimensionne_ = true;
    SuitRectangle();
}

void ElementDessin::FixeBordure(QColor couleur, int epaisseurPixels)
{
    bordure_ = couleur;
    epaisseurBordure_ = epaisseurPixels;
    update();
}

void ElementDessin::Active(bool actif)
{
    setEnabled(actif);
    // The pointer goes through a disabled item to the canvas under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !actif);
}

// Only the stacking changes; elements_ keeps the order of creation.
void ElementDessin::Monte()
{
    raise();
}

void ElementDessin::Descend()
{
    lower();
}

void ElementDessin::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    if (fond_.isValid())
        peintre.fillRect(rect(), fond_);
    if (!image_.isNull())
        peintre.drawPixmap(0, 0, image_);
    QRect zoneTexte = rect();
    if (bordureTexte_) {
        peintre.setPen(Qt::black);
        peintre.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the width and height, so both are cut by one to
        // keep the right and bottom edges inside.
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
        zoneTexte.adjust(1, 1, -1, -1);
    }
    if (!texte_.isEmpty()) {
        peintre.setFont(police_);
        peintre.setPen(texteCouleur_.isValid() ? texteCouleur_ : QColor(Qt::black));
        peintre.drawText(zoneTexte, static_cast<int>(alignement_), texte_);
    }
    if (bordure_.isValid() && epaisseurBordure_ > 0) {
        const int e = epaisseurBordure_;
        // The mitre join keeps the corners square. A width of 3 in an item 60 pixels wide is drawn
        // from 1.5 to 58.5, so it stays inside.
        peintre.setPen(QPen(bordure_, e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        peintre.setBrush(Qt::NoBrush);
        const double demi = e / 2.0;
        peintre.drawRect(QRectF(rect()).adjusted(demi, demi, -demi, -demi));
    }
}

QPointF ElementDessin::DansDessin(const QMouseEvent* evenement) const
{
    // Taken through the screen and not from the item's own coordinates, so the point keeps its
    // meaning while a slot moves the item during a drag.
    return Dessin::EnTwips(parentWidget()->mapFromGlobal(evenement->globalPosition()));
}

void ElementDessin::mousePressEvent(QMouseEvent* evenement)
{
    emit Presse(DansDessin(evenement), evenement->button());
}

void ElementDessin::mouseMoveEvent(QMouseEvent* evenement)
{
    if (evenement->buttons() != Qt::NoButton)
        emit Deplace(DansDessin(evenement), evenement->buttons());
}

void ElementDessin::mouseReleaseEvent(QMouseEvent* evenement)
{
    // Both values are read before Relache, because a slot may move the item or remove it, and a
    // removed item has no parent to map to.
    const QPointF point = DansDessin(evenement);
    const bool dedans = rect().contains(evenement->position().toPoint());
    emit Relache(point, evenement->button());
    if (dedans)
        emit Clique(evenement->button());
}
