#pragma once
// The model of the placing exercise (ExoPlaceMath), without any window: the vignettes of a page
// laid out in a tray, the zones where they belong, the drops and the judgement. The window
// shows what the model holds (positions in twips of this screen, kept as numbers) and plays
// the sounds the model names.
//
// The list gives first the tray origin, then the vignettes (DescripteurVignette): kind "M" to
// place (its X and Y give its zone), "I" an intruder (in the tray only when intruders are on),
// "F" fixed at its X and Y. Vignettes that carry the same key (columns 13-16) are
// interchangeable and lie stacked in the tray. A vignette of kind "M" or "I" keeps its tray place
// in its tag (positions written at scale 100), so that it can go back there.
#include "exercises/numbers/Vignettes.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct VignettePlacement {
    QString tag;           // the item; for "M" and "I" its tray place once laid out; "" for "F"
    QChar genre;           // column 18 of the item as written
    QString cle;           // columns 13-16 of the item
    QPointF position;      // twips, this screen
    QSizeF taille;         // twips
    bool visible = false;
    bool mobile = false;
    bool devant = false;   // brought to the front by the layout
};

struct ZonePlacement {
    QString tag;           // the vignette's item as read, "|" and its index from 1 in two digits
    QString cle;
    QRectF rectangle;      // twips, this screen
    bool acceptee = false; // a right vignette stands on it ("P"): the zone is hidden
    int vignette = 0;      // index from 0 of the vignette it was made for
};

// What a drop did: the sounds to play at once, in order, and whether the check now runs.
struct ResultatDepot {
    QStringList sons;
    bool verifier = false;
};

class ModelePlacement {
public:
    // Shuffles the vignette items (the origin left out) in three passes; "F" items keep their
    // places, the others are exchanged among themselves. Draws from the program's generator.
    static void Melange(QStringList& items);

    // Lays the page out: the vignette items (origin left out, shuffled), the natural size of
    // each one's picture in twips (0 when it has none), the tray origin at scale 100, the width
    // of the picture in twips, whether intruders are on, and the screen scale.
    void Dispose(const QStringList& items, const std::vector<QSizeF>& tailles, QPointF origine,
                 double largeurDessin, bool intrus, int echelle);
    void Vide();
    // The largest number of vignettes a page holds: a zone names its vignette with two digits.
    static constexpr int kVignettesMaxi = 99;
    // Every vignette shown in the tray stands whole inside the picture of that height (twips),
    // and the page holds no more vignettes than a zone can name.
    bool PlateauTient(double hauteurDessin) const;

    const std::vector<VignettePlacement>& Vignettes() const { return vignettes_; }
    const std::vector<ZonePlacement>& Zones() const { return zones_; }
    int ATrouver() const { return static_cast<int>(zones_.size()); }
    int Trouves() const { return trouves_; }
    int Erreurs() const { return erreurs_; }

    // The immediate check of each drop.
    bool correction = false;

    // The vignettes of the tray (kind "M", and "I" with intruders on) back to their tray places,
    // shown and movable.
    void MélangeVignettes();
    // Each zone's vignette on the zone, shown and no longer movable.
    void AfficheCorrigé();
    // True when every zone has a vignette exactly on it (also when there is no zone).
    bool Fn_IsToutPlacé() const;

    // The dragged vignette moves to the new position, each axis on its own: a left below 0 or a
    // right beyond the picture's width leaves that axis as it was; the same for the top.
    void Glisse(int v, QPointF nouvelle, QSizeF dessin);
    // The vignette is released where it stands: it takes a zone whose inside holds its centre,
    // or goes back to the tray, as the check mode says. Without the immediate check a zone is
    // free when no other vignette stands on it; a vignette released on its zone without having
    // moved goes back to the tray: that is how the pupil takes one back.
    ResultatDepot AjustePosition(int v, bool deplacee = true);

    // The pupil's check or the give-up, for every zone not yet accepted: a right vignette on it
    // is accepted; a wrong one counts an error, is shown to the window (croix: the zone's index,
    // while the vignette still stands there) and goes back to the tray. Returns true when no wrong
    // vignette was met.
    bool Juge(const std::function<void(int zone)>& croix);
    // The intruders hidden once the page has ended.
    void CacheIntrus();

    // Positions and movability, saved for a quick view and given back after it.
    struct Etat {
        QPointF position;
        bool mobile;
        bool visible;
    };
    std::vector<Etat> Sauve() const;
    void Restaure(const std::vector<Etat>& etat);

private:
    QPointF PlaceTray(int v) const;
    bool AuPlateau(const VignettePlacement& v) const;

    std::vector<VignettePlacement> vignettes_;
    std::vector<ZonePlacement> zones_;
    bool intrus_ = false;
    int echelle_ = 100;
    int trouves_ = 0;
    int erreurs_ = 0;
};
