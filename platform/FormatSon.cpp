/*
 * Reads just enough of a sound file to tell its kind and to refuse a format outside the bounds.
 * The first 12 bytes choose the path: a wave has its chunks walked up to "fmt ", whose fields are
 * then judged, while MPEG audio has its tag skipped and a frame searched for. Both paths answer
 * with an ExamenSon whose empty reason means playable, and anything else passes with no format
 * given. The MPEG frame reader and search also stand alone for other callers. The only state kept
 * between calls is the set of files already reported.
 */
#include "platform/FormatSon.h"

#include "platform/CanalMedia.h"

#include <QFile>
#include <QMutex>
#include <QSet>
#include <QtEndian>

namespace {

ExamenSon Refus(GenreSon genre, const QString& raison)
{
    ExamenSon e;
    e.genre = genre;
    e.refus = raison;
    return e;
}

// A wave's fields, little-endian or (RIFX) big-endian.
struct Lecteur {
    bool grosBoutiste = false;
    // Both readers take bytes at any alignment and check no length: the caller makes sure that 2
    // or 4 bytes stand at o.
    quint16 Mot(const char* o) const { return grosBoutiste ? qFromBigEndian<quint16>(o) : qFromLittleEndian<quint16>(o); }
    quint32 Double(const char* o) const { return grosBoutiste ? qFromBigEndian<quint32>(o) : qFromLittleEndian<quint32>(o); }
};

constexpr quint16 CodagePcm = 1;
constexpr quint16 CodageFlottant = 3;
constexpr quint16 CodageAlaw = 6;
constexpr quint16 CodageMulaw = 7;
constexpr quint16 CodageExtensible = 0xFFFE;

// The fields of a "fmt " chunk (at least 16 bytes, the whole chunk as the file holds it).
ExamenSon JugeFormatWav(const QByteArray& bloc, const Lecteur& l)
{
    const char* o = bloc.constData();
    quint16 codage = l.Mot(o);
    const quint16 canaux = l.Mot(o + 2);
    const quint32 frequence = l.Double(o + 4);
    const quint32 octetsParSeconde = l.Double(o + 8);
    const quint16 alignement = l.Mot(o + 12);
    const quint16 bits = l.Mot(o + 14);
    const auto refus = [](const QString& raison) { return Refus(GenreSon::Wav, raison); };

    if (codage == CodageExtensible) {
        // cbSize, valid bits, channel mask, then the coding's GUID, whose first word is the coding.
        if (bloc.size() < 40 || l.Mot(o + 16) < 22)
            return refus(QStringLiteral("forme extensible tronquée"));
        const quint16 bitsValides = l.Mot(o + 18);
        // From here on the inner coding replaces the extensible mark, so the checks below judge it
        // as they would a plain header.
        codage = l.Mot(o + 24);
        if (bitsValides > bits)
            return refus(QStringLiteral("%1 bits valides sur %2").arg(bitsValides).arg(bits));
        if (codage == CodageExtensible)
            return refus(QStringLiteral("forme extensible dans elle-même"));
    }
    if (codage == 0)
        return refus(QStringLiteral("codage 0"));
    if (canaux < 1 || canaux > BornesSon::CanauxMax)
        return refus(QStringLiteral("%1 canaux").arg(canaux));
    if (frequence < quint32(BornesSon::FrequenceMin) || frequence > quint32(BornesSon::FrequenceMax))
        return refus(QStringLiteral("%1 Hz").arg(frequence));
    // The codings of one sample to a fixed number of bytes.
    const bool fixe = codage == CodagePcm || codage == CodageFlottant || codage == CodageAlaw || codage == CodageMulaw;
    if (fixe) {
        const bool bitsPrevus = codage == CodagePcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
            : codage == CodageFlottant              ? (bits == 32 || bits == 64)
                                                    : bits == 8;
        if (!bitsPrevus)
            return refus(QStringLiteral("%1 bits par échantillon (codage %2)").arg(bits).arg(codage));
        // Stereo at 16 bits gives 2 × 16 / 8 = 4 bytes. The division is exact, since the bit
        // counts let through above are multiples of 8.
        const quint32 trame = quint32(canaux) * bits / 8;
        if (alignement != trame)
            return refus(QStringLiteral("alignement de %1 octets pour une trame de %2").arg(alignement).arg(trame));
        // At 44,100 Hz and 4 bytes a frame, the header must say exactly 176,400.
        if (octetsParSeconde != quint64(frequence) * trame)
            return refus(QStringLiteral("%1 octets par seconde pour %2").arg(octetsParSeconde).arg(quint64(frequence) * trame));
    } else {
        if (alignement == 0 || bits > 64)
            return refus(QStringLiteral("alignement %1, %2 bits (codage %3)").arg(alignement).arg(bits).arg(codage));
        // A compressed coding has no exact rate to compare with, only this ceiling: 44,100 Hz in
        // stereo allows 705,600 bytes per second.
        if (octetsParSeconde == 0 || octetsParSeconde > quint64(frequence) * canaux * 8)
            return refus(QStringLiteral("%1 octets par seconde (codage %2)").arg(octetsParSeconde).arg(codage));
    }
    ExamenSon e;
    e.genre = GenreSon::Wav;
    e.frequence = int(frequence);
    e.canaux = canaux;
    return e;
}

// A wave: its "fmt " chunk, found by walking the chunks from the form type on.
ExamenSon ExamineWav(QIODevice& f, const Lecteur& l)
{
    const qint64 taille = f.size();
    // The first chunk follows the 4 bytes of the container's name, the 4 of its size and the 4 of
    // "WAVE".
    qint64 position = 12;
    // The limit keeps a file made of countless tiny chunks from holding the walk for long.
    for (int n = 0; n < BornesSon::BlocsAvantFormat; ++n) {
        if (!f.seek(position))
            break;
        const QByteArray tete = f.read(8);
        if (tete.size() < 8)
            break;
        const quint32 longueur = l.Double(tete.constData() + 4);
        if (tete.startsWith("fmt ")) {
            // The sum is made in 64 bits: a length near 4 GB would wrap in 32 and seem to fit. The
            // minimum of 16 is what JugeFormatWav relies on for its first reads.
            if (longueur < 16 || position + 8 + qint64(longueur) > taille)
                return Refus(GenreSon::Wav, QStringLiteral("bloc « fmt » tronqué"));
            // The fields read stand in the first 40 bytes; what follows is the coding's own.
            return JugeFormatWav(f.read(std::min<qint64>(longueur, 40)), l);
        }
        // Chunks start at even offsets, so an odd length is followed by a padding byte: 5 bytes at
        // position 12 put the next chunk at 12 + 8 + 5 + 1 = 26.
        position += 8 + qint64(longueur) + (longueur & 1);
    }
    return Refus(GenreSon::Wav, QStringLiteral("pas de bloc « fmt »"));
}

// MPEG audio: the header where its tag ends, then its first frame.
ExamenSon ExamineMpeg(QIODevice& f, const QByteArray& debut)
{
    const qint64 tag = FinTagId3(debut);
    if (tag > f.size() || !f.seek(tag))
        return Refus(GenreSon::Mpeg, QStringLiteral("tag ID3 au-delà du fichier"));
    const QByteArray zone = f.read(BornesSon::ZoneTrameMpeg);
    const auto* o = reinterpret_cast<const uchar*>(zone.constData());
    TrameMpeg t;
    // A sync right after the tag with impossible values is refused at once, with its bytes in the
    // reason. Without a sync there, the search below may still find a frame further on.
    if (zone.size() >= 4 && o[0] == 0xFF && (o[1] & 0xE0) == 0xE0 && !LitTrameMpeg(o, t))
        return Refus(GenreSon::Mpeg, QStringLiteral("en-tête de trame MPEG %1").arg(QString::fromLatin1(zone.left(4).toHex(' '))));
    if (TrouveTrameMpeg(zone, tag, f.size(), t) < 0)
        return Refus(GenreSon::Mpeg, QStringLiteral("aucune trame MPEG"));
    // No check against the bounds is needed: the rates that LitTrameMpeg can give run from 8,000
    // to 48,000 Hz, with 1 or 2 channels. The search has left in t the frame it accepted.
    ExamenSon e;
    e.genre = GenreSon::Mpeg;
    e.frequence = t.frequence;
    e.canaux = t.canaux;
    return e;
}

} // namespace

