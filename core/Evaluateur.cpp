#include "core/Evaluateur.h"

#include <QList>
#include <QStringList>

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

bool EvalueExpression(const QString& ecriture)
{
    // Token list, from first to last. A comparison sign goes in front of everything read so far,
    // a "+" or "-" just before its left operand; each sign opens a new entry for the next number.
    QStringList entrees{QString()};
    for (const QChar c : ecriture) {
        if (EstComparaison(c)) {
            entrees.prepend(QString(c));
            entrees.append(QString());
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            const QString nombre = entrees.takeLast();
            entrees << QString(c) << nombre << QString();
        } else {
            entrees.last() += c;
        }
    }

    // Evaluation from the last entry, on a stack of values; a is the left operand, b the right.
    QList<int> valeurs;
    bool resultat = false;
    while (!entrees.isEmpty()) {
        const QString e = entrees.takeLast();
        const QChar signe = e.size() == 1 ? e[0] : QChar();
        const bool operateur = EstComparaison(signe) || signe == QLatin1Char('+') || signe == QLatin1Char('-');
        if (!operateur) {
            const std::optional<int> v = Operande(e);
            if (!v)
                return false;
            valeurs.append(*v);
            continue;
        }
        if (valeurs.size() < 2)
            return false;
        const int a = valeurs.takeLast();
        const int b = valeurs.takeLast();
        switch (signe.unicode()) {
        case '=':
            resultat = a == b;
            valeurs.append(a);
            break;
        case '>':
            resultat = a > b;
            valeurs.append(resultat ? b : 0);
            break;
        case '<':
            resultat = a < b;
            valeurs.append(resultat ? b : 9999);
            break;
        default: {
            const std::optional<int> v = Valeur16(signe == QLatin1Char('+') ? static_cast<long long>(a) + b
                                                                             : static_cast<long long>(a) - b);
            if (!v)
                return false;
            valeurs.append(*v);
        }
        }
    }
    return resultat;
}
