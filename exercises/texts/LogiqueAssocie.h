#pragma once
// The sorting page without a screen: the number of categories and their layout, the pool of
// items, the category lists, taking items back, the check and the give-up's correction.
//
// An item is right in category k when "¬" item "¬" occurs, compared exactly, in "¬" table "¬";
// the pool holds the items trimmed, so a table item written with blanks at its ends is never
// right.
#include "exercises/texts/FluxTexte.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The number of categories: Data.NombreColonnes<level> when given (and not 4), else
// Data.NombreCategories when given, else 4; kept within 2 to 4.
int NombreCategories(std::optional<int> colonnesNiveau, std::optional<int> categories);

// The places of the category buttons and lists, in twips: columns side by side (vertical) or
// one row each.
struct PlacesCategories {
    QList<QRect> boutons;
    QList<QRect> listes;
};
PlacesCategories DisposeCategories(int n, bool vertical);

// The table of a category with each line feed made "¬".
QString TableNormalisee(const QString& table);
// The pool of the tables: every item trimmed, blank ones skipped, each once (letter case
// ignored), in table order.
QStringList PoolItems(const QStringList& tables);
// The item is right in the table.
bool ItemJuste(const QString& item, const QString& table);

// The labels of an item: a word with the space that ends it, a group between "<" and ">"
// underlined, a lone space after a group; a CR starts a new line.
struct MotItem {
    QString texte;
    bool souligne = false;
    bool nouvelleLigne = false;  // the label starts a new line
};
QList<MotItem> MotsItem(const QString& item);

// Adds to the list every field of the text cut at the separator that is not blank (nor only
// "=> ") and that the list does not hold exactly; returns them joined, each with "=>" replaced
// by " -".
QString Fn_ChaîneVersListe(QStringList& liste, const QString& texte, const QString& separateur);

inline const QString kPrefixeValide = QStringLiteral("=> ");
inline const QString kLigneCorrige = QStringLiteral("-------- CORRIGÉ ------");

// What a check did, entry by entry.
struct JugementItem {
    int categorie = 0;  // 0-based
    QString item;
    bool juste = false;
};

class TriCategories {
public:
    // The page: its tables and captions (one per category shown).
    void Prepare(const QStringList& tables, const QStringList& libelles);
    // Show-first: each list holds the items of its table.
    void MontreSolution();
    // Empties the lists; the pool stays.
    void Commence();
    // Draws the item at that index of the pool as the current one; false when the pool is empty.
    bool Tire(int index);
    // Puts the current item into category k; false without a current item.
    bool Ajoute(int k);
    // Takes entry i of list k back: the current item (if any) returns to the pool and the entry
    // becomes current. False for an entry validated by a check.
    bool Reprend(int k, int i);
    // The check, each list from its last entry up: right entries validated ("=> "), wrong ones
    // back into the pool. With final, the current item is dropped and each list gets the
    // correction line and its missing items.
    QList<JugementItem> Verifie(bool final);

    int NombreCategories() const { return static_cast<int>(tables_.size()); }
    int N() const { return n_; }
    const QStringList& liste_Mélangée() const { return liste_Mélangée_; }
    const QList<QStringList>& Listes() const { return listes_; }
    const QString& Courant() const { return courant_; }
    int Trouves() const { return trouves_; }
    int Erreurs() const { return erreurs_; }
    // The error text of the last check ("[caption] : item - ..." without the last " - ").
    const QString& TexteErreurs() const { return erreursTexte_; }
    const QString& TexteOublis() const { return oublisTexte_; }

private:
    QStringList tables_;
    QStringList libelles_;
    QStringList liste_Mélangée_;
    QList<QStringList> listes_;
    QString courant_;
    int n_ = 0;
    int trouves_ = 0;
    int erreurs_ = 0;
    QString erreursTexte_;
    QString oublisTexte_;
};
