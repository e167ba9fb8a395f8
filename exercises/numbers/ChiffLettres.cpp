/*
 * Turns a number typed as text into French words. ConvertitEnLettres splits the text at the comma
 * and sends each side to TraduitGroupes, which cuts the value into groups of three digits from the
 * milliards down and has MotsGroupe spell each one. Every word in the tables carries its own
 * leading hyphen, so pieces are simply appended and the very first hyphen is cut off at the end.
 */
#include "exercises/numbers/ChiffLettres.h"

#include "core/Messages.h"
#include "core/Nombres.h"

#include <array>

namespace {

// Twelve digits fill the four groups that TraduitGroupes walks; a larger value would lose its top
// digits.
constexpr qint64 kMaximum = 999999999999LL;

const std::array<const char*, 20> kUnites = {"", "-un", "-deux", "-trois", "-quatre", "-cinq", "-six", "-sept",
                                             "-huit", "-neuf", "-dix", "-onze", "-douze", "-treize", "-quatorze",
                                             "-quinze", "-seize", "-dix-sept", "-dix-huit", "-dix-neuf"};
// Entry 7 is empty because MotsGroupe turns 70 to 79 into 60 plus 10 to 19, and likewise 90 to 99
// into 80 plus 10 to 19.
const std::array<const char*, 9> kDizaines = {"", "-dix", "-vingt", "-trente", "-quarante", "-cinquante",
                                              "-soixante", "", "-quatre-vingt"};
const std::array<const char*, 5> kGroupes = {"", "-cent", "-mille", "-million", "-milliard"};

// The words of a group of value v (1 to 999) at its position (1 units, 2 thousands...).
QString MotsGroupe(int v, int position)
{
    // "cent" and "vingt" lose their plural s before "mille": 200 000 gives "deux-cent-mille", but
    // 200 gives "deux-cents".
    const bool milliers = position == 2;
    QString mots;
    const int centaines = v / 100;
    int reste = v % 100;
    if (centaines == 1) {
        mots += QLatin1String(kGroupes[1]);
    } else if (centaines > 1) {
        mots += QLatin1String(kUnites[centaines]) + QLatin1String(kGroupes[1]);
        if (reste == 0 && !milliers)
            mots += QLatin1Char('s');
    }
    int dizaine = 0;
    if (reste >= 20) {
        dizaine = reste / 10;
        // 75 becomes 6 tens and a rest of 15, "-soixante-quinze"; 92 becomes 8 tens and 12,
        // "-quatre-vingt-douze".
        if (dizaine == 7 || dizaine == 9)
            --dizaine;
        mots += QLatin1String(kDizaines[dizaine]);
        if (reste == 80 && !milliers)
            mots += QLatin1Char('s');
        reste -= 10 * dizaine;
    }
    if (reste == 1) {
        // 21 gives "-vingt-et-un" and 81 "-quatre-vingt-un". A lone 1 in the thousands adds
        // nothing, so 1000 reads "mille".
        if (dizaine > 0 && dizaine != 8)
            mots += QStringLiteral("-et-un");
        else if (dizaine == 8 || centaines > 0 || !milliers)
            mots += QStringLiteral("-un");
    } else if (reste == 11 && dizaine == 6) {
        mots += QStringLiteral("-et-onze");
    } else if (reste >= 2) {
        mots += QLatin1String(kUnites[reste]);
    }
    return mots;
}

} // namespace

QString TraduitGroupes(qint64 valeur, bool entier)
{
    if (valeur <= 0 || valeur > kMaximum)
        return {};
    QString resultat;
    for (int position = 4; position >= 1; --position) {
        qint64 diviseur = 1;
        for (int k = 1; k < position; ++k)
            diviseur *= 1000;
        const int v = static_cast<int>((valeur / diviseur) % 1000);
        if (v == 0)
            continue;
        QString mots = MotsGroupe(v, position);
        if (entier) {
            // Position 1 has no group name, while kGroupes[1] holds "-cent" for MotsGroupe, hence
            // the switch to the empty entry 0.
            mots += QLatin1String(kGroupes[position == 1 ? 0 : position]);
            if (position >= 3 && v > 1)
                mots += QLatin1Char('s');
        } else if (!mots.isEmpty()) {
            // The space takes the place of the leading hyphen: 2345 gives "deux
            // trois-cent-quarante-cinq".
            mots[0] = QLatin1Char(' ');
        }
        resultat += mots;
    }
    // The first word loses its leading hyphen (or space).
    return resultat.mid(1).trimmed();
}

QString ConvertitEnLettres(const QString& texte)
{
    const qsizetype virgule = texte.indexOf(QLatin1Char(','));
    const double entiere = ValeurNumerique(virgule < 0 ? texte : texte.left(virgule));
    const double decimale = virgule < 0 ? 0 : ValeurNumerique(texte.mid(virgule + 1));
    if (entiere > double(kMaximum)) {
        AfficheMessage(QStringLiteral("Nombre supérieur à 999.999.999.999,99"), IconeMessage::Information,
                       QStringLiteral("ERREUR"));
        return {};
    }
    const auto partieEntiere = static_cast<qint64>(std::max(0.0, entiere));
    // Decimals beyond the limit are capped without a message, unlike the integer part.
    const auto partieDecimale = static_cast<qint64>(std::max(0.0, std::min(decimale, double(kMaximum))));
    QString mots = partieEntiere == 0 ? QStringLiteral("zéro") : TraduitGroupes(partieEntiere, true);
    const QString decimales = TraduitGroupes(partieDecimale, false);
    if (!decimales.isEmpty())
        mots += QStringLiteral(" et ") + decimales;
    return mots.trimmed() + QLatin1Char(' ');
}
