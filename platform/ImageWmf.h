#pragma once
// Windows metafiles (WMF), which Qt does not read: drawn into a picture by libwmf.
#include <QByteArray>
#include <QImage>

// True when the bytes begin as a metafile does (the placeable header, or a standard header).
bool EstMetafichier(const QByteArray& octets);

// Empty when the metafile's header and records stand within its bytes, as libwmf needs them
// before it reads a record; else why not, in words. Checked: the placeable header when there is
// one (whole, with units per inch), then the standard header: its size (9 words), the metafile's
// size (at most the words that follow the placeable header), its largest record (3 words at
// least, within the metafile's words, and no record larger) and its objects (at most one for
// each record, each being made by one); then the records one by one, each of at least 3 words and
// within the file, up to the end record, which must be there.
QString RefusMetafichier(const QByteArray& octets);

// The metafile drawn at its natural size (at most 2000 pixels a side); a null image when the
// bytes cannot be read as a metafile or RefusMetafichier refuses them: libwmf never sees those.
QImage LitMetafichier(const QByteArray& octets);
