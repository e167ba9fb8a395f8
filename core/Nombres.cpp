#include "core/Nombres.h"

#include <climits>
#include <cmath>
#include <string>

int Arrondi(double valeur)
{
    const double r = std::nearbyint(valeur);  // the default rounding mode sends halves to even
    if (!(r > INT_MIN))
        return INT_MIN;
    if (!(r < INT_MAX))
        return INT_MAX;
    return static_cast<int>(r);
}

namespace {

bool EstBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

} // namespace

double ValeurNumerique(const QString& texte)
{
    // Keep the characters that can form a number, blanks left out, as far as they do.
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && EstBlanc(texte[i]))
        ++i;

    if (i + 1 < n && texte[i] == QLatin1Char('&')) {
        const QChar base = texte[i + 1].toUpper();
        const int radix = base == QLatin1Char('H') ? 16 : base == QLatin1Char('O') ? 8 : 0;
        if (radix == 0)
            return 0;
        double valeur = 0;
        for (i += 2; i < n; ++i) {
            if (EstBlanc(texte[i]))
                continue;
            const int chiffre = texte[i].isDigit() ? texte[i].digitValue()
                : (radix == 16 && texte[i].toUpper() >= QLatin1Char('A') && texte[i].toUpper() <= QLatin1Char('F'))
                ? texte[i].toUpper().unicode() - 'A' + 10 : -1;
            if (chiffre < 0 || chiffre >= radix)
                break;
            valeur = valeur * radix + chiffre;
        }
        return valeur;
    }

    std::string nombre;
    bool chiffres = false, point = false, exposant = false;
    for (; i < n; ++i) {
        const QChar c = texte[i];
        if (EstBlanc(c))
            continue;
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            chiffres = true;
            nombre += static_cast<char>(u);
        } else if ((u == '+' || u == '-') && (nombre.empty() || nombre.back() == 'e')) {
            nombre += static_cast<char>(u);
        } else if (u == '.' && !point && !exposant) {
            point = true;
            nombre += '.';
        } else if ((u == 'e' || u == 'E' || u == 'd' || u == 'D') && chiffres && !exposant) {
            exposant = true;
            nombre += 'e';
        } else {
            break;
        }
    }
    if (!chiffres)
        return 0;
    if (!nombre.empty() && (nombre.back() == 'e' || nombre.back() == '+' || nombre.back() == '-'))
        nombre.pop_back();
    if (!nombre.empty() && nombre.back() == 'e')
        nombre.pop_back();
    return std::strtod(nombre.c_str(), nullptr);
}

int ValeurEntiere(const QString& texte)
{
    return Arrondi(ValeurNumerique(texte));
}

QString NombreSigne(qint64 n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}
