#pragma once
// What the exercise windows that write on the letter-slot keyboard share on the frame: the
// instruction, the picture Dessin above the slots, the model frame Support_Modèle with its label
// Etiq_Modèle, the comment Etiq_Commentaire and the keyboard with its hooks; the page's keyboard
// keys; and the check of the slots, its retry and its end.
//
// Keys read by LitClavier (level forms at the run's level): Texte.Clavier (kept only with
// Flag.IntrusF/M/D), Flag.ClavierMajuscules, Flag.MotMinuscules, Flag.ToleranceMajusculesF/M/D.
#include "exercises/frame/ExoCommun.h"
#include "exercises/words/ClavierLettres.h"

class QLabel;

class ExoLettres : public ExoCommun {
public:
    ExoLettres(const TraitsType& traits, MembreClavier membre, QWidget* parent);

    ClavierLettres* Clavier() const { return clavier_; }

    // The window's layout, in twips.
    static constexpr double kLargeurInterieure = 10485;
    static constexpr double kHautCases = 4320;
    static constexpr double kHautModele = 300;  // the model frame stands this far above the slots

protected:
    // The page's keyboard keys and case switches.
    struct ClavierPage {
        QString clavier;         // extra keys
        bool majuscules = false;
        bool minuscules = false;
        bool tolerance = false;  // the check ignores letter case
    };
    static ClavierPage LitClavier(const ClesPage& cles);
    // The page font read by the frame.
    QFont PolicePage() const;

    // The instruction, the font and the keyboard of an exercise page: slots and keys made.
    // The page's slots and keys; false, with none made, when they cannot fit in the window.
    bool PrepareLettres(const QString& texte, const ClavierPage& clavier, bool modeAuto);
    // Shows the model text in its frame, as wide as the label and the margin, 300 above the slots.
    void PlaceModele(const QString& texte, double marge, double hauteurSupport);
    // The start of the entry: the keyboard's start, its keys enabled, the slots to find counted.
    void CommenceSaisie();
    // The first steps of every check: comment and check button hidden, toolbar and keys off.
    void DebutVerification();
    // Judges the slots to find: tallies, sounds, the error line with the typed text.
    JugementCases JugeCases(ModeVerification mode, bool tolerance);
    // True when the pupil's check leaves slots to find: the comment shows how many, the toolbar
    // and the keys come back, the cursor on the first slot left.
    bool RelanceSiIncomplet(ModeVerification mode);
    // The text written in full where the slots stood.
    void MontreTexteFini(const QString& marque);

    void EcranInitialiserType() override;
    void MasqueEcran() override;
    bool ToucheClavier(QKeyEvent* evenement) override;
    // What the slots show.
    QStringList EtatReponse() const override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // A click on Dessin.
    virtual void Dessin_Click() {}

    QLabel* EtiqConsigne;
    QLabel* Dessin;
    QLabel* Etiq_Commentaire;
    QFrame* Support_Modèle;
    QLabel* Etiq_Modèle;

private:
    ClavierLettres* clavier_;
};
