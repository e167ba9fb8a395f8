#pragma once
// What the school settings window reads and writes in "param.txt" of the school data folder,
// apart from its window.
#include <QColor>
#include <QPoint>
#include <QString>

inline constexpr int NombreCellulesPalette = 27;

// The colour of a cell of the palette: cell 9a + 3b + c is (255 - 16a, 255 - 16b, 255 - 16c), so
// that red changes slowest and blue fastest; cell 0 is white, cell 26 (223, 223, 223).
QColor CouleurCellule(int cellule);
// The top left corner of a cell, in twips: 9 columns of 3 cells.
QPoint PlaceCellule(int cellule);

// The exchange text that makes the windows take the colour: "[R]", "[V]", "[B]", each number
// with its sign place, lines joined by CR LF, no final line end.
QString EchangeCouleur(const QColor& couleur);

// The settings the window edits, as read or to be written.
struct ReglagesGeneraux {
    bool astuce = true;               // a missing or empty "[ASTUCE]" means tips on
    bool pleinEcran = false;
    bool creationGroupe = false;
    bool autoInscription = false;
    QString motPasse;                 // in plain text
    int separateur = 0;               // 0 tab, 1 comma, 2 semicolon, 3 pipe
    QString rouge, vert, bleu;        // as read, or as picked (with their sign place)
};

ReglagesGeneraux LitReglagesGeneraux(const QString& texte);

// The settings text with the nine keys set, each in place or appended, in the order "[ASTUCE]",
// "[PLEIN_ECRAN]", "[ELV_CREER_GROUPE]", "[ELV_AUTO_INSCRIPTION]", "[MOP]" (scrambled with the
// password key; empty for no password), "[SEPARATEUR]", "[R]", "[V]", "[B]".
QString EcritReglagesGeneraux(const QString& texte, const ReglagesGeneraux& reglages);

// Why the teacher password cannot be stored, "" when it can: a confirmation that differs, a
// password of spaces only (it would read as none), or a character that the Windows-1252 file
// cannot hold (it would never match again). An empty password means none, whatever the
// confirmation.
QString RefusMotPasse(const QString& motPasse, const QString& confirmation);
