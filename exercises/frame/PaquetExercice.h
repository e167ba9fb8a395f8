#pragma once
// Opening an exercise's package, for the frame's types and the document reader alike: the
// scratch folder emptied of its files and of what the last unpacking wrote (VideDossier), the
// package unpacked into it and, when the package cannot be
// used, the pupil told why before the window closes as Esc closes it, so nothing is recorded
// and no page of an earlier package is ever shown.
#include <QString>

#include <functional>

class QWidget;

enum class EtatPaquet {
    Pret,            // unpacked, with its page description
    Introuvable,     // no package file
    TropVolumineux,  // beyond the unpacking limits
    Endommage,       // not a readable archive, an entry refused or unreadable, or no page description
};

// Empties the scratch folder DossierTampon, then unpacks the package into it. Nothing of a
// package that cannot be used stays in the folder.
EtatPaquet DeballePaquet(const QString& cheminPaquet);

// What the pupil is told about a package that cannot be used; "" when it is ready.
QString TextePaquet(EtatPaquet etat);

// DeballePaquet for a window that is loading. When the package cannot be used, the window, once
// it shows, tells the pupil why in the message window, then runs fermeture (its Esc). True when
// the package is ready.
bool OuvrePaquet(QWidget* fenetre, const QString& cheminPaquet, std::function<void()> fermeture);
