/*
 * Builds the two-digit page list of a run from the elements of the page description, and shuffles
 * lists. OrdreEcrans gathers one list per level, picks one and, in random order, hands all but its
 * first page to MelangeBlocs. MelangeBlocs and MelangeEntiers, through which MelangeNumeros goes,
 * rely on MelangeRangs: it shuffles positions only, and each caller maps them back to its own
 * blocks or numbers.
 */
#include "core/PagesExercice.h"

#include "core/Aleatoire.h"
#include "core/DocumentXml.h"

#include <algorithm>
#include <numeric>

namespace {

// The largest page number a two-digit page list can name.
constexpr int kDernierePage = 99;

QString NumeroDeuxChiffres(int numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

} // namespace

QString OrdreEcrans(const QString& cheminPages, const QString& niveau, bool ordreAleatoire)
{
    QString listes[3];  // F, M, D
    int pages = 0;
    int pagesDocument = 0;

    const DocumentXml document(cheminPages);
    for (const QDomElement& ecran : document.elementsParNom(QStringLiteral("Ecran"))) {
        // Tested before the count goes up, so the 99th page is still named and the 100th ends the
        // loop. A three-digit number would shift every two-character block after it.
        if (pages == kDernierePage)
            break;
        const QString numero = NumeroDeuxChiffres(++pages);
        for (const CleXml& cle : ClesEnfants(ecran)) {
            if (cle.nom == QLatin1String("Flag.PageF"))
                listes[0] += numero;
            else if (cle.nom == QLatin1String("Flag.PageM"))
                listes[1] += numero;
            else if (cle.nom == QLatin1String("Flag.PageD"))
                listes[2] += numero;
            else if (cle.nom == QLatin1String("Data.TypePage") && cle.valeur != QLatin1String("Exercice")) {
                for (QString& liste : listes)
                    liste += numero;
                // Counts what every list has received alike, so that the test below can tell a
                // level's own pages from these.
                ++pagesDocument;
            }
        }
    }

    // Only a single letter is searched: indexOf would find an empty text, or "FM", at 0 and take
    // the list of F.
    const qsizetype indexNiveau = niveau.size() == 1 ? QStringLiteral("FMD").indexOf(niveau) : -1;
    QString liste = indexNiveau >= 0 ? listes[indexNiveau] : QString();
    // Each document page put two characters in the list. With 3 of them, a list of 8 characters
    // leaves 8 - 6 = 2, one exercise page; a list of 6 leaves 0 and falls back to all the pages.
    if (liste.size() - 2 * pagesDocument <= 0) {
        // The level has no exercise page of its own: every page, in order.
        liste.clear();
        for (int p = 1; p <= pages; ++p)
            liste += NumeroDeuxChiffres(p);
    }
    if (!ordreAleatoire)
        return liste;
    // Reached only when no page was read, since the fallback above names every page.
    if (liste.isEmpty())
        return QStringLiteral("01");
    // "010203" keeps "01" in front and shuffles "0203".
    return liste.left(2) + MelangeBlocs(liste.mid(2), 2);
}

QList<int> MelangeRangs(int n, qsizetype tirages, const std::function<bool(int, int)>& pareils)
{
    QList<int> ordre(std::max(0, n));
    std::iota(ordre.begin(), ordre.end(), 0);
    // With no item, k below would be -1 and the rotation would leave the list.
    if (n <= 0)
        return ordre;
    const auto unEnPlace = [&] {
        for (int p = 0; p < n; ++p)
            if (pareils ? pareils(ordre[p], p) : ordre[p] == p)
                return true;
        return false;
    };
    int passes = 0;
    // Each pass goes on from the order the last one left. Two items are excluded because refusing
    // every item in its place would always swap them; the limit of passes ends the loop for lists
    // that can't succeed, such as one whose items are all alike.
    do {
        for (qsizetype fois = 0; fois < tirages; ++fois) {
            // The min keeps k inside the list should the product reach n. With k = 2, the order 0
            // 1 2 3 becomes 2 0 1 3.
            const qsizetype k = std::min<qsizetype>(static_cast<qsizetype>(TirageAleatoire() * n), n - 1);
            // The position at k goes to the front, the k before it follow.
            std::rotate(ordre.begin(), ordre.begin() + k, ordre.begin() + k + 1);
        }
        ++passes;
    } while (n > 2 && passes < 31 && unEnPlace());
    return ordre;
}

QString MelangeBlocs(const QString& texte, int n)
{
    if (n < 1 || texte.isEmpty())
        return texte;
    // Views into texte, which outlives them here: no block is copied before the result is built.
    QList<QStringView> blocs;
    for (qsizetype debut = 0; debut < texte.size(); debut += n)
        blocs.append(QStringView(texte).mid(debut, n));
    const auto pareils = [&blocs](int i, int j) { return blocs[i] == blocs[j]; };
    QString s;
    s.reserve(texte.size());
    for (const int i : MelangeRangs(static_cast<int>(blocs.size()), texte.size(), pareils))
        s += blocs[i];
    return s;
}

QList<int> MelangeNumeros(int dernier, int premier)
{
    QList<int> nombres;
    // Counted in 64 bits: with dernier at the largest int, an int counter would overflow instead
    // of passing it.
    for (qint64 i = premier; i <= dernier; ++i)
        nombres.append(static_cast<int>(i));
    return MelangeEntiers(nombres);
}

QList<int> MelangeEntiers(const QList<int>& liste)
{
    const auto n = static_cast<int>(liste.size());
    QList<int> melange;
    melange.reserve(n);
    // Values are compared, not positions: 5, 5, 5 can never leave its places, so it takes all 31
    // passes and comes back as 5, 5, 5.
    for (const int i : MelangeRangs(n, 2 * qsizetype(n), [&liste](int i, int j) { return liste[i] == liste[j]; }))
        melange.append(liste[i]);
    return melange;
}
