#pragma once
// The folder set of the main program, fixed once at start-up.
//
// DossierAppli and the folders below it come from the program's own folder; the school data,
// scratch and documents folders have defaults that "chemins.txt" of the program folder overrides,
// with "{app}" for the program's folder and "{tmp}" for the private temporary folder.
#include <QString>

struct SourcesDossiers {
    QString dossierProgramme;             // the folder of the program's file
    QString dossierDocumentsUtilisateur;  // the user's documents folder, no final separator
    QString dossierTemporaire;            // behind "{tmp}", ending with "/"
    QString dossierMaison{};              // the user's home folder; none when left out
};

// The folders of this machine: the program's folder, the user's documents, the private temp.
SourcesDossiers SourcesDossiersSysteme();

// An override value of "chemins.txt" as a folder: "{app}" and "{tmp}" replaced, "\" read as a
// separator, a final separator added.
QString DossierSurcharge(const QString& valeur, const QString& dossierAppli, const QString& dossierTemporaire);

// The school data, documents and scratch folders when "chemins.txt" does not override them.
struct DossiersParDefaut {
    QString etablissement;
    QString documents;
    QString tampon;
};
// Those defaults for the program's folder (ending with "/") and the user's documents folder;
// the application's name comes from DescripteurAppli.
DossiersParDefaut DossiersDefaut(const QString& dossierAppli, const QString& documentsUtilisateur);

// "" when the folder may serve as the scratch folder, which every launch of an exercise empties;
// otherwise why not, in French (see RefusDossierVidable): checked against the program folder, the
// school data and documents folders of the set, and the user's documents and home folders.
QString RefusDossierTampon(const QString& tampon, const SourcesDossiers& sources);

// Sets every folder of the set and DescripteurAppli, asks about an overridden folder that is
// missing, and creates the folders that are missing. A scratch folder that RefusDossierTampon
// refuses is replaced by the default one, with a message. False when the user chose to stop.
bool FixeEnsembleDossiers(const SourcesDossiers& sources);

// The folder where the update program downloads its packs.
QString DossierActualisation();

// The application's name: the first field of DescripteurAppli.
QString NomApplication();
