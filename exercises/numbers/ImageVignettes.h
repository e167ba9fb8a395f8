#pragma once
// ImageVignettes: the window part shared by the picture exercises whose items stand over a page
// picture: placing objects (ExoPlaceMath), directed and programmed moves (ExoDeplacement),
// linking labels on a picture (ExoRelieGraphique), and, for its picture, centring and outside
// click only, reordering pictures (ExoOrdreGr).
//
// What it gives a type:
// - the picture canvas Dessin, at its design place, with the page picture shown at its natural
//   size and centred between the instruction line and the type's lower limit
//   (AfficheImageDessin); a missing picture hides the canvas or leaves it shown empty, as the
//   type says;
// - the vignettes: items of the canvas created in order for a page (AjouteVignette), each with
//   its list item in donnee and the type's pointer; their
//   positions are the canvas model's (twips, double), so "same place" is an exact comparison
//   of model positions (Fn_IsLibre), never of widget pixels;
// - the instruction label EtiqConsigne and the message label Etiq_Commentaire;
// - a click on the picture beside every enabled vignette (Dessin_Click): "possib", not waited
//   for; a type that counts such clicks overrides it;
// - the shared page reset (EcranInitialiserType): picture emptied, canvas hidden and disabled,
//   instruction and message emptied, every vignette destroyed. A type's own reset calls it first.
// The item formats and the list are read by Vignettes.h. The restart button is the frame's
// (the type's row says how).
#include "exercises/frame/ExoCommun.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/Vignettes.h"

#include <QRectF>

#include <functional>

#include <vector>

// What differs between the members of the family.
struct FamilleVignettes {
    QRectF dessin;              // design place and size of the canvas, twips
    double limiteBasse = 6960;  // the lower limit of the picture area, twips
    bool cacheSansImage = true; // a missing picture hides the canvas (else it stays shown, empty)
    QString curseur;            // the program's cursor over the vignettes
    QString nom;                // what the canvas shows, as a screen reader names it
};

class ImageVignettes : public ExoCommun {
public:
    ImageVignettes(const TraitsType& traits, const FamilleVignettes& famille, QWidget* parent);

    // A click on the picture beside the enabled vignettes.
    virtual void Dessin_Click();

    // The canvas and the vignettes of the page (vignette i is Vignettes()[i - 1]).
    Dessin* Toile() const { return dessin_; }
    const std::vector<ElementDessin*>& Vignettes() const { return vignettes_; }
    // True when no vignette of the page stands exactly at the zone's position (model twips).
    bool Fn_IsLibre(QPointF zone) const;

protected:
    void EcranInitialiserType() override;

    // Loads the page picture (Data.ImageFichier) into the canvas and centres it.
    void AfficheImageDessin();
    // The page's instruction in the page's font.
    void MontreConsigne();
    // A new vignette for the list item, hidden until the type places it.
    ElementDessin* AjouteVignette(const QString& item);
    // Destroys the page's vignettes.
    void VideVignettes();
    // Names the vignettes as a screen reader reads them: modele gives vignette i's name, and
    // one holding "%1" is numbered from 1 in the reading order of the places of the vignettes
    // that share it (never in the list's order, which may be the answer's). The vignettes that
    // lie whole under another one are not read.
    void NommeVignettes(const std::function<QString(int index)>& modele);
    // The picture the item names from column 20, in the unpacked package; null when missing.
    static QPixmap ImageVignette(const QString& nom);
    // Places and shows a picture vignette from its item (DescripteurVignette, in donnee): its
    // position scaled, not rounded; its picture when the file exists (else it stays without
    // one, in its place); a one-pixel border when asked. Returns the item read.
    DescripteurVignette AfficheVignetteImage(ElementDessin* vignette, bool bordure);
    // Places and styles a label vignette (DescripteurVignetteLien, look from StyleLien): its
    // caption as plain text in Arial at the style's size, its colours (no background for kind
    // "T"), sized to its caption, a border when asked, shown unless it is an intruder left out.
    void AfficheVignetteLien(ElementDessin* vignette, const StyleVignetteLien& style, bool bordure);
    // Lets pending events run (the picture shown before the vignettes, a flash before a sound).
    static void Evenements();

    Dessin* dessin_;
    QLabel* EtiqConsigne;
    QLabel* Etiq_Commentaire;

private:
    const FamilleVignettes famille_;
    std::vector<ElementDessin*> vignettes_;
};
