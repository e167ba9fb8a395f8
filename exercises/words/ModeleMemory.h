#pragma once
// The memory game of the assembly window (pages of type D) apart from its window: the cards and
// where they lie, turning them, the pairs taken off the board, and the page's errors.
//
// Every word of the page gives a picture card and a word card, each face down under its back.
// The pupil turns one card of each kind at a time; a picture and a word that belong together
// make a pair, taken off the board once the window's pair delay has run. The window plays the
// sounds and runs the delay; this state says what each click does.
#include "exercises/words/ModeleAssemblage.h"

#include <QList>
#include <QPoint>
#include <QString>

// The lines between which the cards are laid, in twips.
inline constexpr int kYBaseMemory = 6960;

// One card: where its back lies (top-left corner, twips; the back is a frame's size) and its
// state.
struct CarteMemory {
    QPoint place;
    bool face = false;     // turned: the back hidden, the face shown
    bool retiree = false;  // its pair was taken off the board
};

// The place of the cards in four columns (x = 120, 2640, 5160, 7680) between the instruction line
// and the base line: the places of the picture cards and of the word cards, each list in the
// order of its shuffle (1st, 2nd ...). One pair lies in the two middle columns.
struct PlacesMemory {
    QList<QPoint> images;
    QList<QPoint> mots;
};
PlacesMemory PlacesCartesMemory(int paires, const MesuresAssemblage& m);

// What a click on a card did.
enum class TourMemory {
    Refuse,   // the card takes no click: face up, off the board, the page not started or a pair pending
    Tourne,   // the card is turned (the other card of its kind, if any, face down again)
    Paire,    // the card is turned and makes a pair with the card of the other kind
};

class JeuMemory {
public:
    // Lays the cards of the words face down: ordreImages and ordreMots are the indexes of the
    // words as each shuffle gave them.
    void Construit(const QStringList& mots, const QList<int>& ordreImages, const QList<int>& ordreMots,
                   const MesuresAssemblage& m);
    void Vide() { *this = JeuMemory(); }

    int Paires() const { return static_cast<int>(mots_.size()); }
    const QString& Mot(int index) const { return mots_[index]; }
    int Clics() const { return clics_; }
    int Trouvees() const { return trouvees_; }
    int ImageTournee() const { return imageTournee_; }
    int MotTourne() const { return motTourne_; }
    // A pair waits for the end of its delay: no card takes a click.
    bool PaireEnAttente() const { return paire_ >= 0; }
    // The page is started: the cards take clicks.
    void Commence();

    // The pupil clicks the picture card or the word card of the index.
    TourMemory TourneImage(int index);
    TourMemory TourneMot(int index);
    // The pair delay has run: the pair leaves the board, no card is turned. True when it was the
    // last pair.
    bool RetirePaire();
    // The errors of a finished page: clicks - 3 x pairs + 1, never below 0.
    int Erreurs() const;
    // The give-up: every card face up; returns the pairs not found.
    int Corrige();

    QList<CarteMemory> images;  // by word index
    QList<CarteMemory> cartesMots;

private:
    // Turns the card of that kind; the card of the kind turned before goes face down.
    TourMemory Tourne(QList<CarteMemory>& cartes, int& tournee, int index);
    TourMemory Teste();

    QStringList mots_;
    int imageTournee_ = -1;
    int motTourne_ = -1;
    int clics_ = 0;
    int trouvees_ = 0;
    int paire_ = -1;  // the word index of a pair whose delay runs
    bool commence_ = false;
};
