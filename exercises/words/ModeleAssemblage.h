#pragma once
// The word and syllable assembly apart from its window: what a page says, where its picture
// slots, destinations and pieces stand (twips), the drop rules, and the check and the final
// correction of pages of type A (whole words), B (syllables) and C (one word rebuilt from the
// syllables of the others). Type D, the memory game, lives in ModeleMemory.h.
//
// The window renders this state: a piece is a label at its place, a destination a label whose
// back colour says its state; the window plays the sounds between the steps of a check.
#include "exercises/frame/DeroulementExercice.h"
#include "exercises/frame/PageExercice.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// The page type, the first letter of Flag.TypeExo.
enum class TypeAssemblage { Aucun, A, B, C, D };

// One word of the page and the key number it came from (its picture and sound).
struct MotAssemblage {
    QString texte;  // as written, "/" marking the syllables
    int numero = 1; // 1 to 6
    FichierPaquet image;
    SonPaquet son;
};

// The page's own values (keys read in LitPageAssemblage), each at its default before a page.
struct PageAssemblage {
    TypeAssemblage type = TypeAssemblage::Aucun;
    QList<MotAssemblage> mots;  // the words used at the run's level, empty ones skipped
    QStringList intrus;         // intruder pieces, only when the level's intruder flag is set
    bool sons = false;          // sound icons at the run's level
};

// Reads Flag.TypeExo, Texte.Mot1..6, Texte.NbMotsF/M/D (absent, 0, negative or above 6: 6),
// Texte.Intrus with Flag.IntrusF/M/D, Data.ImageFichier1..6, Data.SonFichier1..6,
// Data.SonVolG1..6, Data.SonVolD1..6, Flag.SonF/M/D.
PageAssemblage LitPageAssemblage(const ClesPage& cles);

// The expected word of a destination: the word with its "/" removed.
QString MotSansBarres(const QString& mot);

// The window's design, in twips.
struct MesuresAssemblage {
    int largeurInterieure = 10485;  // SW
    int largeurCadre = 2415;        // FW
    int hauteurCadre = 1815;        // FH
    int yConsigne = 660;            // Y0
    int hauteurPiece = 300;         // height of "PLpq" in the page font
    int hauteurIcone = 480;         // height of a sound icon
    int margePiece = 0;             // what a bordered piece adds to its text's width
    // The width of a text in the page font.
    std::function<int(const QString&)> largeur;
};

// A picture slot: its frame's top-left corner and whether its destination stands below.
struct EmplacementImage {
    int x = 0;
    int y = 0;
    bool dessous = true;
};
// The slots of types A and B for 1 to 6 words, in word order.
QList<EmplacementImage> EmplacementsMotsGlisser(int mots, const MesuresAssemblage& m);
// The slots of type C for 1 to 6 words: slot 1 (the word rebuilt) first.
QList<EmplacementImage> EmplacementsReconstitue(int mots, const MesuresAssemblage& m);

// The back of a destination.
enum class FondDestination {
    Neutre,     // 8 darker than the window
    Attente,    // 32 darker: empty, waiting
    Survol,     // 48 darker: a piece is dragged over it
    Solution,   // palette 14: shown before the start
    Trouvee,    // palette 10: found, closed
    Fausse,     // palette 12
    Sombre16,   // 16 darker: wrong at a check of type B or C
};

struct PieceAssemblage {
    QString texte;
    QRect place;       // twips
    QPoint maison;     // its home place, where the background sends it back
    bool bordure = true;
    bool visible = false;
    bool active = true;
    bool saisie = false;  // the piece taken last: its text light blue
};

struct DestinationAssemblage {
    QString tag;          // the expected word
    QString legende;      // what it shows
    QRect place;          // twips
    QRect cadre;          // its picture frame
    QPoint icone;         // its sound icon's place
    FondDestination fond = FondDestination::Neutre;
    bool bordure = false;
    bool depotPossible = true;  // type C's model words take no drop
    bool visible = false;
    bool fermee() const { return fond == FondDestination::Trouvee; }
};

// The bottom (twips) that the pieces of a page of type A or B reach at the least, whatever order
// the shuffle gives them: a page whose pieces end below the room even so is refused before they
// are shuffled and laid out. 0 for the other types.
int BasPiecesMinimal(const PageAssemblage& page, const MesuresAssemblage& m);

// What a drop did.
enum class Depot { Refuse, Pose, Maison };

class PlateauAssemblage {
public:
    // Builds the page: pieces laid out in the order the shuffle gives their indexes (none keeps
    // their order), slots, destinations. Nothing for types D and Aucun.
    void Construit(const PageAssemblage& page, const MesuresAssemblage& m,
                   const std::function<QList<int>(const QList<int>&)>& melange);
    // Empties the page: no piece (the last piece index -1), no destination.
    void Vide();
    // The bottom of the lowest piece, twips (0 without pieces).
    int BasPieces() const;

    // Puts picture slot index at the place: its frame there, its destination centred on it below
    // or above, its sound icon in the frame's lower or upper left corner.
    void PlaceImage(int index, const EmplacementImage& e, const MesuresAssemblage& m);

    TypeAssemblage Type() const { return type_; }
    int NombreMots() const { return nombreMots_; }
    int DernierePiece() const { return static_cast<int>(pieces.size()) - 1; }
    int ATrouver() const;

    // Show-first: the expected words in yellow. Start: empty destinations waiting, pieces shown.
    void MontreSolution();
    void Commence();

    // True when the piece's top-left corner lies in the destination (hidden pieces count).
    bool SurDestination(int piece, int destination) const;
    // The tolerant test of the type A check.
    bool SurDestinationLarge(int piece, int destination) const;
    bool Fn_IsCouvert(int destination) const;
    // The page is filled: the check may be offered.
    bool PageRemplie() const;
    // The word the pieces on the destination spell from left to right.
    QString Fn_RendsMot(int destination) const;
    void AligneSyllabes(int destination);
    void MasqueSyllabes(int destination);

    // The pointer takes the piece: its text light blue, every other black.
    void Saisit(int piece);
    // The piece is released on the destination, x being the pointer's place inside it and
    // decalage the place where the piece was seized (twips).
    Depot DeposeSur(int piece, int destination, int x, int decalage);
    // The piece is released on the background: home again.
    Depot DeposeFond(int piece);

    // The check: each judgement changes the state, then the callback (destination, right)
    // runs, the window plays its sound there; then, for a wrong destination, the state after the
    // sound. Fills the page's tallies.
    void Verifie(ComptePage& compte, const std::function<void(int, bool)>& apres);
    // The final correction of a give-up.
    void Corrige(ComptePage& compte, const std::function<void(int, bool)>& apres);
    // Every piece hidden.
    void CachePieces();
    void ActivePieces(bool actif);

    QList<PieceAssemblage> pieces;
    QList<DestinationAssemblage> destinations;

private:
    // The destinations judged by the check: every one in types A and B, the first in C.
    int DestinationsJugees() const;

    TypeAssemblage type_ = TypeAssemblage::Aucun;
    int nombreMots_ = 0;
};

// The end of a counted page given up: the give-up line, found items and errors into the run,
// the share (to find - errors) / to find, the tally line in the report.
void FinDePageAbandon(DeroulementExercice& run, const ComptePage& page);
