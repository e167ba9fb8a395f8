/*
 * Reads numbers leniently from text and turns them into whole numbers within bounds. One scanner
 * serves the text readers and reports separately whether it found a number, so a written 0 is not
 * taken for an absent one. Rounding and range checks are done on the double before the cast,
 * because casting a value the integer type cannot hold is undefined. The readers differ in their
 * answer to a value out of bounds: the default, nothing, or the nearest bound.
 */
#include "core/Nombres.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

int Arrondi(double valeur)
{
    const double r = std::nearbyint(valeur);  // the default rounding mode sends halves to even
    // Written as a negation so that NaN, which fails every comparison, gives INT_MIN instead of
    // reaching the cast.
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

// The number at the start of the text, as ValeurNumerique reads it; *trouve tells whether the
// text holds one there at all.
double LitNombre(const QString& texte, bool* trouve)
{
    *trouve = false;
    // Keep the characters that can form a number, blanks left out, as far as they do.
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && EstBlanc(texte[i]))
        ++i;

    if (i + 1 < n && texte[i] == QLatin1Char('&')) {
        const QChar base = texte[i + 1].toUpper();
        const int radix = base == QLatin1Char('H') ? 16 : base == QLatin1Char('O') ? 8 : 0;
        // "&" before any other character counts as no number: trouve stays false.
        if (radix == 0)
            return 0;
        double valeur = 0;
        for (i += 2; i < n; ++i) {
            // Blanks between digits are passed over and the first unfit character ends the number:
            // "&H1 F" gives 31, "&O18" gives 1. "&H" alone finds nothing.
            if (EstBlanc(texte[i]))
                continue;
            const int chiffre = texte[i].isDigit() ? texte[i].digitValue()
                : (radix == 16 && texte[i].toUpper() >= QLatin1Char('A') && texte[i].toUpper() <= QLatin1Char('F'))
                ? texte[i].toUpper().unicode() - 'A' + 10 : -1;
            if (chiffre < 0 || chiffre >= radix)
                break;
            valeur = valeur * radix + chiffre;
            *trouve = true;
        }
        return valeur;
    }

    std::string nombre;
    bool chiffres = false, point = false, exposant = false;
    for (; i < n; ++i) {
        const QChar c = texte[i];
        // A blank does not end the number: "1 234" reads as 1234.
        if (EstBlanc(c))
            continue;
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            chiffres = true;
            nombre += static_cast<char>(u);
        } else if ((u == '+' || u == '-') && (nombre.empty() || nombre.back() == 'e')) {
            // A sign counts only at the start or right after the exponent letter, so "5-3" stops
            // at 5.
            nombre += static_cast<char>(u);
        } else if (u == '.' && !point && !exposant) {
            point = true;
            nombre += '.';
        } else if ((u == 'e' || u == 'E' || u == 'd' || u == 'D') && chiffres && !exposant) {
            // "d" marks an exponent too and is rewritten as "e", the letter strtod knows: "1D3"
            // gives 1000.
            exposant = true;
            nombre += 'e';
        } else {
            break;
        }
    }
    if (!chiffres)
        return 0;
    *trouve = true;
    // An exponent left without digits is dropped: "2e+" loses "+" here and "e" in the next step,
    // leaving 2.
    if (!nombre.empty() && (nombre.back() == 'e' || nombre.back() == '+' || nombre.back() == '-'))
        nombre.pop_back();
    if (!nombre.empty() && nombre.back() == 'e')
        nombre.pop_back();
    // Too large an exponent gives infinity, which EntierDans rejects and CompteLu brings down to
    // its maximum.
    return std::strtod(nombre.c_str(), nullptr);
}

// The rounded value when it is finite and lies within the bounds.
std::optional<qint64> EntierDans(double valeur, qint64 minimum, qint64 maximum)
{
    const double r = std::nearbyint(valeur);
    // Only a finite value within the 64-bit range has a whole form to compare with the bounds.
    if (!(r >= -0x1p63 && r < 0x1p63))
        return std::nullopt;
    // The cast is defined here: NaN and infinities failed the test above, as did 2^63, one more
    // than a qint64 holds.
    const qint64 n = static_cast<qint64>(r);
    if (n < minimum || n > maximum)
        return std::nullopt;
    return n;
}

} // namespace

double ValeurNumerique(const QString& texte)
{
    bool trouve = false;
    return LitNombre(texte, &trouve);
}

qint64 ValeurEntiere64(const QString& texte, qint64 defaut, qint64 minimum, qint64 maximum)
{
    bool trouve = false;
    const double valeur = LitNombre(texte, &trouve);
    // The default is returned as given, even when it lies outside the bounds.
    return trouve ? EntierDans(valeur, minimum, maximum).value_or(defaut) : defaut;
}

int ValeurEntiere(const QString& texte, int defaut, int minimum, int maximum)
{
    // Bounds and default are all ints, so the narrowing loses nothing.
    return static_cast<int>(ValeurEntiere64(texte, defaut, minimum, maximum));
}

std::optional<int> EntierBorne(const QString& texte, int minimum, int maximum, int defaut)
{
    bool trouve = false;
    const double valeur = LitNombre(texte, &trouve);
    // No number gives the default, while a number out of bounds gives nothing, so the caller can
    // tell the two apart.
    if (!trouve)
        return defaut;
    const std::optional<qint64> n = EntierDans(valeur, minimum, maximum);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

std::optional<int> EntierChamp(const QString& champ, int largeur, int defaut)
{
    // Nine digits at most: the bounds stay within an int.
    const int chiffres = std::clamp(largeur, 1, 9);
    // Width 3 grows 9 to 99 to 999, with -99 as the minimum; width 1 allows 0 to 9, having no
    // place for a sign.
    int maximum = 9;
    for (int i = 1; i < chiffres; ++i)
        maximum = maximum * 10 + 9;
    return EntierBorne(champ, -(maximum / 10), maximum, defaut);
}

int EntierVerifie(double valeur, int defaut, int minimum, int maximum)
{
    return static_cast<int>(EntierDans(valeur, minimum, maximum).value_or(defaut));
}

int CompteLu(const QString& texte, int defaut, int maximum)
{
    bool trouve = false;
    const double valeur = LitNombre(texte, &trouve);
    if (!trouve || std::isnan(valeur))
        return defaut;
    // Clamped before the cast, so "1e30" gives the maximum. A negative maximum counts as 0, since
    // std::clamp needs its lower bound not to exceed the upper.
    return static_cast<int>(std::clamp(std::nearbyint(valeur), 0.0, double(std::max(0, maximum))));
}

qint64 BorneCompte(qint64 n, qint64 maximum)
{
    return std::clamp<qint64>(n, 0, std::max<qint64>(0, maximum));
}

QString NombreSigne(qint64 n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}
