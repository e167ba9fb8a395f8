#pragma once
// The one-off conversion of an old pupil base: "eleves.txt" (one pupil a line: GG EE, the name,
// optionally "|" and a plain password), "E" GGEE ".csv" (old results, Tab-separated keyed fields),
// "G" NN ".txt" (groups), "param.dat" (school settings) become group and pupil files.
//
// No pupil is lost: a line whose first four characters are not a group (00-99) and slot (00-31),
// whose results file cannot be read, or whose new pupil file already exists is left as it was
// (its old files kept) and moved to "eleves_non_convertis.txt". Old files go only once the new
// file is written, and no rename replaces a file.
#include <QString>
#include <QStringList>

class ListeTriee;

// Fills the catalogue index from "Acces_Rapide.dat" of DossierBases: one entry per catalogue line,
// "[EXE.CSECTION]" " " "[EXE.RANG]" "|" "[DC.IDENTIFIER]"; empty when the catalogue is missing.
void ChargeAccesRapide(ListeTriee& index);

// The identifier of the first index entry that begins with the code (letter case ignored); "".
QString RetrouveIdentifiant(const ListeTriee& index, const QString& code);

// "mm:ss" (exactly five characters) as a number of seconds; any other text unchanged.
QString ConvertitTemps(const QString& texte);

// The file that receives the lines left unconverted.
inline const QString FichierNonConvertis = QStringLiteral("eleves_non_convertis.txt");

struct IssueConversion {
    int convertis = 0;
    QStringList nonConvertis;   // the lines of "eleves.txt" left as they were
    bool ecritureRatee = false; // "eleves_non_convertis.txt" could not be written: "eleves.txt" stays
    bool baseIllisible = false; // "eleves.txt" could not be read: nothing converted, nothing deleted
};

// Converts the school data folder. Both sorted lists are buffers, left empty.
IssueConversion MigreBaseEleves(ListeTriee& liste, ListeTriee& index);

// The message that ends the conversion: "Mise à jour terminée." and the pupils left unconverted.
QString MessageFinConversion(const IssueConversion& issue);
