/*
 * Cuts a text into pages and finds the glossary entries for the words marked on a page.
 * DecoupeDocument separates body and glossary; TablePages lays the body out to place the page
 * starts, and TextePage uses that table to extract one page. The table must therefore come from
 * the same body, and be rebuilt when the font or width changes. ChercheDictionnaire then matches
 * the page's starred words against the lines from ChargeDictionnaire.
 */
#include "exercises/frame/PagesTexte.h"

#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

DocumentTexte DecoupeDocument(const QString& texte)
{
    DocumentTexte document;
    const qsizetype separateur = texte.indexOf(QLatin1String("==="));
    if (separateur < 0) {
        document.corps = texte;
        return document;
    }
    // With "ab\r\n===\r\ncd" the body is "ab\r" and the glossary "cd"; TextePage drops the CR left
    // over. The floor of 0 matters when the separator opens the text, since left() with a negative
    // count returns the whole string.
    document.corps = texte.left(std::max<qsizetype>(0, separateur - 1));
    document.glossaire = texte.mid(separateur + 5);
    document.aGlossaire = true;
    return document;
}

namespace {

// The displayed line of every caret offset of the body (0 to its length), lines counted from 0
// across the whole body, wrapped lines included. CR LF ends a line.
QList<int> LignesDesPositions(const QString& corps, const QFont& police, int largeur)
{
    // One entry more than there are characters, for the caret position after the last one.
    QList<int> lignes(corps.size() + 1, 0);
    int ligneDebut = 0;
    qsizetype debut = 0;
    while (true) {
        qsizetype fin = corps.indexOf(QLatin1String("\r\n"), debut);
        const bool dernier = fin < 0;
        if (dernier)
            fin = corps.size();
        QString paragraphe = corps.mid(debut, fin - debut);
        // A lone CR or LF lays out as a blank, keeping the offsets of the body.
        for (QChar& c : paragraphe)
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        QTextLayout mise(paragraphe, police);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        mise.setTextOption(option);
        mise.beginLayout();
        int nombre = 0;
        for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
            // The width must be set before textLength() is read: it is what decides how much text
            // the line takes.
            ligne.setLineWidth(largeur);
            const int l = ligneDebut + nombre;
            for (qsizetype o = ligne.textStart(); o < ligne.textStart() + ligne.textLength(); ++o)
                lignes[debut + o] = l;
            ++nombre;
        }
        mise.endLayout();
        // An empty paragraph still takes up one displayed line.
        nombre = std::max(nombre, 1);
        // The line end and the caret after the paragraph stand on its last line.
        const int derniere = ligneDebut + nombre - 1;
        for (qsizetype o = debut + paragraphe.size(); o <= std::min<qsizetype>(fin + 1, corps.size()); ++o)
            lignes[o] = derniere;
        if (dernier)
            break;
        ligneDebut += nombre;
        debut = fin + 2;
        if (debut >= corps.size()) {
            // A final line end opens one more, empty line.
            lignes[corps.size()] = ligneDebut;
            break;
        }
    }
    return lignes;
}

} // namespace

QList<int> TablePages(const QString& corps, const QFont& police, int largeurPixels)
{
    QList<int> table{1};
    if (corps.isEmpty()) {
        table.append(1);  // one empty page
        return table;
    }
    const QList<int> lignes = LignesDesPositions(corps, police, largeurPixels);
    // All offsets of a line numbered 20, 40 and so on pass the first test; the distance keeps
    // neighbours from each opening a page. If 1200 is added, 1201 is refused because it is not
    // above 1300.
    for (int o = 0; o <= corps.size(); ++o)
        if (lignes[o] % 20 == 0 && o > table.last() + 100)
            table.append(o);
    table.append(static_cast<int>(corps.size()));
    return table;
}

int HauteurPourLignes(const QFont& police, int lignes, double marge)
{
    QTextDocument mesure;
    mesure.setDefaultFont(police);
    mesure.setDocumentMargin(marge);
    QStringList texte;
    // The accented capital and the descender make each sample line use the font's height both
    // ways.
    for (int i = 0; i < lignes; ++i)
        texte.append(QStringLiteral("Ég"));
    mesure.setPlainText(texte.join(QLatin1Char('\n')));
    return static_cast<int>(std::ceil(mesure.size().height()));
}

QString TextePage(const QString& corps, const QList<int>& table, int page)
{
    if (page < 1 || page >= table.size())
        return {};
    const int debut = table[page - 1];
    // The last page runs to the body's end, its last character included.
    const int suivant = page == NombrePages(table) ? std::max(table[page], table[page - 1]) + 1 : table[page];
    // Offsets count from 1 for the first character, as the table's first entry says.
    QString texte = corps.mid(debut - 1, std::max(0, suivant - debut));
    // Order matters: spaces go first, then leading line ends, so an indent that follows a line end
    // is kept.
    qsizetype a = 0;
    qsizetype b = texte.size();
    while (a < b && texte[a] == QLatin1Char(' '))
        ++a;
    while (b > a && texte[b - 1] == QLatin1Char(' '))
        --b;
    texte = texte.mid(a, b - a);
    // A page start found by TablePages counts from 0 but is read here from 1, so the page begins
    // one character early, often on the LF of the previous line end; the CR before it closes the
    // previous page and is chopped there.
    while (!texte.isEmpty() && (texte[0] == QLatin1Char('\r') || texte[0] == QLatin1Char('\n')))
        texte.remove(0, 1);
    if (texte.endsWith(QLatin1Char('\r')))
        texte.chop(1);
    return texte;
}

QStringList ChargeDictionnaire(const QString& glossaire)
{
    QString g = glossaire;
    if (!g.endsWith(QLatin1String("\r\n")))
        g += QStringLiteral("\r\n");
    return g.split(QStringLiteral("\r\n"));
}

QString Fn_Lettres(const QString& texte)
{
    // Only the characters listed survive, case counting. Apostrophes and line ends become blanks,
    // so "l'arbre*" gives the words "l" and "arbre*".
    static const QString permis = QStringLiteral(
        "aàâbcçdeéèêfghiïîjklmnoôpqrstuûüùvwxyzAÂBCDEÈÉÊFGHIÎÏJKLMNOÔPQRSTUVWXYZæœ1234567890*");
    QString resultat = texte;
    for (QChar& c : resultat)
        if (!permis.contains(c))
            c = QLatin1Char(' ');
    return resultat;
}

QString ChercheDictionnaire(const QString& textePage, const QStringList& dictionnaire)
{
    QString entrees;
    const QStringList mots = (Fn_Lettres(textePage) + QLatin1Char(' ')).split(QLatin1Char(' '));
    for (const QString& mot : mots) {
        if (!mot.endsWith(QLatin1Char('*')))
            continue;
        // The bar makes the match cover the whole word: "chat*" finds "chat|..." but not
        // "chaton|...". Case counts.
        const QString cle = mot.chopped(1) + QLatin1Char('|');
        for (const QString& ligne : dictionnaire) {
            if (!ligne.startsWith(cle))
                continue;
            // "chat|Animal\Félin" is shown as "...chat* : Animal", a new line with "Félin", then
            // 20 dashes. A word marked twice on the page brings its entry twice.
            entrees += QStringLiteral("...") + QString(ligne).replace(QLatin1Char('|'), QStringLiteral("* : "))
                                                  .replace(QLatin1Char('\\'), QStringLiteral("\r\n"))
                + QStringLiteral("\r\n") + QString(20, QLatin1Char('-')) + QStringLiteral("\r\n");
        }
    }
    return entrees;
}
