#pragma once
// The letter-slot keyboard on a window: the slots Lettre(i), the keys Btn_clavier(k), the arrows
// Btn_FlècheGauche and Btn_FlècheDroite, Btn_Espace (copying, dictation) and Btn_Défaire
// (expression window), over the model ModeleLettres.
//
// The host window gives its parent widget, its layout (inner width, slot top, arrow places) and
// its hooks; per page it sets the font, prepares the text, and starts the entry; it reads and
// sets the cursor (LettreCourante), reads the slots, and passes every key it previews to
// Touche(). The host judges the slots in its own check with Juge(). Nothing here knows the
// exercise frame.
//
// Re-entrancy: while a key fills slots in automatic mode, or while Juge() plays its sounds, the
// window's events run (a sound is waited for); keys, slot clicks and arrows do nothing then.
// Both are paced sequences (core/SequenceRythmee.h): an Esc meanwhile runs the echap hook at
// the end of the sound that plays.
#include "exercises/words/ModeleLettres.h"

#include <QFont>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

// The host's place for the keyboard, in twips.
struct PlaceClavier {
    double largeurInterieure = 10485;  // the window's inner width
    double hautCases = 4200;           // top of the slots
    double gaucheFlecheGauche = 3600;
    double gaucheFlecheDroite = 6285;
    double gaucheEspace = 4275;
    double largeurFleche = 600;
    double largeurEspace = 1935;
    double hauteurFleches = 450;       // arrows' height where they do not take the key height
    double limiteBasse = 1e9;          // what the arrows' row must end above (the window's controls)
};

// Where a page's slots, keys and arrows stand, in twips, in a font: the slots in one row centred
// in the inner width, or in centred rows when they do not fit in it; the keys under them in one
// or two rows, or in more when two do not fit; the arrows' row under the keys.
// A given slot is never narrower than its text.
struct DispositionClavier {
    QList<QRectF> cases;
    QList<QRectF> touches;
    double hauteurCase = 0;
    double hautFleches = 0;
    double hauteurFleches = 0;
    bool tient = false;  // the arrows' row ends above place.limiteBasse
};
DispositionClavier DisposeClavier(const ModeleLettres& modele, const QFont& police, const PlaceClavier& place);

// The font the page's slots and keys are written in: the page font when they fit, else the
// largest smaller size, down to kTaillePoliceLisible, in which they do; nothing when they do not
// fit even so.
std::optional<QFont> PoliceClavier(const ModeleLettres& modele, const QFont& police, const PlaceClavier& place);

// What the host does for the keyboard.
struct HotesClavier {
    // The window's check, as from its check button (automatic mode, once every slot is filled).
    std::function<void()> verifier;
    // Typing on the physical keyboard counts only while this is true (the window's
    // Btn_Abandonner is enabled).
    std::function<bool()> saisiePermise;
    // Shows (true) or hides the window's check button.
    std::function<void(bool)> montreVerifier;
    // Esc.
    std::function<void()> echap;
    // Plays a feedback sound ("reussi", "echec") to its end.
    std::function<void(const QString&)> joueSonAttente;
    // Automatic mode: one slot found (true) or one key that matched nothing (false).
    std::function<void(bool)> noteAuto;
    // Btn_Défaire has emptied the slots (the host's toolbar rule).
    std::function<void()> apresDefaire;
};

class ClavierLettres : public QObject {
public:
    ClavierLettres(QWidget* parent, MembreClavier membre, const PlaceClavier& place, HotesClavier hotes);

    ModeleLettres& Modele() { return modele_; }
    const ModeleLettres& Modele() const { return modele_; }

    // The page font, on slot 0, key 0 and every slot and key made from them.
    void FixePolice(const QFont& police);
    // The page's text and extra keys: slots and keys made and laid out, all hidden, in the page
    // font or a smaller one in which they fit. False, with no slot or key made, when they cannot
    // fit above the place's lower limit (the host refuses the page).
    bool PrépareClavier(const QString& texte, const QString& clavier);
    // Shows the solution on a yellow back (all slots shown), before the pupil starts.
    void MontreSolution();
    // The entry starts: empty slots, keys, arrows (not in automatic mode) and space shown, the
    // cursor on the first slot to find. With no slot to find the check button shows at once.
    void Commence();
    // Keys, space and arrows enabled (arrows as the cursor allows) or disabled.
    void ActiveSaisie(bool actif);
    // The page reset: slots and keys made for the page destroyed, slot 0 and key 0 hidden.
    void Reinitialise();
    // The check of the slots to find: each one shown and its sound played in turn.
    JugementCases Juge(bool passer, bool tolerance);
    // Every slot emptied and hidden; slot 0 shows the text, as wide as it, centred.
    void MontreTexte(const QString& texte);
    // Every slot and key hidden, with the arrows and the space (abandon).
    void Masque();

    int LettreCourante() const { return modele_.LettreCourante(); }
    void FixeLettreCourante(int n);
    // Puts the cursor on the first slot to find from slot n onwards (-1: the first).
    void PointeLettre(int n, bool versDroite);
    // True while a key fills slots or a check plays its sounds.
    bool Occupe() const { return occupe_; }

    // The handlers of the controls, also called in code.
    void Btn_clavier_Click(int k);
    void Btn_Espace_Click();
    void Btn_FlècheGauche_Click();
    void Btn_FlècheDroite_Click();
    void Lettre_Click(int i);
    void Btn_Défaire_Click();
    // A key the window previews; true when the keyboard used it (the key goes no further). A
    // character presses the key that shows it; digits typed in a row make one number, which
    // presses the key that shows the number (ModeleLettres::ChiffreTape). Enter is never the
    // keyboard's: the window decides what it does, and it never types a key.
    bool Touche(QKeyEvent* evenement);

    QLabel* Lettre(int i) const { return lettres_.value(i); }
    QPushButton* Btn_clavier(int k) const { return touches_.value(k); }
    int NombreLettres() const { return static_cast<int>(lettres_.size()); }
    int NombreTouches() const { return static_cast<int>(touches_.size()); }
    QPushButton* Btn_FlècheGauche;
    QPushButton* Btn_FlècheDroite;
    QPushButton* Btn_Espace = nullptr;
    QPushButton* Btn_Défaire = nullptr;

    // The widest key text in the window's font, in twips, rounded.
    int fn_RendsLargeurMaxi() const;
    // The width in twips of a text in the page font.
    double LargeurTexte(const QString& texte) const;

    // Every slot shown as the model holds it (a window that judges the slots itself).
    void Rafraichit();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void RafraichitCase(int i);
    void TesteFlèches();
    // Key k pressed: its text into the cursor slot (or, in automatic mode, every slot expecting it).
    void Presse(int k);
    // A digit typed on the keyboard (ModeleLettres::ChiffreTape); false when it begins no key.
    bool TapeChiffre(QChar chiffre);
    void ApresTouche();
    void RemplitAuto(const QString& texte);

    QWidget* parent_;
    ModeleLettres modele_;
    PlaceClavier place_;
    HotesClavier hotes_;
    QFont police_;
    QList<QLabel*> lettres_;
    QList<QPushButton*> touches_;
    double hauteurCase_ = 0;
    bool occupe_ = false;
};
