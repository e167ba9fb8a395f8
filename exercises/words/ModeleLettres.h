#pragma once
// The letter-slot keyboard without its widgets: the slots of a marked-up text, the sorted keys,
// the cursor, the typing and the key layout. Four windows carry it (word copying, dictation,
// mental-calculation writing and the expression window); they differ only by their row of
// TraitsMembre. Nothing here knows the exercise frame, so the number exercises can embed it.
//
// Slots come from a marked-up text: "<...>" (copying, dictation) or "{...}" (calculation,
// expression) marks given text, shown from the start and never typed; "[...]" makes one slot of
// a multi-letter unit; any other character is a slot by itself. The calculation and expression
// members keep only the text before the first "|".
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

// The four windows that carry the keyboard.
enum class MembreClavier {
    CopieMots,       // word copying
    DicteeMots,      // dictation
    CalculReflechi,  // mental-calculation writing
    Expression,      // the expression window
};

// When a key has filled a slot, what the check button does once no slot is empty.
enum class VerifierApresTouche {
    MontreSiRempli,   // shown once full, never hidden by typing
    VisibleSiRempli,  // visible exactly while full
};

// What sets one member apart: one row each.
struct TraitsMembre {
    MembreClavier membre;
    QChar debutDonne;              // '<' or '{'
    QChar finDonne;                // '>' or '}'
    bool premiereAlternative;      // only the text before the first "|" is written
    bool majuscules;               // the upper-case keys flag applies (keys and extra keys)
    bool refuseInterrogation;      // "?" never becomes a key
    bool boutonEspace;             // Btn_Espace exists
    bool hauteurFleches;           // the arrows (and Btn_Espace) take the key height
    bool testeType;                // TesteType after each cursor move (operator keys)
    bool clicSurATrouverSeul;      // a click on a slot not to find acts on the cursor slot
    bool soulignesParCaractere;    // an empty slot shows one "_" per character of its text
    bool largeurSelonTexte;        // given slots as wide as their text, others the widest key
    bool regleMinuscules;          // the lower-case rule applies
    bool modeAutoPossible;         // one key fills every slot that expects it
    bool defaire;                  // Btn_Défaire exists
    VerifierApresTouche verifier;
};

const TraitsMembre& TraitsDuMembre(MembreClavier membre);

// The state of a slot, which its text colour shows (palette index).
enum class EtatCase {
    ATrouver = 0,  // black
    Donnee = 1,    // blue: given, never typed, never judged
    Trouvee = 2,   // green: found
    Revelee = 12,  // red: shown after a give-up
};

// The back colour of a slot (palette index).
enum class FondCase {
    Normal = 15,    // white
    Curseur = 11,   // light cyan
    Solution = 14,  // light yellow: the solution shown before the pupil starts
};

struct CaseLettre {
    QString attendu;   // the expected character or unit; "" on a given slot
    QString affiche;   // what the slot shows
    EtatCase etat = EtatCase::ATrouver;
    FondCase fond = FondCase::Normal;
    bool vide = false; // no key has filled it since the entry started (or since a check emptied it)
};

// The switches of a page.
struct OptionsClavier {
    bool majuscules = false;  // upper-case keys (Flag.ClavierMajuscules)
    bool minuscules = false;  // lower-case rule (Flag.MotMinuscules)
    bool interprete = false;  // interpreted writing: operator positions take operator keys only
    bool modeAuto = false;    // dictation's automatic mode
};

// What a check found in the slots.
struct JugementCases {
    QString tape;      // the shown texts of all slots, joined, before the check changed them
    int trouves = 0;
    int erreurs = 0;
};

class ModeleLettres {
public:
    explicit ModeleLettres(MembreClavier membre);

    const TraitsMembre& Traits() const { return *traits_; }
    OptionsClavier options;

    // The page reset: no slot, no key, no cursor.
    void Reinitialise();
    // The slots of the marked-up text; each slot to find adds its text to the keys. A "[" left
    // open makes one slot of the rest of the text.
    void PrépareLettres(const QString& texte);
    // The extra keys, separated by single spaces; an empty piece is refused.
    void AjouteTouchesSupplementaires(const QString& clavier);
    // Adds a key unless it is there already (exact comparison), " ", "" or, where refused, "?".
    void AjouteListeLettres(const QString& touche);

    const QList<CaseLettre>& Cases() const { return cases_; }
    CaseLettre& Case(int i) { return cases_[i]; }
    int DerniereLettre() const { return static_cast<int>(cases_.size()) - 1; }
    // The keys in their sorted order (letter case ignored).
    QStringList Touches() const;
    int DerniereTouche() const { return static_cast<int>(Touches().size()) - 1; }
    // Slots to find counted by PrépareLettres.
    int ATrouver() const { return aTrouver_; }
    // True when a slot after the first expects a space.
    bool EspaceAttendu() const;

