#pragma once
// What the main window's list and maintenance commands compute, apart from the window: the
// exercise list of a method and the copy of the catalogue's titles and descriptions into its
// lessons.
#include <QString>

class ListeTriee;

// The exercise list of the method folder: its title, its comment, a row of 40 "=", then each
// lesson ("l_???.txt", letter case ignored) as its title over a row of 40 "-", its exercises
// (letter, code, " - ", title, " (", type, ")", and with avecResume the description on the next
// line), and a row of 40 "=". Lessons go by their first letter; lines end with CR LF. The sorted
// list is the buffer, left empty.
QString TexteListeExercices(const QString& dossierMethode, bool avecResume, ListeTriee& tampon);

enum class IssueCompilation {
    Faite,            // every lesson that changed was written
    SansCatalogue,    // no "Acces_Rapide.dat": no lesson touched
    EcritureRatee,    // a lesson file could not be written (named in fichierRate)
};

// Copies "[DC.TITLE]" and "[DC.DESCRIPTION]" from the catalogue line whose "[DC.IDENTIFIER]"
// equals the exercise's (the last such line in sorted order wins) into every exercise line of
// the method's lessons, and writes the lessons that changed.
IssueCompilation CompileDescriptifs(const QString& dossierMethode, ListeTriee& tampon, QString* fichierRate = nullptr);
