#pragma once
// Opening an exercise's package, for the frame's types and the document reader alike: the
// scratch folder emptied (VideDossier), the package unpacked into it and, when the package
// cannot be used, the pupil told why, by its cause, before the window closes as Esc closes it,
// so nothing is recorded and no page of an earlier package is ever shown.
#include <QString>

#include <functional>

class QWidget;

enum class EtatPaquet {
    Pret,               // unpacked, with its page description
    Introuvable,        // no package file
    TropVolumineux,     // beyond the unpacking limits
    Endommage,          // not a readable archive, an entry refused or unreadable, or no page description
    DossierRefuse,      // the scratch folder may not serve (it is not the program's own, or is protected)
    VidageImpossible,   // the scratch folder could not be emptied
    EcritureImpossible, // a file could not be written (the disk full, for one)
};

// Empties the scratch folder DossierTampon, then unpacks the package into it. Nothing of a
// package that cannot be used stays in the folder. message, when given, receives what the pupil
// is told ("" when the package is ready): the cause in words a teacher can act on.
EtatPaquet DeballePaquet(const QString& cheminPaquet, QString* message = nullptr);

// DeballePaquet for a window that is loading. When the package cannot be used, the window, once
// it shows, tells the pupil why in the message window, then runs fermeture (its Esc). True when
// the package is ready.
bool OuvrePaquet(QWidget* fenetre, const QString& cheminPaquet, std::function<void()> fermeture);
