#pragma once
// The reading of a folder listing as the FTP server sends it, apart from the connection, so that
// it can be tried on any text.
#include "platform/ClientFtp.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One line of an MLSD answer: "fact=value;fact=value; name". False for a line that names no
// entry, or the folder itself or its parent ("type=cdir", "type=pdir").
bool LitLigneMlsd(const QString& ligne, EntreeFtp& entree);

// One line of a LIST answer, Unix form ("-rw-r--r-- 1 u g 123 Jan 01 12:00 name"; a link keeps
// the part of its name before " -> ") or DOS form ("01-31-24  09:15AM  123 name", "<DIR>" for a
// folder). False for a line of neither form.
bool LitLigneListe(const QString& ligne, EntreeFtp& entree);

// The entries of a whole answer, lines cut at LF (CR dropped), read as UTF-8; ".", ".." and
// empty names left out.
QList<EntreeFtp> LitReponseListe(const QByteArray& reponse, bool mlsd);
