/*
 * Runs a sorting exercise on plain strings. Prepare fills a pool from the category tables, Tire
 * moves one item from the pool to the current slot, and Ajoute moves it on into a category list.
 * Verifie compares the lists with the tables, marks right entries with a "=> " prefix and sends
 * wrong ones back to the pool. That prefix is the only record of a validated entry, and the other
 * methods test for it.
 */
#include "exercises/texts/LogiqueAssocie.h"

#include "core/Listes.h"

#include <cmath>

namespace {
// The top and bottom of the category area and its left and right limits, in twips.
constexpr int kHautZone = 1140;
constexpr int kBasZone = 6960;
constexpr int kGaucheZone = 240;
constexpr int kDroiteZone = 9960;
constexpr int kEcart = 60;

// A plain list for RemplitListe.
class ListeChaines : public ListeTextes {
public:
    int nombre() const override { return static_cast<int>(elements.size()); }
    QString element(int index) const override { return elements.at(index); }
    void ajoute(const QString& texte) override { elements.append(texte); }
    void vide() override { elements.clear(); }
    QStringList elements;
};

int Arrondi(double x)
{
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}
} // namespace

int NombreCategories(std::optional<int> colonnesNiveau, std::optional<int> categories)
{
    int n = 4;
    // A level value of 4 counts as not set, so level 4 with 3 categories gives 3, while level 3
    // with 2 categories gives 3.
    if (colonnesNiveau && *colonnesNiveau != 4)
        n = *colonnesNiveau;
    else if (categories)
        n = *categories;
    return std::clamp(n, 2, 4);
}

PlacesCategories DisposeCategories(int n, bool vertical)
{
    PlacesCategories p;
    const int ecarts = kEcart * (n + 1);
    if (vertical) {
        // The gaps are one more than the columns, so both edges get one too. For n = 4: (9720 -
        // 300) / 4 = 2355, and the last column runs from 7545 to 9900, 60 short of the right
        // limit.
        const int w = Arrondi(double(kDroiteZone - kGaucheZone - ecarts) / n);
        for (int k = 0; k < n; ++k) {
            const int gauche = 300 + (w + kEcart) * k;
            p.boutons.append(QRect(gauche, kHautZone + kEcart, w, 1395));
            p.listes.append(QRect(gauche, 2655, w, 4245));
        }
    } else {
        const int h = Arrondi(double(kBasZone - kHautZone - ecarts) / n);
        for (int k = 0; k < n; ++k) {
            const int haut = kHautZone + kEcart + (h + kEcart) * k;
            p.boutons.append(QRect(300, haut, 2535, h));
            p.listes.append(QRect(2895, haut, 7005, h));
        }
    }
    return p;
}

QString TableNormalisee(const QString& table)
{
    QString t = table;
    // The pair is replaced first, otherwise its CR would stay at the end of the item. A CR
    // standing alone is kept, and MotsItem turns it into a new line.
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("¬")).replace(QLatin1Char('\n'), QStringLiteral("¬"));
}

QStringList PoolItems(const QStringList& tables)
{
    ListeChaines pool;
    for (const QString& table : tables)
        RemplitListe(pool, TableNormalisee(table), QStringLiteral("¬"));
    return pool.elements;
}

bool ItemJuste(const QString& item, const QString& table)
{
    const QString s = QStringLiteral("¬");
    // The separators on both sides force a whole-item match: "chat" is not found in
    // "¬chats¬chien¬".
    return (s + TableNormalisee(table) + s).contains(s + item + s);
}

QList<MotItem> MotsItem(const QString& item)
{
    QList<MotItem> mots;
    bool nouvelleLigne = false;
    // The added space closes the last word like the others: "le <chat>" gives "le ", the
    // underlined "chat" and " ".
    for (const MorceauTexte& m : DecoupeTexte(item + QLatin1Char(' '), {{QLatin1Char('<'), QLatin1Char('>')}})) {
        if (m.genre == MorceauTexte::Genre::FinLigne) {
            nouvelleLigne = true;
            continue;
        }
        // The empty word that a CR produces is dropped without touching the flag, so several CRs
        // in a row still mark only the next real label.
        if (m.texte.isEmpty())
            continue;
        mots.append({m.texte, m.genre == MorceauTexte::Genre::Trou, nouvelleLigne});
        nouvelleLigne = false;
    }
    return mots;
}

