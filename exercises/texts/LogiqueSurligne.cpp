/*
 * Cuts a bracketed text into words of four categories, lays out the colour buttons and judges the
 * colour painted on a word. A category is an index from 0 to 3 used alike for the tags, the
 * brackets and the button arrays, and -1 stands for a plain word. MotsSurligne turns brackets into
 * tags that ItemsSurligne reads back with CategorieDuTag; PrepareBoutons fills the layout that
 * CategoriesEnOrdre sorts. JugeMotSurligne changes nothing itself: it returns what to show, play
 * and count.
 */
#include "exercises/texts/LogiqueSurligne.h"

#include <algorithm>

namespace {
// The three strings go together by position: category 0 is "j" with "<" and ">", category 3 is "v"
// with "(" and ")". Reordering one alone would mix up the categories.
const QString kTags = QStringLiteral("jrbv");
const QString kOuvrants = QStringLiteral("<{[(");
const QString kFermants = QStringLiteral(">}])");
constexpr int kXBoutonVert = 5880;
constexpr int kEcartBoutons = 40;
} // namespace

int CategorieDuTag(const QString& tag)
{
    // An empty tag, a longer one or an unknown letter gives -1, so plain words pass through here
    // without a test.
    return tag.size() == 1 ? int(kTags.indexOf(tag[0])) : -1;
}

QString TagCategorie(int categorie)
{
    return categorie >= 0 && categorie < kCategories ? QString(kTags[categorie]) : QString();
}

QChar OuvrantCategorie(int categorie)
{
    return categorie >= 0 && categorie < kCategories ? kOuvrants[categorie] : QChar();
}

QList<ElementMots> MotsSurligne(const QString& texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("¬"));
    QList<ElementMots> elements;
    int groupe = -1;
    QString mot;
    const auto place = [&] {
        if (!mot.trimmed().isEmpty())
            elements.append({ElementMots::Genre::Mot, mot.trimmed(), TagCategorie(groupe)});
        mot.clear();
    };
    for (const QChar c : t) {
        if (kOuvrants.contains(c)) {
            place();
            groupe = int(kOuvrants.indexOf(c));
        } else if (kFermants.contains(c)) {
            place();
            groupe = -1;
        } else if (c == QLatin1Char(' ') && groupe < 0) {
            place();
            // The group stays open over a line break, so its text goes on under the same tag as a
            // second label, which ItemsSurligne counts separately.
            elements.append({ElementMots::Genre::Espace, {}, {}});
        } else if (c == QChar(0xAC)) {
            place();
            elements.append({ElementMots::Genre::FinLigne, {}, {}});
        } else {
            mot += c;
        }
    }
    place();
    return elements;
}

int ItemsSurligne(const QList<ElementMots>& elements, bool horsSelection)
{
    int n = 0;
    for (const ElementMots& e : MotsDe(elements)) {
        const int c = CategorieDuTag(e.tag);
        if (c >= 0 && !(c == 3 && horsSelection))
            ++n;
    }
    return n;
}

