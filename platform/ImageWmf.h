#pragma once
// Windows metafiles (WMF), which packages and methods may use for pictures: drawn by libwmf into
// a picture that the rest of the program uses like any other.
#include <QByteArray>
#include <QImage>

// True when the bytes begin as a metafile does: the placeable header's key, or a plain
// metafile's header (type 1 or 2, header size 9 words).
bool EstImageWmf(const QByteArray& debut);

// The metafile drawn at 96 dots an inch (its own size when it gives none), on white; a null
// image when it cannot be read or would be larger than 8,000 pixels a side.
QImage LitImageWmf(const QByteArray& donnees);
