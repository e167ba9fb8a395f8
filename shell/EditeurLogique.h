#pragma once
// What the method and lesson editor writes and checks, apart from its window.
//
// Every computer of the school reads these files: "descriptif.txt" and the lesson files are
// keyed texts in Windows-1252 with CR LF, one line a non-empty field, line breaks kept as "|".
// Nothing is ever written outside the method's folder.
#include <QString>
#include <QStringList>
#include <functional>

// A field as the teacher typed it made a stored value: its line breaks become "|". A title or a
// comment (not a script) also loses "[", "]" and "¬", so that a typed text cannot hide a key of
// the file ("[SCRIPT]" typed in a comment).
QString ValeurSaisie(const QString& texte, bool script);
// A stored value shown in a field: every "|" becomes a line break.
QString ValeurAffichee(const QString& valeur);

// The text of "descriptif.txt": "[TITRE]", "[IMAGE]", "[COMMENTAIRE]", each only when not empty.
QString TexteDescriptif(const QString& titre, const QString& image, const QString& commentaire);
// The text of a lesson file: "[TITRE]", "[COMMENTAIRE]", "[SCRIPT]", each only when not empty.
QString TexteLecon(const QString& titre, const QString& commentaire, const QString& script);

// True for a lesson file name "L_", three digits and ".TXT" (letter case ignored).
bool NomLeconValide(const QString& nom);

// A new name drawn at random by the maker (which gets a number from 0 to 999), again while the
// name is taken, at most 1,000 times; then the first free name in number order; "" when every
// name is taken.
QString TireNomLibre(const std::function<QString(int)>& nom, const std::function<bool(const QString&)>& pris);
// The number of a draw: a uniform number of [0, 1) times 999, rounded.
int TirageNumero();
// A method code "M" and three digits, and a lesson file name "L_", three digits and ".TXT".
QString CodeMethodeNumero(int numero);
QString NomLeconNumero(int numero);
// A title of four random letters: a consonant, a vowel, a consonant, a vowel.
QString TitreAleatoire();

// The lesson sheet: the method's title, its comment (each "|" made " - ") when it has one, an
// empty line, then one line for each lesson file named, in that order, read in the method folder:
// its title, and " - " and its comment (each "|" made " - ") when it has one. Lines end with CR LF.
QString FeuilleLecons(const QString& titreMethode, const QString& commentaire, const QString& dossierMethode,
                      const QStringList& fichiersLecons);

// True when the folder, made canonical, is a direct child of DossierLecons: the only folders
// that deleting a method may remove.
bool DossierMethodeSupprimable(const QString& dossier);
