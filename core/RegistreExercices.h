#pragma once
// The exercise windows by their type name, as lessons name them in "[EXERCICE]".
//
// Each exercise library registers a factory for each of its types at start-up; the launcher
// shows the window of a type modally and deletes it once exec() has returned.
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The request of an exercise window: "[CHFICHIER_EXERCICE_ZIP]", the package's full path made
// safe (CheminSur), CR LF.
QString DemandeExercice(const QString& cheminPaquet);
// The package path of that request ("" when there is none).
QString PaquetDemande(const QString& demande);

// The request of the pupil results window "Bilan_Histogramme": "[NOMFIC_BILAN]", the pupil
// file's full path made safe (CheminSur), CR LF, "[NOM_ELEVE]", the pupil's name made safe
// (ValeurSure), CR LF. The window reads the path first, then the name: neither can add a key.
QString DemandeBilanEleve(const QString& cheminEleve, const QString& nomEleve);

// Makes the window of one exercise type; it reads its request from TexteEchange when it loads.
using FabriqueExercice = std::function<QDialog*(QWidget* parent)>;

// Registers (or replaces) the window of a type name; an empty factory removes it.
void InscritExercice(const QString& type, FabriqueExercice fabrique);

// True when a window is registered for the type name (exact, case-sensitive).
bool ExerciceDisponible(const QString& type);

// Builds and loads the window of the type, without showing it; the caller owns it. nullptr when
// no window is registered for the type.
QDialog* CreeFenetreExercice(const QString& type, QWidget* parent);

// Shows the window of the type modally and deletes it after it has closed. False, with nothing
// shown, when no window is registered for the type.
bool LanceFenetreExercice(const QString& type, QWidget* parent);

// The teacher and results windows are registered by their names in the same way. Shows the
// window of that name modally, or tells "Cette fenêtre n'est pas encore disponible." under the
// title when none is registered.
void OuvreFenetre(const QString& nom, QWidget* parent, const QString& titre);
