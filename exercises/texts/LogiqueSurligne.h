#pragma once
// The highlighting exercise without a screen: the words of the marked text, the category
// buttons of a page, the judging of one word and the comments.
//
// Categories, by index: 0 yellow "<" ">", 1 red "{" "}", 2 blue "[" "]", 3 green "(" ")".
// A word's tag is its category letter "j", "r", "b", "v", or "" outside any group.
#include "exercises/texts/MotsEnLignes.h"

#include <QString>

#include <array>

inline constexpr int kCategories = 4;
// The green caption that makes the green group the words that must stay uncoloured.
inline const QString kHorsSelection = QStringLiteral("Hors sélection");

// The category of a tag, -1 for "" (outside any group).
int CategorieDuTag(const QString& tag);
// The tag of a category ("j", "r", "b", "v").
QString TagCategorie(int categorie);
// The opening and closing brackets of a category.
QChar OuvrantCategorie(int categorie);

// Reads the text (its CR LF and "¬" are line breaks): a bracket ends the word before it; an
// opening bracket sets the group (inside a group it switches it), any closing bracket ends it;
// inside a group a blank stays in the label, outside it ends the word and adds a gap; a line
// break ends the word and the group goes on. A word that is blank is left out.
QList<ElementMots> MotsSurligne(const QString& texte);

// The items of the words: every word of a category, green ones only when the green caption is
// not "Hors sélection".
int ItemsSurligne(const QList<ElementMots>& elements, bool horsSelection);

// The category buttons of a page.
struct BoutonsSurligne {
    std::array<bool, kCategories> participent{};  // the category takes part in the page
    std::array<bool, kCategories> visibles{};
    std::array<QString, kCategories> libelles;    // caption shown ("-" when masked)
    std::array<int, kCategories> x{};             // left edge, in twips, of those taking part
    int taille = 14;                              // the buttons' font
    bool gras = true;
    int selection = -1;                           // the default choice; -1 keeps the last one
};
// captions by category index; the instruction picks the default choice. Every non-empty
// caption sets up its button (the green one, unless it is "Hors sélection", as the others);
// when masked and fewer than two take part, no button shows but the one taking part is still
// chosen. Buttons are packed from x 5880 leftwards, green first, 40 twips apart; the one whose
// caption occurs first in the instruction (letter case ignored; a tie goes to the one packed
// first) is chosen; a lone masked category is chosen all the same.
BoutonsSurligne PrepareBoutons(const std::array<QString, kCategories>& libelles, bool masque,
                               const QString& consigne, int largeurBouton = 1815);
// The categories whose buttons show, from left to right on the page: the keys 1 to n choose
// them in that order.
QList<int> CategoriesEnOrdre(const BoutonsSurligne& boutons);

// Paint of a word: not painted, black (no category chosen) or a category's light colour.
inline constexpr int kSansPeinture = -2;
inline constexpr int kPeintureNoire = -1;

struct JugementMot {
    enum class Fond { Garde, Fenetre, Forte };
    bool trouve = false;
    bool erreur = false;
    bool oubli = false;       // joins the missed list
    Fond fond = Fond::Garde;  // the word's back colour afterwards
    bool bordure = false;     // judged and locked
    bool texteRouge = false;
    QString son;              // "reussi", "echec" or ""
    QString verdict;          // the comment's verdict; "" gives no comment
    bool commentaireSiTrouve = false;  // the comment only when the author wrote one
};
// One word without border judged: categorie is the word's (-1 outside any group), horsSelection
// tells that it is a green word while the green caption is "Hors sélection".
JugementMot JugeMotSurligne(int categorie, bool horsSelection, int peinture, bool final);

// The comment on one judged word (the expression is the word in brackets, or bare): see
// CommentaireGroupe, with " -> " for the closing bracket.
QString Fn_Commente(const QString& commentaires, const QString& verdict, const QString& expression);
