#include "FormatsPdf.h"

#include "core/Messages.h"
#include "platform/Codec1252.h"

#include <charconv>
#include <cmath>

namespace {

// "-0.00" and its like lose their sign: the value written is zero.
QByteArray SansZeroNegatif(QByteArray texte)
{
    if (texte.startsWith('-')) {
        bool zero = true;
        for (qsizetype i = 1; i < texte.size() && zero; ++i)
            zero = texte[i] == '0' || texte[i] == '.';
        if (zero)
            texte.remove(0, 1);
    }
    return texte;
}

} // namespace

QByteArray NombrePdf(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        valeur = 0;
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, decimales);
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
    if (texte.contains('e')) {
        // Very large or very small values: the fixed form, trailing zeros removed.
        texte = NombrePdf(valeur, 6);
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
    QString t = texte;
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('('), QLatin1String("\\("));
    t.replace(QLatin1Char(')'), QLatin1String("\\)"));
    return EncodeWindows1252(t);
}

void SignaleErreurPdf(const QString& sujet, const QString& texte)
{
    AfficheMessage(texte, IconeMessage::Critique, sujet + QStringLiteral("daROZ 4.0"));
}
