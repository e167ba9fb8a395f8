#include "core/Evaluateur.h"

#include <QList>

#include <optional>

namespace {

bool EstComparaison(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>');
}

// A 16-bit value, or nothing when the number does not fit.
std::optional<int> Valeur16(long long v)
{
    if (v < -32768 || v > 32767)
        return std::nullopt;
    return static_cast<int>(v);
}

// An operand written in the text: digits only, 16-bit.
std::optional<int> Operande(const QString& entree)
{
    if (entree.isEmpty() || entree.size() > 10)
        return std::nullopt;
    long long v = 0;
    for (const QChar c : entree) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return Valeur16(v);
}

} // namespace

namespace {

// A run of numbers joined by "+" and "-", evaluated from left to right ("10-2-3" is 5); nothing
// when an operand is empty or not a number, or a value leaves the 16-bit range.
std::optional<int> Somme(const QString& terme)
{
    std::optional<int> total;
    QChar signe = QLatin1Char('+');
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= terme.size(); ++i) {
        if (i < terme.size() && terme[i] != QLatin1Char('+') && terme[i] != QLatin1Char('-'))
            continue;
        const std::optional<int> v = Operande(terme.mid(debut, i - debut));
        if (!v)
            return std::nullopt;
        if (!total)
            total = *v;
        else
            total = Valeur16(signe == QLatin1Char('+') ? static_cast<long long>(*total) + *v
                                                       : static_cast<long long>(*total) - *v);
        if (!total)
            return std::nullopt;
        if (i < terme.size())
            signe = terme[i];
        debut = i + 1;
    }
    return total;
}

} // namespace

bool EvalueExpression(const QString& ecriture)
{
    // The sums between the comparison signs, and the signs in order.
    QList<int> valeurs;
    QList<QChar> signes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= ecriture.size(); ++i) {
        if (i < ecriture.size() && !EstComparaison(ecriture[i]))
            continue;
        const std::optional<int> v = Somme(ecriture.mid(debut, i - debut));
        if (!v)
            return false;
        valeurs.append(*v);
        if (i < ecriture.size())
            signes.append(ecriture[i]);
        debut = i + 1;
    }
    if (signes.isEmpty())
        return false;

    // From left to right, each comparison passing a value on to the next: "=" its left value, a
    // true "<" or ">" its right value, a false "<" 9999 and a false ">" 0. The last one decides.
    bool resultat = false;
    int a = valeurs[0];
    for (qsizetype k = 0; k < signes.size(); ++k) {
        const int b = valeurs[k + 1];
        switch (signes[k].unicode()) {
        case '=':
            resultat = a == b;
            break;
        case '>':
            resultat = a > b;
            a = resultat ? b : 0;
            break;
        default:
            resultat = a < b;
            a = resultat ? b : 9999;
            break;
        }
    }
    return resultat;
}
