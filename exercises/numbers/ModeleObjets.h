#pragma once
// The valued objects that the pupil drags on a picture (weighing and grouping pages), without a
// screen: the object descriptors, the copies an object leaves behind when it is picked up, the
// drag with each axis clamped on its own, and the way home.
//
// DescripteurObjet, a fixed-column text (columns from 1): 1-5 the home left and 7-11 the home
// top in twips at the scale 100, 13-14 the copies offered ("01" for one object), 16-19 the value,
// 21 "M" for a movable object (any other character: fixed), 23 on the picture file. Fields are
// separated by "|". Texte.ListePoints holds the descriptors each ended by "¬": their number is
// the number of "¬".
//
// Positions are twips of this screen (the home place is brought to it by the screen scale,
// rounded, as PlaceControle does); a window shows each object where its model says.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

// The value field, rounded; 0 when the descriptor holds no "|" or the field is no number, nor
// when it lies beyond what its four characters write in plain digits (see ValeursObjetsLisibles).
int Fn_ExtraisValeur(const QString& descripteur);
// The copies field, rounded; 0 when the descriptor holds no "|" or the field is no number.
int fn_ExtraisExemplaires(const QString& descripteur);
// The descriptor with its copies field set to "01"; unchanged without a "|".
QString InitialiseExemplaires(const QString& descripteur);
// The descriptor with its copies field lowered by one ("00" format); unchanged without a "|".
QString DécrémenteExemplaires(const QString& descripteur);
// True for a movable object (column 21 "M").
bool ObjetMobile(const QString& descripteur);
// The picture file named from column 23 on.
QString ImageObjet(const QString& descripteur);
// The descriptors of the list: as many as it holds "¬", empty ones included (a text after the
// last "¬" is no object).
QStringList DescripteursObjets(const QString& liste);
// The most objects a page places, as many as a placing tray holds: a list with more (its copies
// apart, which come one at a time as the pupil takes them) refuses the page before any object
// is made.
inline constexpr int kObjetsMaxi = 99;
// True when the list holds kObjetsMaxi descriptors or fewer.
bool ObjetsTiennent(const QString& liste);
// True when the value of every object of the list lies within what its four characters write in
// plain digits, -999 to 9999: a value written with an exponent beyond them ("2e9", "-8e8") is one
// the page can neither show nor add up, and the page is refused.
bool ValeursObjetsLisibles(const QString& liste);

enum class Plateau { Aucun, Gauche, Droit };

struct ObjetGlisse {
    QString tag;          // its descriptor, rewritten when copies are taken
    QRectF rectangle;     // twips of this screen, relative to the picture
    bool visible = true;
    Plateau plateau = Plateau::Aucun;  // the weighing: the pan it was set on
};

// The objects of a page and the drag of one of them.
class ModeleObjets {
public:
    explicit ModeleObjets(int echelle = 100) : echelle_(echelle) {}

    // Adds an object at its home place with the size of its picture (twips); returns its index.
    int Ajoute(const QString& tag, QSizeF taille);
    void Vide() { objets_.clear(); }
    // The home place of an object at this screen's scale.
    QPointF Maison(int index) const;
    // Every object back home and shown again (copies stay where they lie).
    void RameneTout();

    // Picking an object up: with more than one copy, a copy is left in its place (a new object,
    // returned, on the pan the object was on) with one copy less, and the picked object keeps
    // one. -1 when no copy is left.
    int Prend(int index);
    // Moves the object so that its left top follows the position (twips), each axis applied
    // only when the object stays inside the picture (left and top above -1, right and bottom
    // edges within its size).
    void Glisse(int index, QPointF gaucheHaut, QSizeF tailleDessin);

    // The centre of an object.
    QPointF Centre(int index) const { return objets_[std::size_t(index)].rectangle.center(); }

    std::vector<ObjetGlisse>& Objets() { return objets_; }
    const std::vector<ObjetGlisse>& Objets() const { return objets_; }
    int Echelle() const { return echelle_; }

private:
    std::vector<ObjetGlisse> objets_;
    int echelle_;
};
