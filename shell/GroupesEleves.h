#pragma once
// Groups and pupils in the school data folder.
//
// A group is the file GG + "___grp.txt" ("[NOM]", "[METHODE]", "[MOT_PASSE_ELEVE]",
// "[EVALSTRICT]"); a pupil is the file GG EE + "_elv.txt" ("[_NOM]", "[_MOP]", then one result
// line per run). Groups are numbered from 00 without gaps, pupils by their slot, 00 to 31.
#include <QString>

inline constexpr int NombrePlaces = 32;
inline constexpr int DernierGroupe = 99;

// A slot being registered by its pupil on some computer of the school.
inline const QString NomReserve = QStringLiteral("##occupé##");

QString FichierGroupe(int groupe);
QString FichierEleve(int groupe, int place);
// The four digits GG EE that identify a pupil.
QString IdentifiantEleve(int groupe, int place);

struct Groupe {
    QString nom;            // "|" stands for a line break
    QString methode;
    bool motPasseEleves = false;
};

// Writes a new group, named "Groupe" and its number from 1, on the method "DEFA", and its first
// pupil "Utilisateur 1". False when a file could not be written.
[[nodiscard]] bool CreeGroupe(int groupe);

// Reads the group, creating it first when its file is missing (the user is told when that fails).
Groupe ChargeFichierGroupe(int groupe);

// The name of the pupil of a slot; "" for an empty slot.
QString NomEleve(int groupe, int place);

// True when the next-group button is usable: the next group exists, or a new one may be created.
bool GroupeSuivantPossible(int groupeCourant, bool creationGroupe);

// A name as a pupil or the teacher typed it, without the characters that would change the
// files it goes into: "[", "]", "|", "¬" and control characters.
QString NettoieNomSaisi(const QString& nom);

// Takes the slot while its pupil types a name: other computers see it taken. False when the
// pupil's file could not be written.
[[nodiscard]] bool ReservePlace(const QString& fichierEleve);

// What committing a typed name does to the pupil's file.
enum class IssueSaisie {
    Ecrit,        // the name was stored
    Inchange,     // spaces typed over a name: the name stays
    Supprime,     // an empty name on a reserved or missing slot: the file is gone
    AConfirmer,   // an empty name over a named pupil: deleting the pupil must be confirmed
    Echec,        // the pupil's file could not be written: nothing was stored
};

// Stores a typed name into the pupil's file (as typed, once cleaned), or tells what an empty
// one means. A confirmed deletion goes through SupprimeEleve.
[[nodiscard]] IssueSaisie EnregistreNomSaisi(const QString& fichierEleve, const QString& saisie);

// Deletes the pupil's file, results included.
void SupprimeEleve(const QString& fichierEleve);
