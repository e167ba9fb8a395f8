#pragma once
// Text measured as the screen draws it, for the controls sized from their text.
#include <QFont>
#include <QString>

// The width of the text in the font, in logical pixels: at a fractional screen scale each glyph
// is hinted to whole device pixels and a text may need more room than its logical advance says;
// the larger of the two.
double LargeurDessinee(const QFont& police, const QString& texte);