QString Fn_ChaîneVersListe(QStringList& liste, const QString& texte, const QString& separateur)
{
    QString ajoutes;
    for (const QString& champ : texte.split(separateur)) {
        QString reste = champ;
        if (reste.startsWith(kPrefixeValide))
            reste = reste.mid(kPrefixeValide.size());
        // The prefix is removed only for the blank test; the comparison uses the whole field, so
        // "=> chat" matches an entry already validated as "=> chat".
        if (reste.trimmed().isEmpty() || liste.contains(champ))
            continue;
        liste.append(champ);
        ajoutes += QString(champ).replace(QStringLiteral("=>"), QStringLiteral(" -"));
    }
    return ajoutes;
}

void TriCategories::Prepare(const QStringList& tables, const QStringList& libelles)
{
    tables_ = tables;
    libelles_ = libelles;
    liste_Mélangée_ = PoolItems(tables);
    // Taken while the pool is full, so N() keeps the starting total as items are drawn.
    n_ = static_cast<int>(liste_Mélangée_.size());
    listes_ = QList<QStringList>(tables.size());
    courant_.clear();
    trouves_ = erreurs_ = 0;
}

// Fills the lists without taking anything from the pool, so Commence has to empty them before
// play.
void TriCategories::MontreSolution()
{
    for (int k = 0; k < NombreCategories(); ++k) {
        ListeChaines items;
        RemplitListe(items, TableNormalisee(tables_[k]), QStringLiteral("¬"));
        listes_[k] = items.elements;
    }
}

void TriCategories::Commence()
{
    for (QStringList& l : listes_)
        l.clear();
}

bool TriCategories::Tire(int index)
{
    if (index < 0 || index >= liste_Mélangée_.size())
        return false;
    // Call this with no current item: one still held would be overwritten, not put back.
    courant_ = liste_Mélangée_.takeAt(index);
    return true;
}

bool TriCategories::Ajoute(int k)
{
    if (courant_.isEmpty() || k < 0 || k >= NombreCategories())
        return false;
    listes_[k].append(courant_);
    courant_.clear();
    return true;
}

bool TriCategories::Reprend(int k, int i)
{
    if (k < 0 || k >= NombreCategories() || i < 0 || i >= listes_[k].size())
        return false;
    if (listes_[k][i].startsWith(QStringLiteral("=>")))
        return false;
    // The held item must return to the pool before courant_ is overwritten below.
    if (!courant_.isEmpty())
        liste_Mélangée_.append(courant_);
    courant_ = listes_[k].takeAt(i);
    return true;
}

QList<JugementItem> TriCategories::Verifie(bool final)
{
    QList<JugementItem> jugements;
    courant_.clear();
    erreursTexte_.clear();
    oublisTexte_.clear();
    QString erreurs;
    for (int k = 0; k < NombreCategories(); ++k) {
        QStringList& liste = listes_[k];
        // Going backwards lets removeAt shift only entries already judged.
        for (qsizetype i = liste.size() - 1; i >= 0; --i) {
            const QString item = liste[i];
            if (item.startsWith(QStringLiteral("=>")))
                continue;
            if (ItemJuste(item, tables_[k])) {
                // The prefix makes later checks skip the entry, so it is counted in trouves_ once,
                // and makes Reprend refuse it.
                liste[i] = kPrefixeValide + item;
                ++trouves_;
                jugements.append({k, item, true});
            } else {
                liste_Mélangée_.append(item);
                liste.removeAt(i);
                const QString libelle = libelles_.value(k);
                // Gives "[caption] : item - ", or "ligne 2 : item - " for the second category when
                // it has no caption. The number is filled in before the item is added, so a "%1"
                // inside an item stays as written.
                erreurs += libelle.isEmpty() ? QStringLiteral("ligne %1 : ").arg(k + 1) + item + QStringLiteral(" - ")
                                             : QLatin1Char('[') + libelle + QStringLiteral("] : ") + item + QStringLiteral(" - ");
                ++erreurs_;
                jugements.append({k, item, false});
            }
        }
        if (final) {
            liste.append(kLigneCorrige);
            // Each table item gets the prefix, "chat¬chien" becoming "=> chat¬=> chien", so that
            // entries validated above are recognised and only the missing ones are added.
            const QString table = kPrefixeValide + TableNormalisee(tables_[k]).replace(QStringLiteral("¬"), QStringLiteral("¬") + kPrefixeValide);
            oublisTexte_ += Fn_ChaîneVersListe(liste, table, QStringLiteral("¬"));
        }
    }
    if (erreurs.endsWith(QStringLiteral(" - ")))
        erreurs.chop(3);
    erreursTexte_ = erreurs;
    // Done after the loop, which may just have put wrong items back into the pool.
    if (final)
        liste_Mélangée_.clear();
    return jugements;
}
