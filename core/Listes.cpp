/*
 * Fills and searches lists of texts through the ListeTextes interface, so the same code serves
 * list boxes, drop-down lists and their sorted forms. Titles come from keyed text files and are
 * padded to a fixed width, with the folder or file identifier behind them, so that a chosen entry
 * leads back to its source. Some fillers empty the list first, while ListeGroupes and RemplitListe
 * add to what it holds. The last functions go the other way, from an identifier to the title in
 * its file.
 */
#include "core/Listes.h"

#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/ListeTriee.h"
#include "core/Script.h"
#include "platform/Chemins.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QListWidget>

int ListeTextesWidget::nombre() const { return liste_->count(); }
QString ListeTextesWidget::element(int index) const
{
    // The widget gives a null item for an index outside the list; it reads as an empty text.
    const QListWidgetItem* item = liste_->item(index);
    return item ? item->text() : QString();
}
void ListeTextesWidget::ajoute(const QString& texte) { liste_->addItem(texte); }
void ListeTextesWidget::vide() { liste_->clear(); }
void ListeTextesWidget::ajouteTitre(const QString& titre, int largeur, const QString& identifiant)
{
    const QString texte = ElementListeTitre(titre, largeur, identifiant);
    // A sorted list may insert the row anywhere, so the row is found again by its full text.
    // Identical rows simply receive the same spoken text.
    ajoute(texte);
    // The identifier stands past the list's width, after the padding: the row is read as it shows.
    for (QListWidgetItem* item : liste_->findItems(texte, Qt::MatchExactly))
        item->setData(Qt::AccessibleTextRole, titre.left(largeur).trimmed());
}

void ListeTextes::ajouteTitre(const QString& titre, int largeur, const QString& identifiant)
{
    ajoute(ElementListeTitre(titre, largeur, identifiant));
}

int ListeTextesCombo::nombre() const { return combo_->count(); }
QString ListeTextesCombo::element(int index) const { return combo_->itemText(index); }
void ListeTextesCombo::ajoute(const QString& texte) { combo_->addItem(texte); }
void ListeTextesCombo::vide() { combo_->clear(); }

