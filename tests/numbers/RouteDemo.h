#pragma once
// A run of one exercise of the demo school, from the pupil's window to the pupil's file,
// offscreen: the pupil chooses the lesson and the exercise; the work is the caller's; the
// run's report and the chooser are then closed.
#include "support/Soutien.h"

#include <functional>

class ExoCommun;

// The school is copied into the test folder; the number types are registered. travail acts on
// the exercise window once it shows (its object name is the type). Returns the line the run
// added to the pupil's file; fails the test when a window of the run did not show.
QString LigneRunDemo(const DossierTest& d, const QString& lecon, int exercice, const QString& type,
                     const std::function<void(ExoCommun*)>& travail);
