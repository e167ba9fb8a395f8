#pragma once
// The flash reading apart from its window: what a page says, where its pictures lie, how long a
// flash and a re-view last, the picks and their judgement.
//
// A sentence is flashed for (time per character) x (its characters) ms, then hidden; the pupil
// picks every picture that matches it. Each judged pick changes the time per character: x 0.9
// after a right one, x 1.1 after a wrong one, rounded each time, in picture order.
#include "exercises/frame/DeroulementExercice.h"
#include "exercises/frame/PageExercice.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

inline constexpr int kImagesFlash = 6;

// The page's own values, each at its default before a page is read.
struct PageLectureFlash {
    QString phrase;                    // Texte.Exercice, line feeds made CR LF
    FichierPaquet images[kImagesFlash];  // Data.ImageFichier1..6
    bool gagne[kImagesFlash] = {};     // Flag.ImageGagne1..6: only the value "1" makes a match
    qint64 dureeParCaractere = 300;    // Data.DureeAffichageF/M/D, ms; a negative value reads 0
    int revues = 2;                    // Data.AidesFugitivesF/M/D: re-views allowed
};
// Reads the keys above (the display time and the re-views only in their level forms).
PageLectureFlash LitPageLectureFlash(const ClesPage& cles);

// The time a flash shows a sentence of that many characters, and a re-view (a fifth shorter,
// the fifth taken in whole characters).
qint64 DureeFlashPhrase(qint64 parCaractere, qint64 caracteres);
qint64 DureeRevue(qint64 parCaractere, qint64 caracteres);
// The time per character after a judged pick.
qint64 DureeApresChoix(qint64 parCaractere, bool juste);

// The top-left corners of 1 to 6 picture slots (FW x FH twips), in picture order, laid out in
// the window's inner width sw between the sentence band's lower edge ye and the base line yb.
QList<QPoint> EmplacementsFlash(int images, int sw, int fw, int fh, int ye, int yb);

// The pick mark of a picture.
enum class Repere {
    Libre,   // hidden: not picked; the picture takes clicks
    Choisi,  // shown in dark blue: picked, not judged yet; a click unpicks it
    Juste,   // shown in green: a right pick
    Faux,    // hidden, the picture crossed out in red: a wrong pick
    Oublie,  // shown in red: a match the pupil missed (give-up)
};

// The picks of a page.
class ChoixFlash {
public:
    // The named pictures (index 0 to 5) and whether each matches.
    void Prepare(const PageLectureFlash& page);
    int ATrouver() const;
    bool Nommee(int index) const { return nommee_[index]; }
    Repere Etat(int index) const { return etats_[index]; }
    // A click on the picture: picks or unpicks it. False when the picture takes no click.
    bool Clique(int index);
    // Some pick waits for its judgement: the check is offered.
    bool ChoixEnAttente() const;
    // Judges the picture when it is picked: right or wrong, the tallies grow. Nothing otherwise.
    std::optional<bool> Juge(int index, ComptePage& compte);
    // Give-up: a match not picked is marked missed and counts as an error; true when it was.
    bool MarqueOubli(int index, ComptePage& compte);

private:
    bool nommee_[kImagesFlash] = {};
    bool gagne_[kImagesFlash] = {};
    Repere etats_[kImagesFlash] = {};
};
