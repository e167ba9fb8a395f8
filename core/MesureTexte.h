#pragma once
// Text measured as the screen draws it, for the controls sized from their text.
#include <QFont>
#include <QString>

// The width the text takes in the font, in logical pixels, as a label or a button lays it out
// (whole pixels, at least its advance). At a fractional screen scale each glyph is hinted to
// whole device pixels and a text may need more room than its logical measure says: the larger
// of the two.
double LargeurDessinee(const QFont& police, const QString& texte);
