#pragma once
// The moves of a figure over a picture (ExoDeplacement), apart from the window.
//
// The page's vignettes stand on the picture: the figure that the pupil moves (kind "D"), the
// arrival ("A"), things to collect with a value ("P") and enemies ("E"). Every pixel of the
// picture that is not pure white is a wall. A step is 600 twips at scale 100; before it, the way
// ahead is probed over 500 twips, one point every 30 twips. Mode 1 moves at each arrow; modes 2
// (arrows) and 3 (pairs of a count and an arrow) write a program of cells and run it; mode 4
// replays the page's solution after a give-up.
//
// Positions and sizes are twips of this screen (the scale is applied once, when the page is
// given); "the same place" compares these model positions, never widget pixels. What the run
// shows and plays goes through SceneDeplacement, which the window implements and tests fake.
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The move letters in the order of the arrow buttons: up, left, right, down.
inline const QString LettresDeplacement = QStringLiteral("HGDB");
// The arrow that a program cell shows for each, in the same order.
inline const QString FlechesDeplacement = QStringLiteral("\u2191\u2190\u2192\u2193");

// A step, and the reach of the probe before it, in twips at scale 100.
inline constexpr double kPasDeplacement = 600;
inline constexpr double kPorteeSonde = 500;
inline constexpr int kPasSonde = 30;
// The stars shown where a collision or an enemy strikes, in twips.
inline constexpr double kLargeurEtoiles = 555;
inline constexpr double kHauteurEtoiles = 390;
// The last index of a program: 46 cells.
inline constexpr int kDerniereCellule = 45;
// The most vignettes a page places, as many as a placing tray holds: a page with more is refused
// before any vignette is made.
inline constexpr int kVignettesDeplacementMaxi = 99;
// True when the value of every collectable ("P") of the items lies within what its four
// characters write in plain digits, -999 to 9999: a value written with an exponent beyond them
// ("2e9", "-8e8") is one the page can neither show nor add up, and the page is refused.
bool ValeursCollectablesLisibles(const QStringList& items);

// The colour of the picture at a point in twips; nothing outside the picture.
using CouleurDessin = std::function<std::optional<QRgb>(QPointF)>;

// True when a point of the way ahead of the figure, in the direction of the letter, is not pure
// white (a point outside the picture is a wall). s is the screen scale (EchelleEcran / 100).
bool ObstacleDevant(const CouleurDessin& couleur, const QRectF& mobile, QChar sens, double s);

// A vignette of the page, as the run sees it.
struct VignetteDeplacement {
    QChar genre;             // its kind, upper case: "D", "A", "P", "E" or another letter
    double valeur = 0;       // what a collectable adds to the collected sum
    QPointF depart;          // its place at the page's start
    QString image;           // its own picture ("" when it has none)
    QSizeF tailleImage;      // the size it has with its own picture

    QPointF position;        // where it stands now
    QString imageCourante;   // the picture it shows now
    QSizeF taille;
    bool visible = true;

    QRectF Rectangle() const { return {position, taille}; }
};

// The figure's picture for one direction: "" when the page names none that exists.
struct ImageSens {
    QString chemin;
    QSizeF taille;
};

enum class EtatCellule {
    Blanche,  // not run yet
    Jouee,    // run (light green)
    Heurtee,  // the move that collided (light red)
};

// A program cell: a move letter or a count "1" to "14".
struct CelluleProgramme {
    QString instruction;
    EtatCellule etat = EtatCellule::Blanche;
    bool EstFleche() const { return instruction.size() == 1 && LettresDeplacement.contains(instruction); }
};

// The program cells' rows under the picture, in twips: a row from 300, 5805 to the right limit,
// and the next 300 twips lower, above the buttons.
inline constexpr double kGaucheCellules = 300;
inline constexpr double kHautCellules = 5805;
inline constexpr double kDroiteCellules = 10185;
inline constexpr double kHauteurCellule = 300;
inline constexpr double kInterligneCellules = 300;
// The top-left corners of the program cells from their widths: each cell right after the
// previous one, 100 twips further before a count in mode 3; a cell that would pass the right
// limit starts the next row.
std::vector<QPointF> PlaceCellules(const std::vector<double>& largeurs, const std::vector<bool>& comptes, bool mode3);

