/*
 * Values are turned into the exact bytes that PDF syntax accepts: plain decimals without
 * exponents, and escaped one-byte strings. Both decimal forms pass through SansZeroNegatif, and
 * both string forms are escaped before they are encoded. A value that cannot be written is
 * replaced by a zero or a "?", so callers always get usable text.
 */
#include "FormatsPdf.h"

#include "core/Messages.h"
#include "platform/Codec1252.h"

#include <charconv>
#include <cmath>

namespace {

// "-0.00" and its like lose their sign: the value written is zero.
QByteArray SansZeroNegatif(QByteArray texte)
{
    // -0.001 with two decimals is first written "-0.00"; only zeros and points follow the sign, so
    // it becomes "0.00". "-0.01" keeps its sign.
    if (texte.startsWith('-')) {
        bool zero = true;
        for (qsizetype i = 1; i < texte.size() && zero; ++i)
            zero = texte[i] == '0' || texte[i] == '.';
        if (zero)
            texte.remove(0, 1);
    }
    return texte;
}

// "\\" doubled first, then "(" and ")" preceded by "\\".
QString Echappe(const QString& texte)
{
    QString t = texte;
    // Doubling has to come first: done last, it would also double the backslashes just placed
    // before the parentheses.
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('('), QLatin1String("\\("));
    t.replace(QLatin1Char(')'), QLatin1String("\\)"));
    return t;
}

} // namespace

QByteArray NombrePdf(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        valeur = 0;
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, decimales);
    // Fixed notation of a huge value can need more than 64 characters; "0" then stands in for it.
    if (r.ec != std::errc())
        return QByteArray("0");
    return SansZeroNegatif(QByteArray(tampon, r.ptr - tampon));
}

QByteArray NombreCourtPdf(double valeur)
{
    if (!std::isfinite(valeur))
        valeur = 0;
    char tampon[64];
    auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
    QByteArray texte(tampon, r.ptr - tampon);
    // PDF numbers have no exponent form. 0.00001 comes out as "1e-05", is rewritten as "0.000010"
    // and trimmed to "0.00001".
    if (texte.contains('e')) {
        // Very large or very small values: the fixed form, trailing zeros removed.
        texte = NombrePdf(valeur, 6);
        // The test for a point protects whole numbers: once the point is gone, the zeros of 1000
        // stay.
        while (texte.contains('.') && (texte.endsWith('0') || texte.endsWith('.')))
            texte.chop(1);
    }
    return SansZeroNegatif(texte);
}

QByteArray EntierPdf(qint64 valeur)
{
    return QByteArray::number(valeur);
}

QByteArray ChainePdf(const QString& texte)
{
    return EncodeWindows1252(Echappe(texte));
}

QByteArray ChaineInfoPdf(const QString& texte)
{
    // PDFDocEncoding codes of the characters outside Latin-1.
    static const struct {
        char16_t caractere;
        char code;
    } kSpeciaux[] = {
        {u'\u2022', '\x80'}, {u'\u2020', '\x81'}, {u'\u2021', '\x82'}, {u'\u2026', '\x83'}, {u'\u2014', '\x84'},
        {u'\u2013', '\x85'}, {u'\u0192', '\x86'}, {u'\u2044', '\x87'}, {u'\u2039', '\x88'}, {u'\u203A', '\x89'},
        {u'\u2212', '\x8A'}, {u'\u2030', '\x8B'}, {u'\u201E', '\x8C'}, {u'\u201C', '\x8D'}, {u'\u201D', '\x8E'},
        {u'\u2018', '\x8F'}, {u'\u2019', '\x90'}, {u'\u201A', '\x91'}, {u'\u2122', '\x92'}, {u'\u0141', '\x95'},
        {u'\u0152', '\x96'}, {u'\u0160', '\x97'}, {u'\u0178', '\x98'}, {u'\u017D', '\x99'}, {u'\u0131', '\x9A'},
        {u'\u0142', '\x9B'}, {u'\u0153', '\x9C'}, {u'\u0161', '\x9D'}, {u'\u017E', '\x9E'}, {u'\u20AC', '\xA0'},
        {u'\u02C6', '^'}, {u'\u02DC', '~'},
    };
    const QString t = Echappe(texte);
    QByteArray octets;
    octets.reserve(t.size());
    for (QChar c : t) {
        const char16_t u = c.unicode();
        char code = '?';
        // These Unicode values are their own code. 0xA0 is kept out because the table gives that
        // byte to another character, so a no-break space becomes a plain one.
        if ((u >= 0x20 && u < 0x7F) || (u >= 0xA1 && u <= 0xFF) || u == '\t' || u == '\r' || u == '\n')
            code = static_cast<char>(u);
        else if (u == 0xA0)
            code = ' ';
        // The table is searched last and overrides the "?" set above.
        for (const auto& s : kSpeciaux)
            if (s.caractere == u)
                code = s.code;
        octets += code;
    }
    return octets;
}

void SignaleErreurPdf(const QString& sujet, const QString& texte)
{
    // The subject comes first in the title, so callers end it with their own " - ".
    AfficheMessage(texte, IconeMessage::Critique, sujet + QStringLiteral("daROZ 4.0"));
}