    // The cursor slot, -1 when there is none. A value outside the slots counts as none.
    int LettreCourante() const { return courante_; }
    void FixeLettreCourante(int n);
    bool CurseurValide() const { return courante_ >= 0 && courante_ < cases_.size(); }

    // The entry starts: slots to find emptied on a white back, cursor on the first of them.
    void Commence();
    // Shows the solution on a yellow back before the pupil starts.
    void MontreSolution();
    // Searches from slot n forwards (versDroite) or backwards for a slot to find and makes it
    // the cursor; nothing changes when none is found. In automatic mode there is no search.
    void PointeLettre(int n, bool versDroite);
    // A slot to find lies before (gauche) or after (droite) the cursor; with no cursor every
    // slot counts as after it.
    bool FlecheGauche() const;
    bool FlecheDroite() const;
    // Whether key k may be pressed on the cursor slot (interpreted writing); all keys otherwise.
    bool ToucheActive(int k) const;
    // A click on slot i; true when the cursor moved.
    bool CliqueLettre(int i);
    // Key k (or the space when k is -1) written into the cursor slot, the cursor moved on; false
    // when nothing was written (no cursor).
    bool Tape(int k);
    bool TapeEspace() { return Tape(-1); }
    // The slots to find that the text fills in automatic mode (letter case ignored), in order.
    QList<int> CasesAuto(const QString& texte) const;
    // Fills slot i with its expected text, found.
    void RemplitTrouvee(int i);
    // The first key whose caption equals the typed text exactly; -1 when none.
    int ToucheDuTexte(const QString& texte) const;

    // A digit typed on the keyboard. Digits typed in a row make one number, which presses the key
    // that shows it ("1" then "2" press the key "12"); while the number only begins a key's
    // caption, it waits for its next digit. When the shorter number has filled a slot and the
    // longer one has a key too, the longer one goes into that slot in its place, while the slot
    // still shows the shorter one and the cursor has not moved since.
    struct FrappeChiffre {
        bool utilise = false;  // false: the digit begins no key's caption (nothing waits)
        int touche = -1;       // the key to press; -1 while the number waits for a digit
        int dans = -1;         // the slot to write into (the cursor goes there first)
    };
    FrappeChiffre ChiffreTape(QChar chiffre);
    // The number's key has written into slot i (and moved the cursor on).
    void NoteNombre(int i);
    // Any other key or action: the next digit starts a new number.
    void OublieNombre();
    // Every slot to find emptied again and the cursor on the first.
    void Defaire();

    // True when no slot is empty.
    bool Fn_IsTerminé() const;
    // True when a slot to find has been filled.
    bool fn_IsCommencé() const;
    // The number of empty slots.
    int fn_CompteVide() const;
    // True when no character of a occurs in b.
    static bool fn_NeContientPas(const QString& a, const QString& b);

    // The check of the slots to find, in order; judge(i, juste) runs after each slot has changed
    // (to show it and play its sound). A wrong slot is emptied again for a retry, or shows its
    // expected text in red on a give-up (passer). With tolerance, letter case is ignored.
    JugementCases Juge(bool passer, bool tolerance, const std::function<void(int, bool)>& apres);
    // The text of the slots to find written in the entry state again ("_" per character or one).
    QString Soulignes(const CaseLettre& c) const;

private:
    // True when a key's caption begins with the text (exact comparison).
    bool CommenceTouche(const QString& debut) const;

    const TraitsMembre* traits_;
    QList<CaseLettre> cases_;
    QStringList touches_;  // sorted
    int courante_ = -1;
    int aTrouver_ = 0;
    QString nombre_;          // the digits typed in a row
    int caseNombre_ = -1;     // the slot they filled, -1 when none
    int curseurNombre_ = -1;  // the cursor once they had
};

// Where the keys stand, in twips: n keys of width w and height h, the first row at the top
// given, centred in the inner width; two rows when they do not fit in the width less 200.
struct DispositionTouches {
    QList<QPointF> positions;
    double hautFleches = 0;  // top of the arrows: 10 under the last key
};
DispositionTouches DisposeTouches(int n, double largeur, double hauteur, double haut, double largeurInterieure);

// Items of the widths given (twips), `ecart` apart, in rows each centred in the inner width: a
// row takes items while they fit in the width less 200, the next row stands `pas` lower. The
// rectangles, in order; the first row at the top given.
QList<QRectF> DisposeRangees(const QList<double>& largeurs, double hauteur, double haut, double ecart, double pas,
                             double largeurInterieure);
