#pragma once
// A small school for the results tests: a method "DEFA" with one lesson of two exercises, group
// files and pupil files with result lines, in a temporary folder that the program's folders
// point into while it lives.
#include "support/Soutien.h"

#include <QString>
#include <QStringList>

class EcoleBilans {
public:
    EcoleBilans();

    // Writes the group file "NN___grp.txt" with its name.
    void Groupe(int groupe, const QString& nom) const;
    // Writes the pupil file "NNPP_elv.txt": the pupil's own keys, then the lines; its path.
    QString Eleve(int groupe, int place, const QString& nom, const QStringList& lignes) const;
    // A result line of the lesson "DEFAL_001" (the method's first exercise unless told).
    static QString Ligne(const QString& date, const QString& score, const QString& exercice = QStringLiteral("chat.zip"));
    // Points the resources folder at the program's font metrics, for the PDF exports.
    void Polices() const;


private:
    DossierTest dossier_;
    DossiersEssai dossiers_;
};

// The file's bytes read back as Windows-1252 text.
QString LitExport(const QString& chemin);
