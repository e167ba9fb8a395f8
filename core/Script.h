#pragma once
// Keyed texts: lines made of a key in square brackets followed by its value, joined by CR LF.
//
// A key is found by a plain, case-sensitive substring search; its first occurrence wins,
// wherever it stands. Files hold one keyed text each, in Windows-1252 with CR LF line ends.
#include <QString>

// The value of the key, spaces trimmed (tabs stay); "" when absent.
QString LitCle(const QString& cle, const QString& texte);

// The keyed text with the key set to the value: the rest of the key's first line replaced, or
// the key, the value and CR LF appended (after a CR LF added to a text that lacks one).
QString EcritCle(const QString& cle, const QString& texte, const QString& valeur);

// The whole file, each line followed by CR LF. A line ends at CR or CR LF; a lone LF stays
// inside its line. "" when the file cannot be opened or is empty.
QString ChargeFichierTexte(const QString& chemin);

// Writes the text exactly as it is, through a temporary file and a rename, so that a failed
// write leaves the old file whole. False when the file could not be written, with the system's
// reason in raison when one is given: the caller tells the user, and never takes the text as
// written.
// A private file (prive) is readable and writable by its owner only, whatever it was before.
[[nodiscard]] bool SauveFichierTexte(const QString& chemin, const QString& texte, QString* raison = nullptr,
                                     bool prive = false);

// Appends the line and CR LF to the file (created when missing), in Windows-1252, without
// rewriting what it holds; a file left without a final CR LF gets one first, so the line never
// joins the last one. False when the line could not be written.
[[nodiscard]] bool AjouteLigneFichier(const QString& chemin, const QString& ligne);

// LitCle of the key in the file.
QString LitCleFichier(const QString& cle, const QString& chemin);

// LitCle of the key in the file, unscrambled with the key first unless it begins with "[".
QString LitCleFichierCrypte(const QString& cle, const QString& chemin, const QString& cleBrouillage);

// The n-th field (from 1) of a "|"-separated value; the whole text when it holds no "|";
// "" beyond the last field.
QString ChampBarre(const QString& texte, int n);

// A text with spaces only removed at both ends (tabs and other blanks stay).
QString SansEspacesBords(const QString& texte);
