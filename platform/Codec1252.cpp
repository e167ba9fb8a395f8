/*
 * Converts between Windows-1252 bytes and UTF-16 units, one for one, through a constant table
 * indexed by the byte. Decoding looks bytes up, with a faster path for ASCII where SSE2 exists;
 * encoding passes ASCII and Latin-1 values through and searches only the 32 exceptions. Both
 * directions rest on the same exceptions, so a change there keeps them inverse to each other.
 */
#include "platform/Codec1252.h"

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> FaitTable()
{
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<char16_t>(i);
    // Overwrites part of what the first loop filled: t[0x80] goes from 0x0080 to 0x20AC, the euro
    // sign.
    for (int i = 0; i < 32; ++i)
        t[0x80 + i] = kPlage80[i];
    return t;
}

constexpr std::array<char16_t, 256> kTable = FaitTable();

} // namespace

qsizetype DecodeWindows1252Vers(const char* data, qsizetype taille, char16_t* sortie)
{
    const auto* entree = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
#ifdef __SSE2__
    // Runs of plain ASCII, the bulk of every file, are widened 16 bytes at a time.
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= taille) {
        const __m128i bloc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entree + i));
        // A set top bit means a byte of 0x80 or more, which widening with zeros would decode as
        // Latin-1, so the whole block goes through the table. The inner loop itself moves i on by
        // 16.
        if (_mm_movemask_epi8(bloc) != 0) {
            for (const qsizetype fin = i + 16; i < fin; ++i)
                sortie[i] = kTable[entree[i]];
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sortie + i), _mm_unpacklo_epi8(bloc, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sortie + i + 8), _mm_unpackhi_epi8(bloc, zero));
        i += 16;
    }
#endif
    for (; i < taille; ++i)
        sortie[i] = kTable[entree[i]];
    return taille;
}

QString DecodeWindows1252(const char* data, qsizetype taille)
{
    QString texte(taille, Qt::Uninitialized);
    DecodeWindows1252Vers(data, taille, reinterpret_cast<char16_t*>(texte.data()));
    return texte;
}

int CodeWindows1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // U+20AC is entry 0 and gives 0x80; U+0080 is in no entry and gives -1.
    for (int i = 0; i < 32; ++i)
        if (kPlage80[i] == u)
            return 0x80 + i;
    return -1;
}

QChar CaractereWindows1252(int code)
{
    // The cast keeps the index inside the table: 256 wraps to 0, and -1 to 255.
    return QChar(kTable[static_cast<unsigned char>(code)]);
}

QByteArray EncodeWindows1252(const QString& texte)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    char* sortie = octets.data();
    const QChar* entree = texte.constData();
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = entree[i].unicode();
        int code;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            code = u;
        else {
            code = CodeWindows1252(entree[i]);
            if (code < 0)
                code = '?';
        }
        sortie[i] = static_cast<char>(code);
    }
    return octets;
}
