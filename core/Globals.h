#pragma once
// Process-wide values shared by every window.
//
// Start-up sets them all but TexteEchange once, and they do not change while the program runs.
// Folder values are native paths ending with "/".
#include <QString>

// The exchange text: a caller writes a request here, shows a modal window, and reads the
// window's answer here when it has closed.
inline QString TexteEchange;

inline QString DossierAppli;          // the program's folder
inline QString DossierRessources;     // DossierAppli + "Ressources/"
inline QString DossierBases;          // DossierAppli + "Bases/"
inline QString DossierLecons;         // DossierAppli + "Lecons/"
inline QString DossierEtablissement;  // the school data folder
inline QString DossierTampon;         // the scratch folder where a package is unpacked
inline QString DossierDocuments;      // exports

// The "|"-separated application descriptor; field 1 is the application's name.
inline QString DescripteurAppli;

// Screen scale in percent applied to positions given in twips (100 at 15 twips a pixel).
inline int EchelleEcran = 100;

// The paragraph end of run reports.
inline const QString FinParagrapheRTF = QStringLiteral("\\par \r\n");

// The title of the warnings shown when a document cannot be opened: each program sets its own.
inline QString TitreProblemeDocument = QStringLiteral("Problème");

// The character 172 that stands for a line break inside a value.
inline constexpr QChar CarSautValeur = QChar(0x00AC);

// Sets DossierAppli and the three folders below it from the program's folder.
void FixeDossierAppli(const QString& dossierProgramme);
