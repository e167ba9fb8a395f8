#pragma once
// The zones of a pointing page and what happens to them, without a screen: the zone list
// Texte.ListePoints read into DescripteurZone items, and PointageZones, the state of every
// zone through the page (marks, judging, quick views, clicks beside the zones). The window
// ExoPointe draws what this model holds and plays the sounds it reports.
//
// List format: zones separated by "|", each zone 30 characters and its separator, so the number
// of zones is the length of the whole text / 31, halves to even (a final "|" changes nothing).
// A zone holds five fields, each found by the first occurrence of its capital letter
// (case-sensitive) and read from the characters after it: "X" left, "Y" top, "L" width,
// "H" height (5 characters each, twips at a screen scale of 100 %), "G" the kind (1 character:
// "2" a target, "0" a decoy, "1" inert). A letter that is missing reads from the zone's start.
// An empty piece (two "|" in a row), or a piece that the count promises but the text lacks, is an
// empty zone: nothing shows and nothing counts. Any other kind character makes an inert zone.
#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

enum class GenreZone {
    Leurre,  // a decoy: marked at the check, it is an error
    Inerte,  // takes no mark
    Cible,   // a target to find
};

struct DescripteurZone {
    QString texte;       // the zone's piece of the list; "" for an empty zone
    QRectF rectangle;    // left, top, width, height, twips at a scale of 100 %
    GenreZone genre = GenreZone::Inerte;

    bool vide() const { return texte.isEmpty(); }
};

// The number of zones the list promises.
int NombreZones(const QString& liste);
// The most zones a page holds, far more than a picture shows to be pointed at: a page whose list
// promises more refuses before any zone is made.
inline constexpr int kZonesMaxi = 10000;
// One zone from its piece of the list.
DescripteurZone LitZone(const QString& piece);
// Every zone of the list, NombreZones() of them, in order.
std::vector<DescripteurZone> LitZones(const QString& liste);

// The mark drawn over a zone.
enum class Marque {
    Cachee,
    Pupille,     // blue: marked by the pupil
    Trouvee,     // green: a target found at a check
    Manquee,     // red: a target shown missing by the give-up
    Montree,     // magenta: a target shown first or during a quick view
    PupilleVue,  // purple: a target the pupil had marked, during a quick view
};
// The colour of the mark (the 16-colour palette: 9, 10, 12, 13, 5).
QColor CouleurMarque(Marque marque);

// Where a zone stands: still a target to find, a decoy still clickable, or settled (an inert
// zone, an empty zone, or a zone already judged), which clicks no longer change.
enum class EtatCible { Leurre, Reglee, Cible };

struct EtatZone {
    DescripteurZone zone;
    EtatCible etat = EtatCible::Reglee;
    bool active = false;   // takes clicks; a disabled zone lets them through to the picture
    Marque marque = Marque::Cachee;
    bool croix = false;    // the red cross of a decoy marked at a check
};

// What a click did.
enum class ClicZone {
    Rien,     // nothing: the picture is disabled, or the zone is settled
    Marque,   // the zone took the blue mark
    Demarque, // the zone's mark went away
    Dehors,   // a click beside the zones, counted
};

// What a check did to one zone.
enum class Jugement { Trouvee, Erreur, Manquee };

class PointageZones {
public:
    // The page's zones: every zone that is not empty shown and enabled, the targets counted;
    // the picture stays disabled until the page starts. Counters at 0.
    void Charge(const QString& liste);
    const std::vector<EtatZone>& Zones() const { return zones_; }
    bool DessinActif() const { return dessinActif_; }
    int Cibles() const { return cibles_; }
    int Trouves() const { return trouves_; }
    int Erreurs() const { return erreurs_; }
    int ClicsDehors() const { return clicsDehors_; }
    int Restantes() const { return cibles_ - trouves_; }

    // Show-first: every zone disabled, each target with the magenta mark.
    void MontreCibles();
    // The page starts: after show-first every zone is enabled and the targets' marks go away;
    // the picture takes clicks.
    void Commence(bool apresMontrer);

    // A click on zone i: a disabled zone lets it through to the picture; a settled zone does
    // nothing; any other zone toggles its blue mark (targets and decoys alike).
    ClicZone Clique(int i);
    // A click on the picture itself: one more click beside the zones while the picture is enabled.
    ClicZone ClicImage();

    // A quick view starts: picture and zones disabled, each target still to find shows its
    // mark, purple where the pupil had marked it, magenta elsewhere. Returns its length in ms:
    // (targets of the page) x 100 + 500.
    int DebutVue();
    // The quick view ends: every zone not settled enabled again, the pupil's marks on the
    // targets blue again and the other target marks gone, the picture enabled.
    void FinVue();

    // The check: picture and zones disabled; each zone that is not settled and carries a mark is
    // judged in order (a target found, green; a decoy an error, its mark replaced by the cross)
    // and settled; on a give-up each target still to find then shows red and is settled.
    // apres runs after each zone changes.
    void Juge(bool abandon, const std::function<void(int, Jugement)>& apres);
    // After a check with targets left: the picture and every zone not settled enabled again.
    void Reprend();

private:
    void ActiveNonReglees();

    std::vector<EtatZone> zones_;
    bool dessinActif_ = false;
    int cibles_ = 0;
    int trouves_ = 0;
    int erreurs_ = 0;
    int clicsDehors_ = 0;
};
