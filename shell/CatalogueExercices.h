#pragma once
// The exercise catalogue "Acces_Rapide.dat" of DossierBases, as the lesson editor browses it.
//
// The catalogue ships with the packages; the program only reads it. One exercise a line,
// fields "[KEY]value" each ended by "¬", in any order; a blank line is skipped. The lines are
// kept sorted as a sorted list keeps them (letter case ignored). An exercise is chosen by three
// codes (chapter, section, rang); a catalogue whose first line has no chapter code is browsed by
// section and rang alone.
#include <QList>
#include <QString>

class ListeTextes;

// One line of the catalogue, read once.
struct FicheCatalogue {
    QString cchapitre;    // "[EXE.CCHAPITRE]"
    QString csection;     // "[EXE.CSECTION]"
    QString rang;         // "[EXE.RANG]"
    QString chapitre;     // "[EXE.CHAPITRE]": the code, " - ", the title
    QString section;      // "[EXE.SECTION]", written the same way
    QString chemin;       // "[CHEMIN]": "\folder\" below DossierBases
    QString identifiant;  // "[DC.IDENTIFIER]": the package's file name
    QString niveau;       // "[EXE.NIVEAUCLASSE]"
    QString exercice;     // "[EXERCICE]": the exercise type
    QString titre;        // "[DC.TITLE]"
    QString description;  // "[DC.DESCRIPTION]"
};

// The fields of one catalogue line.
FicheCatalogue LitFicheCatalogue(const QString& ligne);

// Adds the code to the box unless an entry of the box begins with it, letter case ignored (so a
// code that begins a code already there is not added again). An empty code is not added.
void AjouteCode(ListeTextes& boite, const QString& code);

class CatalogueExercices {
public:
    // Reads the catalogue file: false, with the lines kept as they were, when it is missing.
    bool Charge(const QString& chemin);
    // Replaces the lines (tests, benchmarks); they are sorted here.
    void FixeLignes(const QList<QString>& lignes);
    int Nombre() const { return static_cast<int>(fiches_.size()); }
    const FicheCatalogue& Fiche(int index) const { return fiches_.at(index); }

    // What the first line says: browse by chapter (its chapter code is set), by section alone
    // (no chapter code but a section code), or not at all.
    enum class Entree { Aucune, Chapitre, Section };
    Entree PremiereColonne() const;

    // Empties the box and adds the codes of the lines, in catalogue order, with the prefix rule.
    void RemplitChapitres(ListeTextes& boite) const;
    // The section codes of the lines whose chapter code equals the chapter exactly.
    void RemplitSections(ListeTextes& boite, const QString& chapitre) const;
    // The rang codes of the lines whose chapter and section codes equal the two exactly.
    void RemplitRangs(ListeTextes& boite, const QString& chapitre, const QString& section) const;

    // The chapter and section titles of the first line whose codes begin like the two codes
    // (each padded to two characters): "title / " when the chapter is set, then "title" and CR LF
    // when the section is set, each title without its code and " - ". "" when no line matches.
    QString RetourneChemin(const QString& chapitre, const QString& section) const;

    // The first line whose three codes equal the three given, each trimmed; -1 when none.
    int Cherche(const QString& chapitre, const QString& section, const QString& rang) const;

private:
    QList<QString> lignes_;
    QList<FicheCatalogue> fiches_;
};

// The code of an exercise: chapter, section and rang codes separated by single blanks, trimmed.
QString CodeExercice(const FicheCatalogue& fiche);
// The exercise line that a lesson's script holds for the exercise.
QString LigneExerciceCatalogue(const FicheCatalogue& fiche);
// The package of the exercise found inside DossierBases (letter case ignored); "" when its path
// leads out of DossierBases.
QString PaquetCatalogue(const FicheCatalogue& fiche);
// The description the editor shows for the exercise chosen under the chapter and section codes
// of its boxes (before " (Disponible)" or " (Absent)"): their titles, the type, " : ", the title
// and the first five characters of the class level in brackets.
QString DescriptionExercice(const CatalogueExercices& catalogue, const QString& chapitre, const QString& section,
                            const FicheCatalogue& fiche);
