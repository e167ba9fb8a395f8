#pragma once
// Windows metafiles (WMF), which Qt does not read: drawn into a picture by libwmf.
#include <QByteArray>
#include <QImage>

// True when the bytes begin as a metafile does (the placeable header, or a standard header).
bool EstMetafichier(const QByteArray& octets);

// The metafile drawn at its natural size (at most 2000 pixels a side); a null image when the
// bytes cannot be read as a metafile.
QImage LitMetafichier(const QByteArray& octets);
