/*
 * Glyph widths are collected from the lines of a metrics file and arranged by character code. The
 * parser first reads the header to learn which encoding applies, then records each glyph both by
 * name and by code. One of the two records is used at the end: the codes for a font with its own
 * encoding, the names translated through NomGlyphe1252 for the others. A width of 0 stands for a
 * character that has none.
 */
#include "MetriquesAfm.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <cmath>

namespace {

// Widths are thousandths of the font size: a glyph a thousand times wider than its size is
// already far past any real font's.
constexpr double kLargeurMaximale = 1000000;

// WinAnsi glyph names of the codes 128 to 255 (PDF's WinAnsiEncoding); "" where the code page
// has no character.
const char* const kGlyphes128[128] = {
    "Euro", "", "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl",
    "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", "", "Zcaron", "",
    "", "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash",
    "tilde", "trademark", "scaron", "guilsinglright", "oe", "", "zcaron", "Ydieresis",
    "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",
    "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered",
    "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",
    "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",
    "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",
    "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",
    "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

// Codes 32 to 126: the printable ASCII characters.
const char* const kGlyphes32[95] = {
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "colon", "semicolon", "less", "equal", "greater", "question", "at",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "bracketleft", "backslash", "bracketright", "asciicircum", "underscore", "grave",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
    "s", "t", "u", "v", "w", "x", "y", "z",
    "braceleft", "bar", "braceright", "asciitilde",
};

// The second word of a field such as "C 32" or "WX 278".
QByteArray Valeur(const QByteArray& champ, const char* cle)
{
    // The first word must equal the key as a whole, so "C" does not match a field that begins with
    // "CH". Simplifying first removes the spaces left around each ";", so " WX 278 " gives "278".
    const QList<QByteArray> mots = champ.simplified().split(' ');
    if (mots.size() >= 2 && mots[0] == cle)
        return mots[1];
    return {};
}

} // namespace

const char* NomGlyphe1252(int code)
{
    // Code 233 is entry 105 of the upper table, "eacute". Code 127 falls between the two tables
    // and, like a negative code, has no name.
    if (code >= 32 && code <= 126)
        return kGlyphes32[code - 32];
    if (code >= 128 && code <= 255)
        return kGlyphes128[code - 128];
    return "";
}

LargeursPolice AnalyseMetriquesAfm(const QByteArray& contenu)
{
    // Starts as all zeros and is filled only on the by-name path, so it also serves as the answer
    // for an incomplete file.
    LargeursPolice largeurs{};
    QHash<QByteArray, int> parNom;
    LargeursPolice parCode{};
    bool propreEncodage = false;
    bool dansMetriques = false;
    bool complet = false;
    for (QByteArray ligne : contenu.split('\n')) {
        // Splitting at LF leaves the CR of a CR LF file at the end of each line.
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        // The encoding is looked for only in the header: once "StartCharMetrics" has been met, the
        // lines are read as glyphs.
        if (!dansMetriques) {
            if (ligne.startsWith("EncodingScheme") && ligne.contains("FontSpecific"))
                propreEncodage = true;
            if (ligne.startsWith("StartCharMetrics"))
                dansMetriques = true;
            continue;
        }
        if (ligne.startsWith("EndCharMetrics")) {
            complet = true;
            break;
        }
        // Reset for each line, so that a glyph lacking a field never takes it from the line
        // before.
        int code = -1;
        int largeur = 0;
        bool aLargeur = false;
        QByteArray nom;
        // "C 32 ; WX 278 ; N space ;" gives code 32, width 278 and name "space". The order of the
        // fields does not matter.
        for (const QByteArray& champ : ligne.split(';')) {
            const QByteArray c = Valeur(champ, "C");
            if (!c.isEmpty()) {
                bool lu = false;
                code = c.toInt(&lu);
                if (!lu)
                    code = -1;
            }
            const QByteArray wx = Valeur(champ, "WX");
            if (!wx.isEmpty()) {
                // Whole thousandths, rounded down; a width that is no number or past any glyph's
                // (a damaged file) leaves the line without a width.
                bool lu = false;
                // 277.8 becomes 277. The limit is tested before the conversion to int, which keeps
                // the value in range; an infinite or NaN width fails the comparison and is left
                // out.
                const double valeur = std::floor(wx.toDouble(&lu));
                if (lu && std::abs(valeur) <= kLargeurMaximale) {
                    largeur = static_cast<int>(valeur);
                    aLargeur = true;
                }
            }
            const QByteArray n = Valeur(champ, "N");
            if (!n.isEmpty())
                nom = n;
        }
        if (!aLargeur)
            continue;
        // A glyph listed with code -1 is still kept by name, which is how accented letters get
        // their width. If a name occurs twice, the last width counts.
        if (!nom.isEmpty())
            parNom.insert(nom, largeur);
        if (code >= 0 && code <= 255)
            parCode[code] = largeur;
    }
    // A file cut short is not trusted for any character.
    if (!complet)
        return largeurs;
    if (propreEncodage)
        return parCode;
    // A name may serve several codes: 32 and 160 are both "space" and get the same width. A glyph
    // that the file does not list gets 0.
    for (int code = 0; code < 256; ++code) {
        const char* nom = NomGlyphe1252(code);
        if (*nom)
            largeurs[code] = parNom.value(QByteArray(nom), 0);
    }
    return largeurs;
}

std::optional<LargeursPolice> LitMetriquesAfm(const QString& chemin)
{
    QFile f(chemin);
    // Only a failure to open gives no value; an empty file that opens gives a table of zeros.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return AnalyseMetriquesAfm(f.readAll());
}