bool FormatSonJouable(qint64 frequence, qint64 canaux)
{
    return frequence >= BornesSon::FrequenceMin && frequence <= BornesSon::FrequenceMax && canaux >= 1
        && canaux <= BornesSon::CanauxMax;
}

ExamenSon ExamineSon(QIODevice& fichier)
{
    if (!fichier.seek(0))
        return Refus(GenreSon::Autre, QStringLiteral("fichier illisible"));
    const QByteArray debut = fichier.read(12);
    // The size check comes first because a shorter file leaves fewer bytes than the tests read.
    if (debut.size() >= 12 && debut.mid(8, 4) == "WAVE") {
        const QByteArray forme = debut.left(4);
        if (forme == "RIFF" || forme == "RF64")
            return ExamineWav(fichier, Lecteur{false});
        if (forme == "RIFX")
            return ExamineWav(fichier, Lecteur{true});
    }
    const auto* o = reinterpret_cast<const uchar*>(debut.constData());
    if (debut.startsWith("ID3") || (debut.size() >= 2 && o[0] == 0xFF && (o[1] & 0xE0) == 0xE0))
        return ExamineMpeg(fichier, debut);
    // The default result has no reason for refusal, so Jouable() is true, with a rate and channel
    // count of 0 that mean unknown.
    return {};
}

