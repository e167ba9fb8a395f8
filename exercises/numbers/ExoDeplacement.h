#pragma once
// ExoDeplacement, directed and programmed moves ("Déplacements directs ou programmés"): a figure
// stands on a maze-like picture with an arrival, things to collect and enemies. The pupil moves it
// one step at each arrow (mode 1), or writes a program of arrows (mode 2) or of pairs of a count
// and an arrow (mode 3) and runs it with Btn_Vérifier. Every pixel of the picture that is not
// white is a wall; a move into one is refused with a collision. The page ends when the figure
// reaches the arrival or the collected values make the target; collisions and enemies cost
// errors. Giving up replays the page's solution on the figure.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ListeVignettes (kinds "D" figure, "A" arrival, "P" collectable with its value, "E"
// enemy), Flag.BorduresVisibles; and kept from one page to the next when a page does not give
// them: Texte.Corrige (the solution, move letters "H", "G", "D", "B"; its length is the page's
// number to find), Texte.MobileH/B/G/D (the figure's picture for each direction),
// Data.ValeurCible (the collected sum that wins), Flag.Mode1/2/3 F/M/D (the mode: the key's
// value times 1, 2 or 3; 0 changes nothing) and Flag.MonoPasseF/M/D (a run that does not win
// restarts the page). A run where no page gave a mode moves in mode 1. A page whose picture is
// missing or cannot be read, or that lists more vignettes than a page holds
// (kVignettesDeplacementMaxi), is refused.
//
// Scoring: on a counted page the page's items (the solution's length) count at its end; the
// frame scores (found - errors) / items; a give-up finds nothing.
#include "exercises/numbers/ImageVignettes.h"
#include "exercises/numbers/ModeleDeplacement.h"

#include <QHash>
#include <QList>
#include <QPixmap>

class QFrame;
class QLabel;

class ExoDeplacement : public ImageVignettes, private SceneDeplacement {
public:
    explicit ExoDeplacement(QWidget* parent = nullptr);
    ~ExoDeplacement() override;

    // The arrow of index 0 to 3 (up, left, right, down), the count 1 to 14, the removal of the
    // last cell.
    void Btn_Flèche_Click(int index);
    void Btn_Chiffre_Click(int compte);
    void Btn_Effacer_Click();
    // Runs the program.
    void Btn_Vérifier_Click() override;
    // The page back at its start (the restart button): the vignettes, the collected sum and the
    // program; the errors stay.
    void Reprendre();
    // Ends the page: "vérifier" when it is won, any other word (the give-up) first replays the
    // solution.
    void Bilan(const QString& comment);
    // Places vignette i (from 0) at its start, with its own picture, shown.
    void AfficheVignette(int index);

    const ModeleDeplacement& Modele() const { return modele_; }

protected:
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    // The program written and where the vignettes stand.
    QStringList EtatReponse() const override;
    void Recommence() override { Reprendre(); }

    // SceneDeplacement: what the run shows and plays.
    void Actualise() override;
    void Evenements() override;
    void JoueSon(const QString& prefixe, bool attendu) override;
    void MontreEtoiles(QPointF gaucheHaut) override;
    void CacheEtoiles() override;
    void ActiveBoutons(bool actif) override;
    std::optional<QRgb> Couleur(QPointF twips) const override;

    QLabel* Etoiles;
    QFrame* Line2;
    QList<QLabel*> Etiqu_Programme;
    QPushButton* Btn_Flèche[4] = {};
    QPushButton* Btn_Chiffre[15] = {};  // 1 to 14
    QPushButton* Btn_Effacer;

private:
    void TesteBoutons();
    void ActualiseProgramme();
    // The vignettes and the program as the model leaves them, whatever the pace.
    void Dessine();
    // The picture a package names, read once for the page.
    const QPixmap& Image(const QString& nom);

    ModeleDeplacement modele_{*this};
    QString listeVignettes_;
    bool bordures_ = false;
    // Kept from one page to the next.
    QString corrige_;
    QString mobiles_[4];  // the figure's pictures up, left, right, down
    int valeurCible_ = 0;
    bool cibleLisible_ = true;  // the page's target, when it gives one, is a whole number of an int
    bool monoPasse_ = false;
    QHash<QString, QPixmap> images_;
};
