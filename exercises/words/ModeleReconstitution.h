#pragma once
// The text reconstitution apart from its window: what a page says, the text cut into labels, the
// typed words matched against the hidden ones, the give-up, and where the labels lie.
//
// The text's words are hidden (a row of "_", or of bullets); a typed word that occurs in the text
// is revealed wherever it occurs, one that occurs nowhere goes into the trash list and counts as
// an error. Words between "<" and ">" are given: shown, never to find.
#include "exercises/frame/PageExercice.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// The page's own values, each at its default before a page is read.
struct PageReconstitution {
    QString texte;             // Texte.Exercice
    int flashs = 0;            // flashes allowed
    bool toleranceMajuscules = false;
    bool toleranceAccents = false;
    bool nombreLettres = false;  // hidden words show one bullet per letter
};
// Reads Texte.Exercice; Data.NombreAideFugitives ("Aucune" 0, "Illimitées" 300, else its
// number) and its level forms (numbers only), the one standing last winning;
// Flag.ToleranceMajuscules, Flag.ToleranceAccents and Flag.IndicationNombreLettres with their
// level forms.
PageReconstitution LitPageReconstitution(const ClesPage& cles);

// What a text label holds.
enum class GenreMot {
    AtTrouver,  // a word to find (Tag = the word until it is found)
    Donne,      // a given word
    Separateur, // one separator character
    Saut,       // a line break
};

struct MotTexte {
    GenreMot genre = GenreMot::Separateur;
    QString legende;  // its caption: the word, or the separator
    QString tag;      // the word still to find; "" for anything else and once found
    bool trouve = false;   // revealed by the pupil: green
    bool oublie = false;   // still hidden at the give-up: red
};

// The labels of the text, in order: words, given words, separators (. , ; : ! ? ( ) « » { } [ ],
// the blank, the double quote, the line feed); a line feed ends the text. "<" and ">" make no
// label.
QList<MotTexte> DecoupeTexte(const QString& texte);

// What a label shows and in which palette colour: a word still to find shows its word in magenta
// when montrer, else as many "_" (or bullets when puces) as it has characters, in black.
struct AffichageMot {
    QString texte;
    int couleur = 0;
};
AffichageMot Affichage(const MotTexte& mot, bool montrer, bool puces);

// The result of a validated word.
struct Validation {
    bool vide = false;       // only blanks were typed
    bool rejete = false;     // it matches nothing: into the trash
    QList<int> reveles;      // the labels revealed, in order
};

// The most pieces (words, spaces and signs, each a label) a text is laid out in: a dozen screens
// of the text's area. A longer text refuses its page before any label is made.
inline constexpr int kMorceauxTexteMaxi = 4000;

class TexteReconstitution {
public:
    // Cuts the text; ATrouver() counts its words to find.
    void Prepare(const QString& texte);
    int ATrouver() const { return aTrouver_; }
    int Restants() const;

    // Matches the typed text, trimmed, against every label in order: a word to find equal to it
    // (exactly, or ignoring case, or without accents, as the tolerances allow) is revealed, and
    // apres(label) runs after each reveal (the window plays its sound there). A label with no word
    // to find (a given word, a separator, a word found) whose caption matches recognises it: then
    // it is neither revealed nor rejected.
    Validation Valide(const QString& saisie, bool majuscules, bool accents, const std::function<void(int)>& apres = {});
    // The give-up: every word still to find is marked missed; returns them in order.
    QStringList Abandonne();

    QList<MotTexte> mots;

private:
    int aTrouver_ = 0;
};

// The places (twips) of the labels laid out from (x0, haut): a line break moves down by R(a x 1.3)
// and back to x0 (it is not placed: an empty rectangle); any other label starts a new line
// (top + a) when it would pass limite; each next label stands 10 twips after the previous one.
// a = R(h + h / 8), h the height of a label; largeur(i) the width of label i.
QList<QRect> DisposeMots(int nombre, const std::function<int(int)>& largeur, const std::function<bool(int)>& saut,
                         int h, int x0, int haut, int limite);
