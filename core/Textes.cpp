/*
 * Cuts, shortens, cleans and lays out strings for display, storage and export. The routines keep
 * no state of their own and return new strings, except that DepileChamp shortens its argument in
 * place. The two cleaners for key values share one character loop and differ in whether brackets
 * survive, while report text has its own escaping. CSV rows are built in two steps: the separator
 * comes from a settings file, then the row is rewritten with it.
 */
#include "core/Textes.h"

#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "platform/Codec1252.h"

#include <QRegularExpression>

#include <cmath>

// "a|b|c" returns "c" and leaves "a|b". A text ending in "|" also returns "", but loses that bar,
// so an empty result alone does not tell that no field is left. The first field has no bar before
// it and stays in the text.
QString DepileChamp(QString& texte)
{
    const qsizetype barre = texte.lastIndexOf(QLatin1Char('|'));
    if (barre < 0)
        return {};
    const QString champ = texte.mid(barre + 1);
    texte.truncate(barre);
    return champ;
}

int CompteOccurrences(const QString& texte, const QString& cherche)
{
    if (cherche.isEmpty())
        return 0;
    int nombre = 0;
    for (qsizetype p = texte.indexOf(cherche); p >= 0; p = texte.indexOf(cherche, p + 1))
        ++nombre;
    return nombre;
}

QString AbregeTexte(const QString& texte, int n)
{
    if (texte.size() <= n)
        return texte;
    // With n = 12, "le petit chat dort ici" gives the head "le pet", cut to "le" and then "le...";
    // the last 12 - 5 + 1 = 8 characters, "dort ici", lose their first word, so the result is
    // "le...ici". Without a space in the tail the result has n + 1 characters. Both lengths are
    // held at 0 or more because left() and right() return the whole string for a negative count.
    QString tete = texte.left(std::max(0, Arrondi(n / 2.0)));
    const qsizetype espace = tete.lastIndexOf(QLatin1Char(' '));
    if (espace >= 0)
        tete.truncate(espace);
    tete += QStringLiteral("...");
    QString queue = texte.right(std::max<qsizetype>(0, n - tete.size() + 1));
    const qsizetype premier = queue.indexOf(QLatin1Char(' '));
    if (premier >= 0)
        queue.remove(0, premier + 1);
    return tete + queue;
}

QString AbregeChemin(const QString& chemin)
{
    if (chemin.size() <= 40)
        return chemin;
    qsizetype separateur = -1;
    // Starting at index 4 passes over the root "C:\" or the two leading separators of a network
    // path, so "C:\Users\..." keeps "C:\Users\". Without a separator from there on, separateur
    // stays -1, left(0) is empty and the result starts with "...".
    for (qsizetype i = 4; i < chemin.size(); ++i)
        if (chemin[i] == QLatin1Char('\\') || chemin[i] == QLatin1Char('/')) {
            separateur = i;
            break;
        }
    return chemin.left(separateur + 1) + QStringLiteral("...") + chemin.right(29);
}

QString PremiereLigne(const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (texte[i] == QLatin1Char('\r') || texte[i] == QLatin1Char('\n'))
            return texte.left(i);
    return texte;
}

QString CadreTexte(const QString& texte, int n)
{
    // leftJustified does not cut a longer text by default, so without this test such a text would
    // break the column width.
    if (texte.size() > n)
        return QString(n, QLatin1Char('#'));
    return texte.leftJustified(n, QLatin1Char(' '));
}

namespace {

enum class Forme { Valeur, Chemin };

// Each replacement is one character for one, so the length and the positions in the text stay the
// same.
QString Assainit(const QString& texte, Forme forme)
{
    QString sur = texte;
    for (QChar& c : sur) {
        switch (c.unicode()) {
        case '\r': case '\n': case '|': case 0x00AC:
            c = QLatin1Char(' ');
            break;
        case '[':
            if (forme != Forme::Chemin)
                c = QLatin1Char('(');
            break;
        case ']':
            if (forme != Forme::Chemin)
                c = QLatin1Char(')');
            break;
        default:
            break;
        }
    }
    return sur;
}

} // namespace

QString ValeurSure(const QString& valeur)
{
    return Assainit(valeur, Forme::Valeur);
}

// Goes through the text once, character by character, and must be applied only once to a given
// text: a second pass would escape the backslashes that the first one added.
QString TexteRapportSur(const QString& texte)
{
    QString sur;
    sur.reserve(texte.size());
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case '\\': case '{': case '}':
            sur += QLatin1Char('\\');
            sur += c;
            continue;
        // The report is stored on one line in a keyed text: a bracket of the text may not stand
        // there as it is.
        case '[': case ']':
            sur += QStringLiteral("\\'%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            continue;
        // "¬" marks the record's line ends, and a text's line breaks: a space in the report.
        case 0x00AC:
            sur += QLatin1Char(' ');
            continue;
        default:
            break;
        }
        if (c.unicode() < 0x20) {
            sur += QLatin1Char(' ');
        } else if (CodeWindows1252(c) < 0) {
            // RTF's Unicode escape: a signed 16-bit number, then "?" for readers that cannot show it.
            sur += QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
        } else {
            sur += c;
        }
    }
    return sur;
}

QString CheminSur(const QString& chemin)
{
    return Assainit(chemin, Forme::Chemin);
}

