#pragma once
// The words of the highlighting and underlining windows: a text read into word labels, gaps
// and line breaks, and the labels placed on lines, in twips, through a measuring function so
// that the layout runs without a screen.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

struct ElementMots {
    enum class Genre {
        Mot,      // texte: the label's caption (trimmed, never blank); tag: its group
        Espace,   // a blank outside a label: the flow moves on by one space
        FinLigne, // a line break
    };
    Genre genre = Genre::Mot;
    QString texte;
    QString tag;

    bool operator==(const ElementMots&) const = default;
};

struct ParametresMots {
    int gauche = 420;       // where a line starts
    int haut = 0;           // top of the first line
    int pas = 0;            // line step s: a wrap moves the top by s, a line break by 1.3 s
    int limiteDroite = 0;   // a word that would pass it starts a new line
    int largeurEspace = 0;  // what a gap moves the flow on by
    // The page picture the lines run beside: a line whose top is greater than its top - s
    // starts at its right edge + 420.
    std::optional<QRect> image;
};

// The top left of each word, in order. A word wider than a line stands alone on its line.
QList<QPoint> PlaceMots(const QList<ElementMots>& elements, const ParametresMots& parametres,
                        const std::function<int(const QString&)>& largeurMot);

// The line step of labels h high: h + h / 8, rounded.
int PasMots(int hauteur);

// The words of the elements, in order.
QList<ElementMots> MotsDe(const QList<ElementMots>& elements);

// The author's comment on a group: the first line of the comments text that begins with the
// expression (letter case counting), from the expression to the end of the line.
// When the expression begins with an opening bracket ("<", "{", "[" or "("), every such bracket
// of the line is removed, every matching closing bracket becomes fermant and the verdict goes in
// front; otherwise the line stays as it is, without verdict. "" when the expression is not
// there; else CR LF and the line.
QString CommentaireGroupe(const QString& commentaires, const QString& expression, const QString& verdict,
                          const QString& fermant);
// The closing bracket of an opening one ("<" ">", "{" "}", "[" "]", "(" ")"); a null char else.
QChar FermantDe(QChar ouvrant);
