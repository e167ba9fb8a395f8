/*
 * Splits a text into paragraphs and tracks their order while they are moved. places_ is indexed by
 * paragraph and holds its current position, so the order is right when each entry equals its
 * index.
 */
#include "exercises/texts/LogiqueParagraphes.h"

#include <QRegularExpression>

QStringList PrepareParagraphes(const QString& texte)
{
    QString t = texte;
    // Line ends are unified first because the pattern knows only "\n"; trimming then avoids empty
    // paragraphs at either end.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t = t.trimmed();
    static const QRegularExpression blancs(QStringLiteral("\\n[ \\t]*\\n(?:[ \\t]*\\n)*"));
    return t.split(blancs);
}

OrdreParagraphes::OrdreParagraphes(int n)
{
    for (int i = 0; i < n; ++i) {
        places_.append(i);
        acceptes_.append(false);
    }
}

void OrdreParagraphes::Melange(const QList<int>& ordre)
{
    // Only even indexes trigger an exchange. Swapping keeps each position used once: {2, 0, 1}
    // turns 0 1 2 into 2 1 0, then 2 0 1.
    for (int i = 0; i < Nombre() && i < ordre.size(); i += 2) {
        const int k = ordre[i];
        if (k >= 0 && k < Nombre())
            std::swap(places_[i], places_[k]);
    }
}

bool OrdreParagraphes::Monte(int index)
{
    if (index < 1 || index >= Nombre() || MonteeBloquee(index))
        return false;
    const int bas = ParagrapheEn(index);
    const int haut = ParagrapheEn(index - 1);
    std::swap(places_[bas], places_[haut]);
    return true;
}

ControleParagraphes OrdreParagraphes::Verifie()
{
    ControleParagraphes c;
    for (int i = 0; i < Nombre(); ++i) {
        // Stops at the first misplaced paragraph: places 0 1 3 2 give trouves 2 and erreur 2.
        if (places_[i] != i) {
            c.erreur = i;
            break;
        }
        if (!acceptes_[i]) {
            acceptes_[i] = true;
            c.nouveaux.append(i);
        }
        ++c.trouves;
    }
    return c;
}

ControleParagraphes OrdreParagraphes::Donne()
{
    // Checked before the order is overwritten, so the result describes the pupil's arrangement.
    const ControleParagraphes c = Verifie();
    for (int i = 0; i < Nombre(); ++i)
        places_[i] = i;
    return c;
}
