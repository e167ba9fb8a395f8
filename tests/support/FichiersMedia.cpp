/*
 * Builds small WAV and AVI files in memory, byte by byte, and looks for the GStreamer plugins on
 * disk. Both builders write little-endian RIFF, where each block's size precedes its content, so
 * the sizes are computed from finished content. The three functions share no state and can be
 * called in any order.
 */
#include "FichiersMedia.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <initializer_list>

QByteArray SonWav(int ms, quint32 frequence, quint16 canaux, const QByteArray& blocAvant)
{
    const quint32 octetsParSeconde = frequence * canaux * 2;
    // Each 16-bit sample is 0x2020, a constant level that is not silence. One second at 44100 Hz
    // in stereo takes 176400 bytes.
    const QByteArray echantillons(static_cast<qsizetype>(octetsParSeconde * ms / 1000), '\x20');
    QByteArray w;
    const auto mot32 = [&w](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    const auto mot16 = [&w](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    w += "RIFF";
    // The 36 counts what follows this size besides the samples and the extra block: 4 for WAVE, 24
    // for the format block, 8 for the data header. The extra block must bring its own id and size.
    mot32(static_cast<quint32>(36 + blocAvant.size() + echantillons.size()));
    w += "WAVEfmt ";
    mot32(16);
    mot16(1);
    mot16(canaux);
    mot32(frequence);
    mot32(octetsParSeconde);
    mot16(static_cast<quint16>(canaux * 2));
    mot16(16);
    w += blocAvant;
    w += "data";
    mot32(static_cast<quint32>(echantillons.size()));
    return w + echantillons;
}

QByteArray VideoAvi(int images)
{
    // A row takes 96 bytes, already a multiple of 4, so the bitmap rows need no padding.
    const quint32 largeur = 32, hauteur = 24, octetsImage = largeur * hauteur * 3;
    const auto mots = [](std::initializer_list<quint32> valeurs) {
        QByteArray o;
        for (quint32 v : valeurs) {
            char b[4];
            qToLittleEndian(v, b);
            o.append(b, 4);
        }
        return o;
    };
    // No padding byte is added, so contents must have an even length, as they do here: an image is
    // 2304 bytes.
    const auto bloc = [&mots](const char* id, const QByteArray& contenu) {
        return QByteArray(id, 4) + mots({static_cast<quint32>(contenu.size())}) + contenu;
    };
    const auto liste = [&bloc](const char* type, const QByteArray& contenu) { return bloc("LIST", QByteArray(type, 4) + contenu); };
    const QByteArray avih = mots({100000, octetsImage * 10, 0, 0x10, static_cast<quint32>(images), 0, 1, octetsImage, largeur, hauteur, 0, 0, 0, 0});
    // The 10 over 1 rate matches the 100000 microseconds per image in the main header. The frame's
    // corners are 16-bit values, written as a low byte and a zero.
    const QByteArray strh = QByteArray("vidsDIB ", 8) + mots({0, 0, 0, 1, 10, 0, static_cast<quint32>(images), octetsImage, 0xFFFFFFFF, 0, 0})
        + QByteArray(1, char(largeur)) + QByteArray(1, 0) + QByteArray(1, char(hauteur)) + QByteArray(1, 0);
    // The explicit length keeps the zero bytes, at which a plain C string would stop.
    QByteArray strf = mots({40, largeur, hauteur}) + QByteArray("\x01\0\x18\0", 4) + mots({0, octetsImage, 0, 0, 0, 0});
    QByteArray image;
    for (quint32 i = 0; i < largeur * hauteur; ++i)
        image += QByteArray("\0\0\xFF", 3);
    QByteArray movi;
    for (int i = 0; i < images; ++i)
        movi += bloc("00db", image);
    return bloc("RIFF", "AVI " + liste("hdrl", bloc("avih", avih) + liste("strl", bloc("strh", strh) + bloc("strf", strf)))
                            + liste("movi", movi));
}

bool GStreamerPresent()
{
    QStringList dossiers = qEnvironmentVariable("GST_PLUGIN_SYSTEM_PATH_1_0").split(QLatin1Char(':'), Qt::SkipEmptyParts)
        + qEnvironmentVariable("GST_PLUGIN_PATH_1_0").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& base : {QStringLiteral("/usr/lib"), QStringLiteral("/usr/lib64"), QStringLiteral("/usr/local/lib")}) {
        dossiers << base + QStringLiteral("/gstreamer-1.0");
        // One level of subfolders covers the distributions that keep libraries in a folder per
        // architecture.
        for (const QString& sous : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            dossiers << base + QLatin1Char('/') + sous + QStringLiteral("/gstreamer-1.0");
    }
    // Both plugins must be in the same folder; they are looked for by file name and not loaded.
    for (const QString& d : dossiers)
        if (QFileInfo::exists(d + QStringLiteral("/libgstplayback.so")) && QFileInfo::exists(d + QStringLiteral("/libgstwavparse.so")))
            return true;
    return false;
}
