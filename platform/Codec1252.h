#pragma once
// Windows-1252 text on disk, Unicode in memory.
//
// Every byte maps to exactly one UTF-16 unit, so lengths and positions stay those of the bytes.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same value, so that any byte sequence survives a round trip.
#include <QByteArray>
#include <QString>

QString DecodeWindows1252(const char* data, qsizetype taille);
inline QString DecodeWindows1252(const QByteArray& octets) { return DecodeWindows1252(octets.constData(), octets.size()); }

// Decodes into a buffer of at least taille units; returns the number written (taille).
qsizetype DecodeWindows1252Vers(const char* data, qsizetype taille, char16_t* sortie);

// Characters that Windows-1252 cannot hold become "?".
QByteArray EncodeWindows1252(const QString& texte);

// The Windows-1252 code of one character, or -1 when the code page cannot hold it.
int CodeWindows1252(QChar c);
// The character of one Windows-1252 code (0 to 255).
QChar CaractereWindows1252(int code);
