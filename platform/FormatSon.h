#pragma once
// The format of a sound file, checked before any decoder, player or audio output sees the file.
//
// An audio output handed a format that no sound card plays may stop the whole program (a wave
// whose header says 1 Hz divides by zero inside the sound system's client), so a sound plays only
// when its format stands within these bounds:
// - a sample rate of 8,000 Hz (the telephone's, the lowest that sound cards offer) to 192,000 Hz
//   (the highest they offer);
// - 1 to 8 channels (mono to 7.1);
// - a wave ("RIFF", "RIFX" or "RF64", form "WAVE"): its "fmt " chunk whole within the file, among
//   the first 64 chunks; PCM samples of 8, 16, 24 or 32 bits, floats of 32 or 64 bits (plain or
//   in the extensible form) or A-law and µ-law samples of 8 bits, whose block align is one frame
//   (channels × bytes of a sample) and whose byte rate is the sample rate's frames; any other
//   coding (ADPCM, GSM, MPEG in a wave...) names itself (not 0), has a block align, at most 64
//   bits a sample, and a byte rate of at least 1 and at most 8 bytes a sample at its rate and
//   channels;
// - MPEG audio ("mp3", a file that begins with an ID3v2 tag or a frame sync): the frame header
//   found where the tag ends names a version, a layer, a bit rate and a sample rate that exist
//   (the free bit rate is not read), and a frame as DureeEntete finds it stands in the first
//   64 KB after the tag.
// Any other file (a video, another sound container) is left to its decoder, whose format the
// player checks against the same bounds (FormatSonJouable) before its output sees it.
#include <QString>

class QIODevice;

namespace BornesSon {
inline constexpr int FrequenceMin = 8000;
inline constexpr int FrequenceMax = 192000;
inline constexpr int CanauxMax = 8;
// Chunks of a wave read before its "fmt " chunk.
inline constexpr int BlocsAvantFormat = 64;
// Bytes after an MP3's tag in which its first frame stands.
inline constexpr int ZoneTrameMpeg = 64 * 1024;
}

// True when a decoder's sample rate and channel count are within the bounds.
bool FormatSonJouable(qint64 frequence, qint64 canaux);

enum class GenreSon { Wav, Mpeg, Autre };

struct ExamenSon {
    GenreSon genre = GenreSon::Autre;
    // Empty when the file may be played; else why not, in words for the log.
    QString refus;
    // A wave's or an MP3's, as its header gives them.
    int frequence = 0;
    int canaux = 0;

    bool Jouable() const { return refus.isEmpty(); }
};

// The format of the file read from its start (the device is left anywhere).
ExamenSon ExamineSon(QIODevice& fichier);
// The same for a file on disk; a file that cannot be opened is refused.
ExamenSon ExamineSon(const QString& chemin);

// One line in the media log ("lumestra.media") for a sound refused, once for each file in the
// process, however often it is asked to play. Any thread.
void SignaleSonRefuse(const QString& chemin, const QString& raison);

// One frame header of MPEG audio (layers I to III, versions 1, 2 and 2.5).
struct TrameMpeg {
    int debitKbps = 0;
    int frequence = 0;
    int canaux = 0;
    int echantillons = 0; // samples per frame
    int longueur = 0;     // bytes
    int octetsCote = 0;   // side information after the header, where a Xing header stands
};

// True when the 4 bytes at o are a frame header whose version, layer, bit rate and sample rate
// all exist; t then holds what it says.
bool LitTrameMpeg(const uchar* o, TrameMpeg& t);

// The first frame of MPEG audio in the zone: a valid header followed by another one, or one whose
// frame ends the file (debutZone: the zone's place in the file). Its place in the zone, -1 when
// there is none.
qsizetype TrouveTrameMpeg(const QByteArray& zone, qint64 debutZone, qint64 tailleFichier, TrameMpeg& t);

// Where an MPEG audio file's frames begin: after its ID3v2 tag, 0 without one.
qint64 FinTagId3(const QByteArray& debut);
