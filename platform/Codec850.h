#pragma once
// Code page 850, the OEM code page of French-language Windows: the encoding of the entry names
// that archives made there store without the UTF-8 flag.
#include <QByteArray>
#include <QString>

// Every byte becomes one character; bytes below 128 are ASCII.
QString DecodeCP850(const QByteArray& octets);