namespace {

const QString kTitre = QStringLiteral("[TITRE]");

// The wait pointer while a list is filled from files that may sit on a network drive; pending
// events (paints) run before and after, user input waits.
class PointeurAttente {
public:
    PointeurAttente()
    {
        // A program without a graphical application object has no pointer to change, and the
        // override calls need one.
        graphique_ = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        if (graphique_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // User input is held back so that no click can act on a list that is half filled.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~PointeurAttente()
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (graphique_)
            QGuiApplication::restoreOverrideCursor();
    }
    // Override pointers stack up, one restore for each set; a copy would restore twice.
    PointeurAttente(const PointeurAttente&) = delete;
    PointeurAttente& operator=(const PointeurAttente&) = delete;
private:
    bool graphique_ = false;
};

// "[TITRE]" of a method folder's "descriptif.txt".
QString TitreDescriptif(const QString& dossierMethode)
{
    return LitCleFichier(kTitre, AvecSeparateurFinal(dossierMethode) + QStringLiteral("descriptif.txt"));
}

// Accented letters, dots and separators are refused, so a code that passes can stand in a path as
// a plain name. An empty text passes: the callers check the length themselves.
bool LettresOuChiffres(QStringView texte)
{
    for (const QChar c : texte)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    return true;
}

// The lesson file of a lesson identifier (method code, "L_" and three letters or digits);
// "" when the identifier has another form.
QString FichierLecon(const QString& identifiant)
{
    // The nine characters are 4 + 2 + 3: "ABCDL_012" gives DossierLecons + "ABCD/L_012.txt".
    if (identifiant.size() != 9 || !CodeMethodeValide(identifiant.left(4))
        || identifiant.mid(4, 2).compare(QLatin1String("L_"), Qt::CaseInsensitive) != 0
        || !LettresOuChiffres(QStringView(identifiant).mid(6)))
        return {};
    return DossierLecons + identifiant.left(4) + QLatin1Char('/') + identifiant.mid(4) + QStringLiteral(".txt");
}

// As a prefix, an empty text matches every entry; as a whole text, it matches only an empty entry.
bool Correspond(const QString& entree, const QString& texte, bool prefixe)
{
    return prefixe ? entree.startsWith(texte, Qt::CaseInsensitive) : entree.compare(texte, Qt::CaseInsensitive) == 0;
}

} // namespace

bool CodeMethodeValide(const QString& code)
{
    return code.size() == 4 && LettresOuChiffres(code);
}

// Binary search for the place after the last entry that sorts before or equal to the text, so
// equal entries keep their order of arrival. The list must already be in the order of
// ListeTriee::Compare. For "c" in a, c, c, e: the middle 2 moves bas to 3, the middle 3 moves haut
// to 3, and the answer is 3.
int PlaceTriee(const ListeTextes& liste, const QString& texte)
{
    int bas = 0, haut = liste.nombre();
    while (bas < haut) {
        const int milieu = (bas + haut) / 2;
        if (ListeTriee::Compare(liste.element(milieu), texte) <= 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

void ListeTextesWidgetTriee::ajoute(const QString& texte) { liste_->insertItem(PlaceTriee(*this, texte), texte); }
void ListeTextesComboTriee::ajoute(const QString& texte) { combo_->insertItem(PlaceTriee(*this, texte), texte); }

QString ElementListeTitre(const QString& titre, int largeur, const QString& identifiant)
{
    // A title longer than the width is cut, so the identifier starts at position largeur in every
    // entry and can be read from there. "Lire" at width 6 with "AB12" gives "Lire  AB12".
    return titre.leftJustified(largeur, QLatin1Char(' '), true) + identifiant;
}

void ListeDossiersLecons(ListeTextes& liste)
{
    // It must stay a named local: its destructor gives the pointer back when the function ends,
    // after the last entry.
    const PointeurAttente attente;
    liste.vide();
    const QString dossier = ResoutSansCasse(DossierLecons);
    const QStringList codes = QDir(dossier).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& code : codes) {
        const QString titre = TitreDescriptif(AvecSeparateurFinal(dossier) + code);
        // A folder whose description gives no title is left out of the list.
        if (!titre.isEmpty())
            liste.ajouteTitre(titre, 45, code);
    }
}

void ListeLecons(ListeTextes& liste, const QString& dossierMethode)
{
    const PointeurAttente attente;
    liste.vide();
    const QString dossier = AvecSeparateurFinal(ResoutSansCasse(dossierMethode));
    // Each "?" stands for one character: "L_001.txt" is taken, "L_01.txt" is not. The identifier
    // added below is this file name, extension included.
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("L_???.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& fichier : fichiers) {
        const QString titre = LitCleFichier(kTitre, dossier + fichier);
        if (!titre.isEmpty())
            liste.ajouteTitre(titre, 99, fichier);
    }
}

void ListeGroupes(ListeTextes& liste)
{
    // One listing of the folder rather than a hundred look-ups, which a network drive makes slow.
    const QString dossier = AvecSeparateurFinal(ResoutSansCasse(DossierEtablissement));
    // Maps the lower-case form of each name to the name as it stands on the disk, so the search
    // ignores case while the file is opened under its real name.
    QHash<QString, QString> fichiers;
    for (const QString& nom : QDir(dossier).entryList(QDir::Files)) {
        const QString cle = nom.toLower();
        if (!fichiers.contains(cle) || nom == cle)  // the name as written wins over another case
            fichiers.insert(cle, nom);
    }
    for (int groupe = 0; groupe <= 99; ++groupe) {
        // Group 7 gives "07___grp.txt". The pattern is all lower case, as the keys of the table
        // are, so it can be looked up directly.
        const QString nom = QStringLiteral("%1___grp.txt").arg(groupe, 2, 10, QLatin1Char('0'));
        const auto trouve = fichiers.constFind(nom);
        if (trouve != fichiers.constEnd() && FichierExiste(dossier + trouve.value()))
            liste.ajoute(LitCleFichier(QStringLiteral("[NOM]"), dossier + trouve.value()));
    }
}

void ChargeListeFichier(ListeTextes& liste, const QString& chemin)
{
    liste.vide();
    if (!FichierExiste(chemin))
        return;
    const QStringList lignes = ChargeFichierTexte(chemin).split(QStringLiteral("\r\n"));
    // The trimmed form serves only to drop blank lines; the line is added with the spaces it has.
    for (const QString& ligne : lignes)
        if (!SansEspacesBords(ligne).isEmpty())
            liste.ajoute(ligne);
}

void RemplitListe(ListeTextes& liste, const QString& texte, const QString& delimiteur)
{
    // The entries are looked up with their letter case folded, as ChercheDansListe compares
    // them, in a set: a text of ten thousand fields fills its list in one pass.
    QSet<QString> presentes;
    for (int i = 0; i < liste.nombre(); ++i)
        presentes.insert(liste.element(i).toCaseFolded());
    // Splitting on an empty delimiter would cut the text into single characters, so the whole text
    // is then one field.
    const QStringList champs = delimiteur.isEmpty() ? QStringList{texte} : texte.split(delimiteur);
    for (const QString& champ : champs) {
        const QString propre = SansEspacesBords(champ);
        if (propre.isEmpty())
            continue;
        const QString cle = propre.toCaseFolded();
        if (presentes.contains(cle))
            continue;
        // The set grows with the list, so repeats inside the text are dropped as well:
        // "Lire|LIRE||Dire" cut at "|" adds "Lire" and "Dire".
        presentes.insert(cle);
        liste.ajoute(propre);
    }
}

// Searches in a circle, starting after debut and ending on it, so that repeating a search from the
// last match goes on to the next one.
int ChercheDansListe(const ListeTextes* liste, const QString& texte, bool prefixe, int debut)
{
    if (!liste)
        return -1;
    const int n = liste->nombre();
    if (debut < 0 || debut >= n)
        debut = n - 1;  // the whole list, from the first entry
    // With 3 entries and debut 1, the order is 2, 0, 1. In an empty list the loop does not run, so
    // there is no division by zero.
    for (int k = 1; k <= n; ++k) {
        const int i = (debut + k) % n;
        if (Correspond(liste->element(i), texte, prefixe))
            return i;
    }
    return -1;
}

QString TitreDossierLecons(const QString& codeMethode)
{
    // A malformed code gives an empty title without any file being read.
    if (!CodeMethodeValide(codeMethode))
        return {};
    return TitreDescriptif(DossierLecons + codeMethode);
}

QString TitreLecon(const QString& identifiantLecon)
{
    const QString fichier = FichierLecon(identifiantLecon);
    return fichier.isEmpty() ? QString() : LitCleFichier(kTitre, fichier);
}

QString TitreExerciceLecon(const QString& identifiantLecon, const QString& identifiantExercice)
{
    const QString fichier = FichierLecon(identifiantLecon);
    if (fichier.isEmpty())
        return {};
    const QStringList lignes = LitCleFichier(QStringLiteral("[SCRIPT]"), fichier).split(QLatin1Char('|'));
    for (const QString& ligne : lignes) {
        // The first line that contains the identifier, letter case included, decides the answer,
        // even when it has no title.
        if (!ligne.contains(identifiantExercice))
            continue;
        QString cles = ligne;
        // A script line keeps its own keys on one line, with character 172 for the breaks; they
        // become real line ends again before LitCle reads the keys.
        cles.replace(CarSautValeur, QStringLiteral("\r\n"));
        return LitCle(QStringLiteral("[DC.TITLE]"), cles);
    }
    return {};
}
