#pragma once
// What the group settings window does to the files of the school, apart from its window.
//
// A group is its group file and the pupil files of its slots (results included). Other computers
// may read these files while a group moves, so a renumbering never overwrites a file: the moved
// group passes through the "XX" names ("XX___grp.txt", "XX" + slot + "_elv.txt"), a leftover
// "XX" file stops it before anything is renamed, and a rename that fails puts back every file
// renamed so far. A deleted group's files are only deleted once every later group has moved.
#include <QList>
#include <QString>
#include <QStringList>

// What a renumbering came to.
struct IssueRenumerotation {
    bool reussi = true; // every group took its new number (false: every file is as it was)
    QString message;    // for the teacher, "" when all went well
};

// The "XX" name of a group file or pupil file (slot 0 to 31, -1 for the group file).
QString FichierTemporaireGroupe(int place);

// Swaps the numbers of two groups, each with its pupil files.
IssueRenumerotation EchangeGroupes(int a, int b);

// Deletes the group with its pupil files; each group of suivants (the numbers of the later
// groups, in list order) takes the number of the group before it, the first one the number of
// the deleted group. Groups keep their gaps: only the listed numbers move. When the deleted
// group's files cannot be deleted at the end, the renumbering stands and the message names them.
IssueRenumerotation SupprimeGroupe(int numero, const QList<int>& suivants);

// The group file with "[NOM]", "[METHODE]", "[MOT_PASSE_ELEVE]" and "[EVALSTRICT]" set, in that
// order, each in place or appended. The name keeps its "|" (line breaks) and loses the other
// characters that would change the file. False when the file could not be written, with the reason.
[[nodiscard]] bool EnregistreGroupe(int numero, const QString& nom, const QString& methode, bool motPasseEleves,
                                    bool evaluationStricte, QString* raison = nullptr);

// Empties "[_MOP]" of every pupil of the group who has a password. The number of pupils whose
// password was removed; the files that could not be written go into echecs.
int SupprimeMotsPasseGroupe(int numero, QStringList* echecs = nullptr);
