#pragma once
// ExoPointe, pointing zones ("Pointe"): each exercise page shows a picture in which the author
// laid invisible zones, targets to find, decoys and inert zones. The pupil marks zones by
// clicking them (a click again removes the mark) and asks for the check: marked targets turn
// green and stay, marked decoys are crossed out in red and count as errors, and the check asks
// again while targets remain. Clicks on the picture beside the zones (a disabled zone lets the
// click through) are counted and reported. An illustration with a sound of its own may stand
// above the picture. The page may show the targets first; the help button shows them for a
// short time, a limited number of times (quick views).
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ListePoints (the zones, ZonesPointe.h; more than kZonesMaxi refuse the page; so does a
// picture that is missing or cannot be read), Data.ImageInactiveFichier (the illustration;
// its sound is the page's help sound Data.AideSonore), Flag.DissocierSons (the illustration's
// sound does not follow the spoken instruction), Flag.ConsigneMasqueeF/M/D (no written
// instruction at that level), Data.NombreAideFugitives and Data.FugitivesF/M/D (quick views).
//
// Scoring: the targets are the page's items (counted on every exercise page started); found
// and errors add up over the checks, the frame scores (found - errors) / targets; a page
// without targets ends as soon as it starts, and scores 100 when it counts. Clicks beside the
// zones are reported after the page's tally line and do not change the score.
#include "exercises/frame/ExoCommun.h"
#include "exercises/frame/VuesRapides.h"
#include "exercises/numbers/ZonesPointe.h"

#include <vector>

class Dessin;
class ElementDessin;
class QTimer;

class ExoPointe : public ExoCommun {
public:
    explicit ExoPointe(QWidget* parent = nullptr);

    void Bouton_Click(int index);            // zone index + 1, from 1
    void Dessin_Click();                     // a click on the picture beside the zones
    void Btn_LectureIllustration_Click();
    // The end of a quick view.
    void Timer1_Timer();

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    // The marks of the zones.
    QStringList EtatReponse() const override;
    void VisualisationRapide() override;
    SonPaquet SonItem() const override;
    void ApresSonsPage() override;

    // The zones' model, for what the window shows.
    const PointageZones& Zones() const { return zones_; }

    ::Dessin* Dessin;
    QLabel* Illustration;
    QPushButton* Btn_LectureIllustration;
    QLabel* EtiqConsigne;
    QLabel* Etiq_Commentaire;
    QTimer* Timer1;
    std::vector<ElementDessin*> Bouton;  // zone i + 1 at index i

private:
    void DisposeImages();
    void Place_XYLHG(int index);
    // Shows the model: the picture and zones enabled as it says, the marks and crosses drawn.
    void MontreZones();
    // The same for one zone (index from 0), whose marks and cross are drawn again.
    void MontreZone(int index);

    PointageZones zones_;
    QStringList nomsZones_;  // "Zone k", k from the zone's place on the picture
    // A zone's drawings on the canvas: its mark (a rounded rectangle) and the two lines of its
    // cross; 0 when not drawn.
    struct DessinsZone {
        int Repère_gagné = 0;
        int Repère_perduG = 0;
        int Repère_perduD = 0;
    };
    std::vector<DessinsZone> dessinsZone_;
    QString listePoints_;
    FichierPaquet illustration_;
    bool dissocierSons_ = false;
    bool consigneMasquee_ = false;
    VuesRapides vues_{Btn_Aide, QStringLiteral("Visualisation rapide - nombre d'essais :")};
    // The illustration's sound follows the spoken instruction while the page is being shown.
    bool sonApresConsigne_ = false;
};
