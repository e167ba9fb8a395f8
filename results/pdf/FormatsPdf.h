#pragma once
// Number and text forms of the PDF writer, shared by its three source files.
#include <QByteArray>
#include <QString>

// The value rounded to the given number of decimals, with "." as the decimal point whatever the
// locale, at least one digit before the point and no grouping (12.5 with 2 decimals: "12.50").
QByteArray NombrePdf(double valeur, int decimales);

// The shortest decimal form of the value with up to 15 significant digits, no trailing zeros
// (595 gives "595", 841.89 gives "841.89").
QByteArray NombreCourtPdf(double valeur);

// A whole number in plain decimal.
QByteArray EntierPdf(qint64 valeur);

// A text as the body of a PDF literal string: "\" doubled, "(" and ")" preceded by "\", every
// character as one Windows-1252 byte.
QByteArray ChainePdf(const QString& texte);

// The same for the document information, whose strings readers decode as PDFDocEncoding: the
// characters that Windows-1252 places between 0x80 and 0x9F ("€", "œ", "’") take their codes
// there; a character that neither holds becomes "?".
QByteArray ChaineInfoPdf(const QString& texte);

// A setter's message box: critical icon, title made of the subject and "daROZ 4.0".
void SignaleErreurPdf(const QString& sujet, const QString& texte);
