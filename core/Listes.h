#pragma once
// Lists of the school (methods, lessons, groups), lists filled from files and texts, searching
// a list, and the titles of methods, lessons and exercises.
//
// The routines reach a list or combo box through ListeTextes, so that they run without a screen.
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

// The entries of a list or combo box, as the list routines use them.
class ListeTextes {
public:
    virtual ~ListeTextes() = default;
    virtual int nombre() const = 0;
    virtual QString element(int index) const = 0;
    virtual void ajoute(const QString& texte) = 0;
    virtual void vide() = 0;
    // Adds an entry that shows a title and carries an identifier (ElementListeTitre); a list box
    // is read by screen readers as the title alone.
    virtual void ajouteTitre(const QString& titre, int largeur, const QString& identifiant);
};

// A list box seen as ListeTextes (a sorted list box keeps its order as it adds).
class ListeTextesWidget : public ListeTextes {
public:
    explicit ListeTextesWidget(QListWidget* liste) : liste_(liste) {}
    int nombre() const override;
    QString element(int index) const override;
    void ajoute(const QString& texte) override;
    void vide() override;
    void ajouteTitre(const QString& titre, int largeur, const QString& identifiant) override;
private:
    QListWidget* liste_;
};

// A list kept in memory, in the order its entries were added.
class ListeTextesMemoire : public ListeTextes {
public:
    int nombre() const override { return static_cast<int>(elements_.size()); }
    QString element(int index) const override { return elements_.value(index); }
    void ajoute(const QString& texte) override { elements_.append(texte); }
    void vide() override { elements_.clear(); }
    const QStringList& elements() const { return elements_; }
private:
    QStringList elements_;
};

// A combo box seen as ListeTextes.
class ListeTextesCombo : public ListeTextes {
public:
    explicit ListeTextesCombo(QComboBox* combo) : combo_(combo) {}
    int nombre() const override;
    QString element(int index) const override;
    void ajoute(const QString& texte) override;
    void vide() override;
private:
    QComboBox* combo_;
};

// A list or combo box that keeps its entries in the order of a sorted list (ListeTriee::Compare):
// each entry goes in after the entries that sort before it or equal it. Qt's combo boxes do not
// sort, and a sorted QListWidget sorts with letter case.
class ListeTextesWidgetTriee : public ListeTextesWidget {
public:
    explicit ListeTextesWidgetTriee(QListWidget* liste) : ListeTextesWidget(liste), liste_(liste) {}
    void ajoute(const QString& texte) override;
private:
    QListWidget* liste_;
};
class ListeTextesComboTriee : public ListeTextesCombo {
public:
    explicit ListeTextesComboTriee(QComboBox* combo) : ListeTextesCombo(combo), combo_(combo) {}
    void ajoute(const QString& texte) override;
private:
    QComboBox* combo_;
};
// The place where a sorted list puts the text: after every entry that sorts before it or equals it.
int PlaceTriee(const ListeTextes& liste, const QString& texte);
// True when the method code is four ASCII letters or digits.
bool CodeMethodeValide(const QString& code);
// A list entry that shows a title and carries an identifier: the title padded with spaces or
// cut to the width, immediately followed by the identifier.
QString ElementListeTitre(const QString& titre, int largeur, const QString& identifiant);

// Empties the list, then adds one entry (title to 45 characters, then the method code) for
// every method folder of DossierLecons, in name order, whose "descriptif.txt" gives a title.
void ListeDossiersLecons(ListeTextes& liste);

// Empties the list, then adds one entry (title to 99 characters, then the file's name as listed)
// for every lesson file "L_???.txt" of the method folder, in name order, that has a title.
void ListeLecons(ListeTextes& liste, const QString& dossierMethode);

// Adds the "[NOM]" of every group whose file "00___grp.txt" to "99___grp.txt" exists in
// DossierEtablissement, in number order.
void ListeGroupes(ListeTextes& liste);

// Empties the list, then adds every line of the file whose trimmed text is not empty, untrimmed.
void ChargeListeFichier(ListeTextes& liste, const QString& chemin);

// Adds every field of the text cut at the delimiter, trimmed, that is not empty and not already
// in the list (letter case ignored).
void RemplitListe(ListeTextes& liste, const QString& texte, const QString& delimiteur);

// The index of the first entry after the start index that equals the text, or begins with it
// when prefixe is set, letter case ignored; the search goes on from the top up to the start
// index, as list boxes search. -1 from the start index searches from the first entry. -1 when
// no entry matches or there is no list.
int ChercheDansListe(const ListeTextes* liste, const QString& texte, bool prefixe, int debut);

// "[TITRE]" of the method's "descriptif.txt"; "" when missing or when the code is not four
// letters or digits.
QString TitreDossierLecons(const QString& codeMethode);

// "[TITRE]" of the lesson file; "" when missing or when the identifier is not a method code
// followed by a lesson file name "L_" and three letters or digits.
QString TitreLecon(const QString& identifiantLecon);

// "[DC.TITLE]" of the first exercise line of the lesson that contains the exercise identifier
// (letter case significant); "" when none, or when the lesson is missing or its identifier
// malformed.
QString TitreExerciceLecon(const QString& identifiantLecon, const QString& identifiantExercice);
