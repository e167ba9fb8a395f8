#pragma once
// ExoRegroupeMath, grouping into coloured zones ("Regroupements mathématiques"): the page picture
// is divided into zones of plain colours; the pupil drags valued objects (ObjetsAGlisser) into
// the zones so that each zone's values add up to its target (and, where asked, each zone holds a
// given number of objects). A zone may be a bin in which dropped objects disappear. The check
// finds each object's zone by the picture's colour under its centre, may count the objects on
// screen and aloud, tells which colours hold too much or not enough; once the grouping is right
// (or given up) the page's writing is asked in the expression window ("RegroupeMath").
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the common ones:
// Data.ImageFichier, Texte.ListePoints, Texte.ValeursCibles (ZonesCibles.h),
// Texte.ListePointsCorrigé (the corrected layout: X in columns 1-5, Y in 7-11, unscaled, the
// picture from 13 on, items ended by "¬"), Flag.MontrerF/M/D, Flag.CompterF/M/D,
// Flag.CompterOralementF/M/D, Flag.ExpressionSansImageF/M/D, Flag.SilenceF/M/D and the
// expression keys. A page whose picture is missing or cannot be read, or that lists more
// objects than a page holds (its corrected layout too), is refused.
#include "exercises/numbers/ObjetsAGlisser.h"
#include "exercises/numbers/ZonesCibles.h"

#include <optional>

class ExoRegroupeMath : public ObjetsAGlisser {
    Q_OBJECT
public:
    explicit ExoRegroupeMath(QWidget* parent = nullptr);

    // The bin's colour of the page; none when no zone is the bin.
    std::optional<QRgb> Fn_RendCouleurPoubelle() const;
    // Shows the corrected layout in place of the objects; the canvas is disabled meanwhile.
    void AfficheCorrigé();

    ElementDessin* Etiq_Comptage;

protected:
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void Btn_Défaire_Click() override;
    void EcranInitialiserType() override;

    bool PeutPrendre(int index) const override;
    void CopieLaissee(int copie, int prise) override;
    void Objet_MouseUp(int index) override;

private:
    void CompteSurEcran(const Comptage& comptage);

    QString valeursCibles_;
    QString corrige_;
    bool compter_ = false;
    bool oralement_ = false;
    bool sansImage_ = false;
    std::optional<QRgb> poubelle_;
};
