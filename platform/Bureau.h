#pragma once
// Desktop services: the private temporary folder, the documents folder, opening a document
// with the program associated with it, starting a program, the folder picker.
#include <QString>
#include <functional>

class QWidget;

// A per-user private folder for scratch files, ending with "/": created with mode 0700, owned by
// this user and not a symbolic link. Another user cannot plant files or links in it.
QString DossierTemporairePrive();

// The user's documents folder, without a final separator.
QString DossierDocumentsUtilisateur();

// Codes of an opening, as the shell of the original platform gave them: above 32 on success.
namespace CodeOuverture {
constexpr int Reussi = 42;
constexpr int FichierNonTrouve = 2;
constexpr int AccesRefuse = 5;
constexpr int SansAssociation = 31;
}

// True when the file is a program or a script that an opening would run rather than show.
bool EstExecutable(const QString& chemin);

// Opens an existing regular file with its associated program, or an "http(s)://" address with
// the web browser. Programs and scripts are never opened this way. Returns one of the codes above.
int OuvreAvecProgrammeAssocie(const QString& cheminOuAdresse);

// Replaces the opener (tests): the function receives the native path or address; an empty
// function restores the system's opener.
using OuvreurDocuments = std::function<bool(const QString&)>;
void RemplaceOuvreurDocuments(OuvreurDocuments ouvreur);

// Starts a program by its absolute path, with no argument and no shell, and does not wait.
bool LanceProgramme(const QString& cheminAbsolu);

// Replaces the program starter (tests); an empty function restores the system's.
using LanceurProgrammes = std::function<bool(const QString&)>;
void RemplaceLanceurProgrammes(LanceurProgrammes lanceur);

// The folder picker: the folder chosen, "" when the user cancelled.
QString ChoisitDossierSysteme(const QString& titre, QWidget* parent, const QString& dossierInitial);
