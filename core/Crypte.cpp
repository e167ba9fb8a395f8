/*
 * Scrambles text by XOR on its character codes and writes the result as hexadecimal. CrypteTexte
 * puts a random prefix before the text, transforms both together and writes two digits a code;
 * DecrypteTexte reads the digits, applies the same transform and drops the prefix. The prefix
 * length is not stored: both sides work it out from the key.
 */
#include "core/Crypte.h"

#include "core/Aleatoire.h"
#include "core/Script.h"
#include "platform/Codec1252.h"

#include <cmath>

namespace {

int Code(QChar c)
{
    const int code = CodeWindows1252(c);
    // A character with no Windows-1252 code becomes '?' and cannot be recovered afterwards.
    return code < 0 ? '?' : code;
}

int ValeurHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

int LongueurPrefixe(const QString& cle)
{
    // 8 characters give 3 (from 2.67), 14 give 5 (from 4.67).
    return static_cast<int>(std::nearbyint(cle.size() / 3.0));
}

QString BrouilleTexte(const QString& texte, const QString& cle)
{
    if (cle.isEmpty())
        return texte;
    QString sortie(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const qsizetype j = i + 1;
        // Positions count from 1: the mask goes from 254 down to 1 at position 254, is 255 at
        // position 255, then starts again at 254.
        const int masque = 255 - static_cast<int>(j % 255);
        const int codeCle = Code(cle[i % cle.size()]);
        sortie[i] = CaractereWindows1252((Code(texte[i]) ^ masque ^ codeCle) & 0xFF);
    }
    return sortie;
}

QString CrypteTexte(const QString& texte, const QString& cle)
{
    if (SansEspacesBords(texte).isEmpty() || cle.isEmpty())
        return {};
    QString prefixe;
    for (int i = 0; i < LongueurPrefixe(cle); ++i)
        prefixe += CaractereWindows1252(32 + static_cast<int>(std::nearbyint(TirageAleatoire() * 91)));
    // The prefix counts in the positions, so the text cannot be transformed apart from it.
    const QString brouille = BrouilleTexte(prefixe + texte, cle);
    QString hexa;
    hexa.reserve(brouille.size() * 2);
    static const char chiffres[] = "0123456789ABCDEF";
    for (QChar c : brouille) {
        const int code = Code(c);
        hexa += QLatin1Char(chiffres[code >> 4]);
        hexa += QLatin1Char(chiffres[code & 0xF]);
    }
    return hexa;
}

QString DecrypteTexte(const QString& texteBrouille, const QString& cle)
{
    if (cle.isEmpty())
        return {};
    QString t = SansEspacesBords(texteBrouille);
    while (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    if (t.isEmpty() || t.size() % 2 != 0)
        return {};
    QString codes(t.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int fort = ValeurHexa(t[2 * i]);
        const int faible = ValeurHexa(t[2 * i + 1]);
        if (fort < 0 || faible < 0)
            return {};
        codes[i] = CaractereWindows1252(fort * 16 + faible);
    }
    return BrouilleTexte(codes, cle).mid(LongueurPrefixe(cle));
}
