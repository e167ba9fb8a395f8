#pragma once
// A text read page by page: the body cut into pages of 20 displayed lines, and the glossary of
// the words that the body marks with "*".
//
// The file may carry its glossary after a separator line "===": one entry a line, the word, "|",
// then its definition, in which "\" stands for a line break.
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

struct DocumentTexte {
    QString corps;
    QString glossaire;
    bool aGlossaire = false;
};

// Splits the text at its first "===": the body ends two characters before it, the glossary starts
// five characters after its start.
DocumentTexte DecoupeDocument(const QString& texte);

// The page table: "1" (the first character), then the offset of each later page's start, then the
// body's length. A page holds 20 displayed lines of the body laid out in the font and width given;
// a break needs more than 100 characters since the previous one, else it waits for the next
// multiple of 20 lines. An empty body has one empty page.
QList<int> TablePages(const QString& corps, const QFont& police, int largeurPixels);

// The height in pixels that a text box needs to show the given number of lines in the font,
// its document margin included.
int HauteurPourLignes(const QFont& police, int lignes, double marge);

// The number of pages of a table.
inline int NombrePages(const QList<int>& table) { return static_cast<int>(table.size()) - 1; }

// The text of page k (from 1), trimmed of its spaces, of the line ends before it and of one
// carriage return after it.
QString TextePage(const QString& corps, const QList<int>& table, int page);

// The glossary lines, the empty last one included.
QStringList ChargeDictionnaire(const QString& glossaire);

// The text with every character that is not a letter, a digit or "*" turned into a space.
QString Fn_Lettres(const QString& texte);

// The glossary entries of the words that the page marks with "*", as the page-turner shows them.
QString ChercheDictionnaire(const QString& textePage, const QStringList& dictionnaire);