ExamenSon ExamineSon(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return Refus(GenreSon::Autre, QStringLiteral("fichier illisible"));
    return ExamineSon(f);
}

void SignaleSonRefuse(const QString& chemin, const QString& raison)
{
    static QMutex verrou;
    static QSet<QString> signales;
    {
        // The lock covers the test and the insertion together, so two threads cannot both report
        // the same file; it is released before the log is written.
        QMutexLocker garde(&verrou);
        if (signales.contains(chemin))
            return;
        signales.insert(chemin);
    }
    qCWarning(lcMedia).noquote() << QStringLiteral("son illisible, non joué (%1) : %2").arg(raison, chemin);
}

bool LitTrameMpeg(const uchar* o, TrameMpeg& t)
{
    if (o[0] != 0xFF || (o[1] & 0xE0) != 0xE0)
        return false;
    const int version = (o[1] >> 3) & 3; // 0: 2.5, 1: none, 2: 2, 3: 1
    // The two bits count backwards: 3 is layer I, 1 is layer III, and 0 gives 4, which is no
    // layer.
    const int couche = 4 - ((o[1] >> 1) & 3);
    const int indiceDebit = o[2] >> 4;
    const int indiceFrequence = (o[2] >> 2) & 3;
    // Bit rate index 0 is the free rate and 15 is forbidden; rejecting both keeps the table index
    // within 1 to 14. t is still untouched when this returns.
    if (version == 1 || couche == 4 || indiceDebit == 0 || indiceDebit == 15 || indiceFrequence == 3)
        return false;
    static const int debits[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int frequences[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const bool mono = (o[3] >> 6) == 3;
    const int rembourrage = (o[2] >> 1) & 1;
    t.debitKbps = debits[mpeg1 ? 0 : 1][couche - 1][indiceDebit];
    // Version 2 halves the version 1 rates and 2.5 quarters them: 44,100 becomes 22,050 or 11,025.
    t.frequence = frequences[indiceFrequence] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    t.canaux = mono ? 1 : 2;
    t.echantillons = couche == 1 ? 384 : (couche == 3 && !mpeg1) ? 576 : 1152;
    t.longueur = couche == 1 ? (12 * t.debitKbps * 1000 / t.frequence + rembourrage) * 4
                             : t.echantillons / 8 * t.debitKbps * 1000 / t.frequence + rembourrage;
    t.octetsCote = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return true;
}

qsizetype TrouveTrameMpeg(const QByteArray& zone, qint64 debutZone, qint64 tailleFichier, TrameMpeg& t)
{
    const auto* o = reinterpret_cast<const uchar*>(zone.constData());
    const qsizetype n = zone.size();
    for (qsizetype i = 0; i + 4 <= n; ++i) {
        if (!LitTrameMpeg(o + i, t))
            continue;
        // A frame is taken when the next one follows it, or when it ends the file.
        const qsizetype suivante = i + t.longueur;
        TrameMpeg t2;
        // One header alone can be chance bytes within other data, hence the second. When the next
        // header would fall outside the zone, only a frame that reaches the end of the file is
        // taken, even if the file cuts it short.
        if (suivante + 4 <= n ? LitTrameMpeg(o + suivante, t2) : debutZone + suivante >= tailleFichier)
            return i;
    }
    return -1;
}

qint64 FinTagId3(const QByteArray& debut)
{
    if (debut.size() < 10 || !debut.startsWith("ID3"))
        return 0;
    // The tag's size is stored with 7 useful bits a byte, so that it never looks like a frame
    // sync.
    const auto b = [&debut](int i) { return static_cast<qint64>(static_cast<uchar>(debut[i]) & 0x7F); };
    // Size bytes 0, 0, 2, 1 give 2 × 128 + 1 = 257, plus the 10 of the header: frames begin at
    // 267, or at 277 when the flag announces a footer. The result may lie beyond the file, which
    // the caller must check.
    return 10 + (b(6) << 21 | b(7) << 14 | b(8) << 7 | b(9)) + ((debut[5] & 0x10) ? 10 : 0);
}