QString NettoieEcriture(const QString& ecriture)
{
    QString propre = ecriture;
    // Removes the ordinary space alone; tabs and no-break spaces stay.
    propre.remove(QRegularExpression(QStringLiteral("[\\[\\]{} ]")));
    return propre;
}

QString NettoieTexte(const QString& texte, bool sansEspaces)
{
    QString propre;
    propre.reserve(texte.size());
    for (const QChar c : texte) {
        // Inside the switch, continue moves on to the next character and so drops this one, while
        // break leads to the append below.
        switch (c.unicode()) {
        case '[': case ']': case '{': case '}': case '<': case '>':
            continue;
        case ' ':
            if (sansEspaces)
                continue;
            break;
        default:
            break;
        }
        propre += c;
    }
    return propre;
}

QString SansAccents(const QString& texte)
{
    QString plat = texte;
    for (QChar& c : plat) {
        // Matches accented letters stored as a single character; a plain letter followed by a
        // combining accent is left as it is.
        switch (c.unicode()) {
        case u'à': case u'â': c = QLatin1Char('a'); break;
        case u'é': case u'è': case u'ê': case u'ë': c = QLatin1Char('e'); break;
        case u'î': case u'ï': c = QLatin1Char('i'); break;
        case u'ô': c = QLatin1Char('o'); break;
        case u'û': case u'ü': c = QLatin1Char('u'); break;
        case u'ç': c = QLatin1Char('c'); break;
        default: break;
        }
    }
    return plat;
}

// "1234567,5" is read as 1234567.5, rounds to the even 1234568 and comes back as "1 234 568". The
// failure returns hand back the original text, with its spaces, not the stripped copy.
QString FormateNombre(const QString& texte)
{
    QString sansEspaces = texte;
    sansEspaces.remove(QLatin1Char(' '));

    // sign, digits, then decimals after one "," or "."
    qsizetype i = 0;
    const qsizetype n = sansEspaces.size();
    const bool negatif = n > 0 && sansEspaces[0] == QLatin1Char('-');
    if (n > 0 && (sansEspaces[0] == QLatin1Char('-') || sansEspaces[0] == QLatin1Char('+')))
        ++i;
    QString chiffres;
    bool chiffre = false, virgule = false;
    for (; i < n; ++i) {
        const QChar c = sansEspaces[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            chiffre = true;
            chiffres += c;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !virgule) {
            virgule = true;
            chiffres += QLatin1Char('.');
        } else {
            return texte;
        }
    }
    // A sign or a decimal mark alone gets through the loop without a digit and is returned as
    // given.
    if (!chiffre)
        return texte;

    // Rounded half to even, as every whole number the system computes.
    const double arrondi = std::nearbyint(chiffres.toDouble());
    // This test must come before the cast: it also stops values too large for qint64, including
    // the infinity that a very long run of digits gives.
    if (arrondi > 999999999999999.0)  // beyond the fifteen digits of the layout
        return texte;
    QString entier = QString::number(static_cast<qint64>(arrondi));
    // Working from the right keeps the remaining positions valid after each insertion. The test p
    // > 0 prevents a leading space: "123456" gets one at 3, then p reaches 0 and the loop ends.
    for (qsizetype p = entier.size() - 3; p > 0; p -= 3)
        entier.insert(p, QLatin1Char(' '));
    // The sign is put back last, so it does not disturb the grouping. "-0,4" rounds to zero and
    // gives "0", and a leading "+" is not written back.
    return (negatif && arrondi != 0 ? QStringLiteral("-") : QString()) + entier;
}

int JoursDansMois(int mois, int annee)
{
    switch (mois) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        // 2000 is divisible by 400 and has 29 days in February; 1900 is divisible by 100 but not
        // by 400 and has 28.
        return (annee % 400 == 0 || (annee % 4 == 0 && annee % 100 != 0)) ? 29 : 28;
    // A month outside 1 to 12 also lands here and gives 31.
    default:
        return 31;
    }
}

QString SeparateurCSV()
{
    // The folder and the file name are joined directly, so DossierEtablissement must end with its
    // separator.
    const QString valeur = LitCleFichier(QStringLiteral("[SEPARATEUR]"), DossierEtablissement + QStringLiteral("param.txt"));
    if (valeur.isEmpty() || valeur == QLatin1String("0"))
        return QStringLiteral("\t");
    if (valeur == QLatin1String("1"))
        return QStringLiteral(",");
    if (valeur == QLatin1String("2"))
        return QStringLiteral(";");
    if (valeur == QLatin1String("3"))
        return QStringLiteral("|");
    return valeur;
}

QString FormateCSV(const QString& ligne, const QString& separateur)
{
    QString rangee = ligne;
    // The separator is first replaced inside the cells, while "|" still marks their limits; after
    // the last replacement the two could not be told apart. With ",", "1,5|abc" becomes "1
    // ;5|abc", then "1 ;5,abc". With any separator other than these three, the cells keep their
    // text.
    if (separateur == QLatin1String(","))
        rangee.replace(QLatin1Char(','), QStringLiteral(" ;"));
    else if (separateur == QLatin1String(";"))
        rangee.replace(QStringLiteral(" ;"), QStringLiteral(","));
    else if (separateur == QLatin1String("\t"))
        rangee.replace(QLatin1Char('\t'), QStringLiteral(" ; "));
    rangee.replace(QLatin1Char('|'), separateur);
    return rangee;
}

QString FormateCSV(const QString& ligne)
{
    return FormateCSV(ligne, SeparateurCSV());
}
