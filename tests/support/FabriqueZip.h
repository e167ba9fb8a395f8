#pragma once
// Builds the ZIP archives that tests unpack, entry by entry, hostile ones included.
#include <QByteArray>
#include <QList>
#include <QString>

#include <ctime>

struct EntreeZip {
    enum class Sorte { Fichier, Dossier, Lien };
    QByteArray nom;             // stored as given, without the UTF-8 flag unless utf8
    QByteArray donnees;         // the content; for a link, its target
    Sorte sorte = Sorte::Fichier;
    bool utf8 = false;
    const char* motDePasse = nullptr;   // encrypted when given
    time_t date = 0;                    // modification time when not 0
    unsigned modeUnix = 0;              // Unix permissions when not 0
};

// Writes the archive (replacing the file), with the comment when not empty.
void EcritZip(const QString& chemin, const QList<EntreeZip>& entrees, const QByteArray& commentaire = {});