enum class StatutDeplacement { Aucun, Collision, Accident, Termine };

// What the buttons under the picture show, as TesteBoutons leaves them.
struct EtatBoutons {
    bool verifierVisible = false;
    bool effacerVisible = false;
    bool effacerActif = false;
    bool flechesActives = false;
    bool chiffresActifs = false;
    bool commentaireVisible = false;
    QString commentaire;
};

// What the run shows and plays.
class SceneDeplacement {
public:
    virtual ~SceneDeplacement() = default;
    // The screen follows the model (vignettes, program cells).
    virtual void Actualise() = 0;
    // Pending events run (the screen repaints).
    virtual void Evenements() = 0;
    // A feedback sound by its prefix ("reussi", "possib"... and "silence" for the short pause);
    // attendu: the call returns at its end.
    virtual void JoueSon(const QString& prefixe, bool attendu) = 0;
    // The stars at that top-left place, in front of every vignette; hidden again.
    virtual void MontreEtoiles(QPointF gaucheHaut) = 0;
    virtual void CacheEtoiles() = 0;
    // The arrows (and in mode 3 the counts) enabled or disabled.
    virtual void ActiveBoutons(bool actif) = 0;
    // The colour of the picture at a point.
    virtual std::optional<QRgb> Couleur(QPointF twips) const = 0;
};

class ModeleDeplacement {
public:
    explicit ModeleDeplacement(SceneDeplacement& scene) : scene_(scene) {}

    // A new page: its vignettes (the last of kind "D" is the figure), the solution, the figure's
    // pictures for up, left, right and down, the collected sum that wins, the scale.
    void FixePage(std::vector<VignetteDeplacement> vignettes, const QString& corrige,
                  const std::array<ImageSens, 4>& mobiles, int valeurCible, double echelle);
    // Empties the page: no vignette, no program, counters and status back to none.
    void Vide();

    // Every vignette back at its start, shown, with its own picture; the collected sum 0; the
    // program emptied. The errors of the page stay.
    void Reprendre();

    // Moves the figure by each letter in turn (other letters do nothing).
    void Interprète(const QString& mouvements);
    // The vignette met at the figure's place decides: the arrival wins, a collectable adds its
    // value, an enemy strikes.
    void TesteRencontre();

    // Writing the program: a cell added at the end (false when the program is full); the last
    // cell removed (false, and nothing removed, when it has run; false when there is none).
    bool AjouteCellule(const QString& instruction);
    bool EffaceCellule();
    // Runs the cells that have not run yet (modes 2 and 3) and stops at a collision, an enemy
    // or the win; the status tells which.
    void ExecuteProgramme();

    // The buttons as the mode, the program and the status want them.
    EtatBoutons TesteBoutons() const;

    int mode = 1;
    int aTrouver = 0;
    int trouves = 0;
    int erreurs = 0;

    StatutDeplacement Statut() const { return statut_; }
    int Somme() const { return somme_; }
    int Mobile() const { return mobile_; }
    const std::vector<VignetteDeplacement>& Vignettes() const { return vignettes_; }
    const std::vector<CelluleProgramme>& Programme() const { return programme_; }
    int DerniereCellule() const { return static_cast<int>(programme_.size()) - 1; }
    const QString& Corrige() const { return corrige_; }

private:
    void Frappe(QPointF etoiles, const QString& son);
    void Gagne();
    int Penalite() const;
    void RetireCellulesApres(int index);

    SceneDeplacement& scene_;
    std::vector<VignetteDeplacement> vignettes_;
    std::vector<CelluleProgramme> programme_;
    std::array<ImageSens, 4> mobiles_;
    QString corrige_;
    int valeurCible_ = 0;
    double echelle_ = 1;
    int mobile_ = -1;
    int somme_ = 0;
    StatutDeplacement statut_ = StatutDeplacement::Aucun;
};
