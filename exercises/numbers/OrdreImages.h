#pragma once
// The model of the picture reordering exercise (ExoOrdreGr), without any window: places on a
// background picture, each with the picture that belongs there, one place left empty; a click
// on a picture moves it into the empty place. The window shows what the model holds.
//
// Texte.ListeVignettes lists the places (DescripteurEmplacement), each item followed by "|"
// (whatever follows the last "|" is ignored); columns counted in characters from 1: 1-6 X,
// 8-13 Y (twips at scale 100, leading blanks allowed), 15 on the picture's file name in the
// unpacked package, or "#Dernière" for the empty place, which ends the list.
//
// Each place has a marker (shown 80 twips beyond the place, the picture's size): white while
// not judged, green once validated (the place is then frozen), red while found wrong. An error
// counts once per place, the first time a check finds it wrong.
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The content of the empty place.
inline const QString kPlaceVide = QStringLiteral("#Dernière");
// The most places a page holds: the shuffle numbers them with two digits. A page with more is
// refused before any of its pictures is made.
inline constexpr int kPlacesMaxi = 99;

enum class Marqueur { Blanc, Vert, Rouge };

struct PlaceOrdre {
    QPointF position;      // twips, this screen, not rounded
    QString juste;         // the picture that belongs here, or kPlaceVide
    QString tag;           // the picture shown here, or kPlaceVide while it is the empty place
    Marqueur marqueur = Marqueur::Blanc;
    bool marqueurVisible = false;
    bool active = false;   // the picture takes clicks (the empty place, hidden, takes none)
};

// What a check tells the window while it runs, in order.
struct SuiviOrdre {
    // A line for the run report (RTF, its numbers only).
    std::function<void(const QString& ligne)> rapport;
    // The place flashes: its marker shows alone while the sound plays to its end; then the
    // place shows as the model says.
    std::function<void(int place, const QString& son)> eclair;
};

class ModeleOrdreGr {
public:
    // The places of the list at the screen scale (percent), each showing its own picture.
    void Lit(const QString& liste, int echelle);

    int N() const { return static_cast<int>(places_.size()); }
    const std::vector<PlaceOrdre>& Places() const { return places_; }
    // The list can be played: it ends with the one empty place.
    bool Jouable() const;
    int NbImages() const { return nbImages_; }
    int Vide() const { return vide_; }  // index from 0 of the empty place; -1 before the shuffle
    int Trouves() const { return trouves_; }
    int Erreurs() const { return erreurs_; }

    // The shuffle: order is the places' numbers from 1, the first being N(); place i takes the
    // content of place order(i). Every picture then takes clicks.
    void Melange(const QList<int>& ordre);
    // The picture of place k moves into the empty place, and k becomes the empty place. Returns
    // whether the check may run (the empty place is the last).
    bool Deplace(int k);
    bool VerificationPossible() const { return vide_ == N() - 1; }

    // The check (final: the give-up). Returns true when the page is finished.
    bool Verifie(bool final, const SuiviOrdre& suivi);

    // A quick view: every place shows the picture that belongs there, no picture takes clicks.
    void MontreSolution();
    // Its end: every place not validated takes clicks and shows the pupil's picture again.
    void FinSolution();
    // The picture a place shows now; "" for none (the empty place).
    QString ImageMontree(int place) const;
    bool EnSolution() const { return solution_; }

private:
    std::vector<PlaceOrdre> places_;
    int nbImages_ = 0;
    int vide_ = -1;
    int trouves_ = 0;
    int erreurs_ = 0;
    bool solution_ = false;
};
