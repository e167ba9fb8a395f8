#include "core/PagesExercice.h"

#include "core/Aleatoire.h"
#include "core/DocumentXml.h"

#include <algorithm>

namespace {

// The largest page number a two-digit page list can name.
constexpr int kDernierePage = 99;

QString NumeroDeuxChiffres(int numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// True when some block of s holds the content of the block at the same place in the original.
bool UnBlocEnPlace(const QString& s, const QString& original, int n)
{
    for (qsizetype debut = 0; debut < s.size(); debut += n)
        if (QStringView(s).mid(debut, n) == QStringView(original).mid(debut, n))
            return true;
    return false;
}

} // namespace

QString OrdreEcrans(const QString& cheminPages, const QString& niveau, bool ordreAleatoire)
{
    QString listes[3];  // F, M, D
    int pages = 0;
    int pagesDocument = 0;

    const DocumentXml document(cheminPages);
    for (const QDomElement& ecran : document.elementsParNom(QStringLiteral("Ecran"))) {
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
                ++pagesDocument;
            }
        }
    }

    const qsizetype indexNiveau = niveau.size() == 1 ? QStringLiteral("FMD").indexOf(niveau) : -1;
    QString liste = indexNiveau >= 0 ? listes[indexNiveau] : QString();
    if (liste.size() - 2 * pagesDocument <= 0) {
        // The level has no exercise page of its own: every page, in order.
        liste.clear();
        for (int p = 1; p <= pages; ++p)
            liste += NumeroDeuxChiffres(p);
    }
    if (!ordreAleatoire)
        return liste;
    if (liste.isEmpty())
        return QStringLiteral("01");
    return liste.left(2) + MelangeBlocs(liste.mid(2), 2);
}

QString MelangeBlocs(const QString& texte, int n)
{
    if (n < 1 || texte.isEmpty())
        return texte;
    QString s = texte;
    const qsizetype longueur = s.size();
    const qsizetype dernierBloc = (longueur - 1) / n * n;
    const bool testePlaces = static_cast<double>(longueur) / n > 2;
    int passes = 0;
    do {
        for (qsizetype fois = 0; fois < longueur; ++fois) {
            const qsizetype k = std::min(static_cast<qsizetype>(TirageAleatoire() * longueur / n) * n, dernierBloc);
            // The block starting at k goes to the front, the k characters before it follow.
            QChar* d = s.data();
            std::rotate(d, d + k, d + std::min<qsizetype>(k + n, longueur));
        }
        ++passes;
    } while (testePlaces && passes < 31 && UnBlocEnPlace(s, texte, n));
    return s;
}

QString MelangeNumeros(int dernier, int premier)
{
    QString nombres;
    for (qint64 i = premier; i <= dernier; ++i)
        nombres += NumeroDeuxChiffres(static_cast<int>(i));
    return MelangeBlocs(nombres, 2);
}