BoutonsSurligne PrepareBoutons(const std::array<QString, kCategories>& libelles, bool masque,
                               const QString& consigne, int largeurBouton)
{
    BoutonsSurligne b;
    int longueur = 0;
    // The green button first, then blue, yellow and red.
    for (const int c : {3, 2, 0, 1}) {
        // A green category labelled kHorsSelection takes no part and gets no button place, but its
        // label is still filled in after the loop.
        if (libelles[c].isEmpty() || (c == 3 && libelles[c] == kHorsSelection))
            continue;
        b.participent[c] = true;
        b.visibles[c] = true;
        b.libelles[c] = masque ? QStringLiteral("-") : libelles[c];
        longueur = std::max(longueur, int(b.libelles[c].size()));
    }
    if (!libelles[3].isEmpty())
        b.libelles[3] = masque ? QStringLiteral("-") : libelles[3];
    const int nombre = int(std::count(b.participent.begin(), b.participent.end(), true));
    // Only the visibility goes; participent keeps the category, which the code below needs to
    // place and select it.
    if (masque && nombre < 2)
        b.visibles.fill(false);
    if (longueur <= 4) {
        b.taille = 14;
    } else if (longueur <= 10) {
        b.taille = 12;
    } else {
        b.taille = 8;
        b.gras = false;
    }
    // Starts one step too far right, as the loop steps left before placing. With a width of 1000,
    // x goes from 6920 to 5880 for the first category taking part and 4840 for the next; absent
    // ones leave no gap.
    int x = kXBoutonVert + largeurBouton + kEcartBoutons;
    int premiere = 0;
    for (const int c : {3, 2, 1, 0}) {
        if (!b.participent[c])
            continue;
        x -= largeurBouton + kEcartBoutons;
        b.x[c] = x;
        // The real label is searched, not the "-" shown when masked. Adding 1 leaves 0 for "not
        // found", so the category named earliest in the instruction is selected; if none is named,
        // the selection keeps its initial value.
        const int position = int(consigne.indexOf(libelles[c], 0, Qt::CaseInsensitive)) + 1;
        if (position > 0 && (premiere == 0 || position < premiere)) {
            premiere = position;
            b.selection = c;
        }
    }
    // A lone category behind hidden buttons is the one the pupil paints with.
    if (masque && nombre == 1)
        b.selection = int(std::find(b.participent.begin(), b.participent.end(), true) - b.participent.begin());
    return b;
}

QList<int> CategoriesEnOrdre(const BoutonsSurligne& boutons)
{
    QList<int> ordre;
    for (int c = 0; c < kCategories; ++c)
        if (boutons.visibles[c])
            ordre.append(c);
    std::stable_sort(ordre.begin(), ordre.end(), [&boutons](int a, int b) { return boutons.x[a] < boutons.x[b]; });
    return ordre;
}

JugementMot JugeMotSurligne(int categorie, bool horsSelection, int peinture, bool final)
{
    JugementMot j;
    const auto rouge = [&j] {
        j.erreur = true;
        j.fond = JugementMot::Fond::Fenetre;
        j.bordure = true;
        j.texteRouge = true;
        j.son = QStringLiteral("echec");
        j.verdict = QStringLiteral("\r\nFAUX : ");
        j.commentaireSiTrouve = true;
    };
    // The order of the cases decides: a matching colour is right even with horsSelection set, and
    // the category test keeps a plain word from ever matching.
    if (categorie >= 0 && peinture == categorie) {
        j.trouve = true;
        j.bordure = true;
        j.son = QStringLiteral("reussi");
        j.verdict = QStringLiteral("JUSTE : ");
    } else if (peinture == kSansPeinture) {
        // Before the closing check an unpainted word gives an empty judgement. At the closing
        // check it is missed but not flagged as an error, unlike a wrong colour, which is then
        // both.
        if (categorie >= 0 && !horsSelection && final) {
            j.fond = JugementMot::Fond::Forte;
            j.bordure = true;
            j.oubli = true;
            j.son = QStringLiteral("echec");
            j.verdict = QStringLiteral("OUBLI : ");
        }
    } else if (categorie < 0 || horsSelection) {
        rouge();
    } else {
        j.erreur = true;
        j.son = QStringLiteral("echec");
        j.verdict = QStringLiteral("FAUX : ");
        if (final) {
            j.fond = JugementMot::Fond::Forte;
            j.bordure = true;
            j.oubli = true;
        } else {
            // Before the closing check the word goes back to the window background and is not yet
            // counted as missed.
            j.fond = JugementMot::Fond::Fenetre;
        }
    }
    return j;
}

QString Fn_Commente(const QString& commentaires, const QString& verdict, const QString& expression)
{
    return CommentaireGroupe(commentaires, expression, verdict, QStringLiteral(" -> "));
}
