#pragma once
// The small pictures and labels ("vignettes") that the picture exercises lay over their page
// picture: the list of the page key Texte.ListeVignettes and its two item formats, read here
// without any window so that the placing, moves, linking and reordering types share one reader.
//
// List: items each ended by "¬" (the last one too); a text that does not end with "¬" loses
// its last item. Items are taken as written, never trimmed.
//
// Items are read by fixed columns counted in characters (a "¬", "°" or "è" is one column),
// from 1; separators may hold any character:
//   DescripteurVignette      1-5 X, 7-11 Y (twips at scale 100), 13-16 value or key, 18 kind,
//                            20 on picture file name in the unpacked package.
//   DescripteurVignetteLien  1-5 X, 7-11 Y, 13 size digit, 15 kind, 16-18 link codes,
//                            20 on caption ("°" alone stands for three spaces).
// A short item reads its missing columns as empty (a number as 0).
#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

// The items of a Texte.ListeVignettes value.
QStringList ItemsListeVignettes(const QString& texte);

// An item of the placing and moves exercises.
struct DescripteurVignette {
    double x = 0;     // twips at scale 100
    double y = 0;
    QString valeur;   // columns 13-16 as written (the placing key, or the value of a collectable)
    QChar genre;      // column 18 as written; null when the item is shorter
    QString image;    // column 20 on

    static DescripteurVignette Lit(const QString& item);
    // The kind in upper case (the moves exercise reads it in any case).
    QChar GenreMajuscule() const { return genre.toUpper(); }
};

// An item of the linking exercise.
struct DescripteurVignetteLien {
    double x = 0;
    double y = 0;
    int taille = 0;    // column 13, a digit
    QChar genre;       // column 15 in upper case: "G", "D", "T", "I" or any other letter
    QString codes;     // columns 16-18
    QString legende;   // column 20 on, as written

    static DescripteurVignetteLien Lit(const QString& item);
    // The caption as shown: "°" alone becomes three spaces.
    QString LegendeAffichee() const;
};

// The position on this screen (twips) of a position written at scale 100, at the screen scale
// in percent; not rounded.
QPointF PositionEcran(double x, double y, int echelle);

// How a label of the linking exercise looks, from its item and the page's colours.
struct StyleVignetteLien {
    QPointF position;      // twips on this screen, not rounded
    int taillePolice = 0;  // points: Int(6 x scale / 100) + 2 x size digit
    QString legende;       // as shown
    bool transparent = false;  // kind "T": no background
    QColor fond;           // the back colour (the template's &HFF8080 when transparent)
    QColor texte;          // black over a back colour drawn above &H7FFFFF, white otherwise
    bool visible = true;   // an intruder shows only when intruders are on at the run's level
};
// couleurG and couleurD are the page's Data.CouleurG and Data.CouleurD as numbers.
StyleVignetteLien StyleLien(const DescripteurVignetteLien& d, qint64 couleurG, qint64 couleurD, bool intrus,
                            int echelle);

// True when no position of the list is exactly the zone's position (both left and top); true
// for an empty list. Positions are the model's, in twips.
bool Fn_IsLibre(const std::vector<QPointF>& positions, QPointF zone);
