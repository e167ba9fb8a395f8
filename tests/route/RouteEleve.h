#pragma once
// The road of one exercise run from the pupil's window, offscreen, for the tests of every family:
// the main window starts on a school, the first pupil is chosen, then a lesson; the chooser
// launches the exercise of one line, the caller's steps act on the exercise's windows, the run's
// report is shown and closed, then the chooser.
#include "support/Modales.h"

#include <QList>
#include <QString>

#include <functional>

class ExoCommun;

// What one road left: the steps done, whether the report was shown, the chooser's line of the
// exercise afterwards and the lines added to the pupil's file.
struct FinRoute {
    int etapes = 0;
    bool journalVu = false;
    QString ligneChoix;
    QString ajout;
};

// The chooser's step: launch the exercise of that line.
Scenario::Etape LanceExercice(int ligne);

// A step that hands the exercise window (of that type when one is named) to travail once it
// shows, outside the step, so that the road can go on while the pages wait for sounds.
Scenario::Etape TravailExercice(const std::function<void(ExoCommun*)>& travail, const QString& type = {});

// ecole ends with "/" and holds prog/ (the program folder), docs/ and tmp/. lecon is empty (the
// lesson the window selects), or a text that stands in exactly one lesson entry: its title or
// its file name.
FinRoute FaitExercice(const QString& ecole, const QList<Scenario::Etape>& etapes, int ligne = 0,
                      const QString& lecon = QString());
