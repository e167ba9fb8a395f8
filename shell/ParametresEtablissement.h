#pragma once
// The school settings "param.txt" of the school data folder.
#include <QString>

// What the main window takes from the school settings.
struct ParametresGeneraux {
    bool autoInscription = false;   // a pupil may register in an empty slot
    bool creationGroupe = false;    // the next-group button stays usable after the last group
    QString motPasseProfesseur;     // in plain text, "" when the teacher has none
    bool pleinEcran = false;        // the main window opens maximised
};

// The settings written when the file is missing.
QString ModeleParametresEtablissement();

// The path of the school settings file.
QString FichierParametresEtablissement();

// Reads the school settings, writing the template first when the file is missing.
ParametresGeneraux LitParametresGeneraux();
