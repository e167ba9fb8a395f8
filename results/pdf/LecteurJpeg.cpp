/*
 * Just enough of a JPEG is parsed to describe it in a PDF: size, colour space and density unit.
 * LitJpeg loads the bytes and AnalyseJpeg checks both ends, then hops from segment to segment
 * until the scan. A walk that breaks off early is judged only by whether a frame header was found.
 */
#include "LecteurJpeg.h"

#include <QFile>

namespace {

constexpr qsizetype kTailleMinimale = 250;

LectureJpeg Refus(ResultatJpeg resultat, int unite = 0)
{
    LectureJpeg l;
    l.resultat = resultat;
    l.uniteRefusee = unite;
    return l;
}

} // namespace

LectureJpeg AnalyseJpeg(const QByteArray& octets)
{
    const qsizetype s = octets.size();
    // This also makes the fixed positions read below, at both ends, valid.
    if (s < kTailleMinimale)
        return Refus(ResultatJpeg::NonJpeg);
    const auto octet = [&](qsizetype i) { return static_cast<unsigned char>(octets[i]); };
    if (octet(0) != 0xFF || octet(1) != 0xD8 || octet(s - 2) != 0xFF || octet(s - 1) != 0xD9)
        return Refus(ResultatJpeg::MarqueursInvalides);
    // A 16-bit big-endian value, or -1 when it lies past the end of the file.
    const auto mot = [&](qsizetype i) { return i + 1 < s ? (octet(i) << 8) | octet(i + 1) : -1; };

    LectureJpeg l;
    l.image.donnees = octets;
    bool trame = false;
    int composantes = 0;
    qsizetype p = 2;
    while (p + 1 < s) {
        if (octet(p) == 0xFF && octet(p + 1) == 0xFF) {
            // Stops on the last FF of the run, so that p again points at a marker's first byte.
            while (p + 1 < s && octet(p + 1) == 0xFF)  // fill bytes before a marker
                ++p;
            if (p + 1 >= s)
                break;
        }
        const unsigned char marqueur = octet(p + 1);
        if (octet(p) == 0xFF && marqueur == 0xDA)  // start of scan: the headers are over
            break;
        const int longueur = mot(p + 2);
        // The length includes its own two bytes, so less than 2 is impossible; the -1 of a read
        // past the end is caught here as well.
        if (longueur < 2)
            break;
        if (octet(p) == 0xFF && marqueur == 0xE0) {
            if (p + 11 >= s)
                break;
            // The unit follows the marker (2 bytes), the length (2), the "JFIF" identifier with
            // its zero (5) and the version (2), hence offset 11.
            switch (octet(p + 11)) {
            case 0: l.image.uniteDensite = QStringLiteral("Dots"); break;
            case 1: l.image.uniteDensite = QStringLiteral("Dots/inch (DPI)"); break;
            case 2: l.image.uniteDensite = QStringLiteral("Dots/cm"); break;
            default: return Refus(ResultatJpeg::DensiteInvalide, octet(p + 11));
            }
        }
        else if (octet(p) == 0xFF && marqueur >= 0xC0 && marqueur <= 0xC7 && marqueur != 0xC4) {
            // After marker and length come one byte of precision, the height, the width and the
            // component count, at offsets 5, 7 and 9.
            if (p + 9 >= s)
                break;
            l.image.hauteur = mot(p + 5);
            l.image.largeur = mot(p + 7);
            composantes = octet(p + 9);
            trame = true;
        }
        // A segment at 2 with length 16 leads to the next marker at 2 + 2 + 16 = 20.
        p += 2 + longueur;
    }
    if (!trame || l.image.largeur <= 0 || l.image.hauteur <= 0)
        return Refus(ResultatJpeg::MarqueursInvalides);
    switch (composantes) {
    case 1: l.image.espaceCouleur = QStringLiteral("DeviceGray"); break;
    case 3: l.image.espaceCouleur = QStringLiteral("DeviceRGB"); break;
    case 4: l.image.espaceCouleur = QStringLiteral("DeviceCMYK"); break;
    default: return Refus(ResultatJpeg::MarqueursInvalides);
    }
    l.resultat = ResultatJpeg::Lu;
    return l;
}

LectureJpeg LitJpeg(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return Refus(ResultatJpeg::NonJpeg);
    return AnalyseJpeg(f.readAll());
}
