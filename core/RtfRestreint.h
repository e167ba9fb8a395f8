#pragma once
// Rich text drawn by the program itself: help texts, explanation pages, the document reader's
// pages and run reports, written in a small subset of RTF.
//
// LitRTF reads a text into drawing steps (fonts, sizes, styles, colours, words, line ends);
// DessineRTF plays those steps into a picture box with word wrap.
#include <QColor>
#include <QList>
#include <QString>

class BoiteImage;

// The characters of an RTF file read whole as Windows-1252, cut before its last "}" so that a
// caller may draw it or append to it; "" when the file cannot be opened.
QString ChargeRTF(const QString& chemin);

// The characters outside brace groups. Each top-level group that closes leaves " ¤ " in its
// place, unless what is kept so far has at most 2 characters or already ends with " ¤ ".
// A "}" outside any group is dropped. An escaped brace or backslash ("\{", "\}", "\\") is text:
// it is kept outside groups and never opens or closes one.
QString TexteHorsGroupes(const QString& texte);

// One drawing step.
struct EtapeRTF {
    enum class Genre {
        FinLigne,   // next line, back to the left margin
        Police,     // texte: the font name
        Taille,     // taille: points
        Gras,       // actif
        Italique,   // actif
        Souligne,   // actif
        Barre,      // actif: strike-through
        Couleur,    // couleur
        Mot,        // texte: a word as read, its spaces in front; it may begin with the mark
                    // "¬" of the space that ended a command, which is never written
        Caractere,  // texte: one character written where the position is, without wrap
    };
    Genre genre = Genre::Mot;
    QString texte;
    double taille = 0;
    bool actif = false;
    QColor couleur;

    bool operator==(const EtapeRTF&) const = default;
};

// The marks that the reader puts in the text it draws.
inline constexpr QChar MarqueFinCommande = QChar(0x00AC);     // "¬"
inline const QString MarqueGroupe = QStringLiteral(" \u00A4 ");  // " ¤ "

// The characters of a body that the drawing reads; kCorpsEntier reads all of it.
inline constexpr qsizetype kLongueurLueRTF = 3000;
inline constexpr qsizetype kCorpsEntier = -1;

// The steps that draw the text, once the drawing has started with black Arial 12, no bold,
// italic, underline or strike-through. At most the first `longueur` characters of the body are
// read (3000 unless the caller reads the whole body). Characters written as escapes join the
// word they stand in: "\\", "\{", "\}" and the Unicode escape "\uN" with its stand-in
// character; a hexadecimal escape "\'hh" is drawn on its own.
QList<EtapeRTF> LitRTF(const QString& texte, qsizetype longueur = kLongueurLueRTF);

// Clears the picture box and draws the text into it from the height haut (pixels; a negative
// one leaves the start above the box), word-wrapped to its width less a margin of 50 twips on
// both sides; a word wider than that line is cut where the line ends. Returns the height the
// text takes, from haut to the bottom of its last line, drawn or not. The box is then read by
// screen readers as the plain text drawn: its paragraphs, each on a line.
qreal DessineRTF(BoiteImage& boite, const QString& texte, qsizetype longueur = kLongueurLueRTF, qreal haut = 0);
