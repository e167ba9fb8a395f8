#pragma once
// The exercise chooser: the lesson's exercises with the pupil's best marks; it launches the chosen
// exercise, records the run in the pupil's file and shows its report.
//
// Request (TexteEchange): DemandeChoixExercice, "[NOM]", "[FICHIER_BILAN]", "[LECON]", then the
// lesson file's text. Nothing comes back: the result lines are its effect.
#include "shell/ChoixExerciceLogique.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class ChoixExercice : public QDialog {
    Q_OBJECT
public:
    explicit ChoixExercice(QWidget* parent = nullptr);

    // Fills the done list from the pupil's file.
    void ChargeFaits(const QString& fichierEleve);
    // Writes the marks in front of the lines and the counter.
    void ActiveEtat();
    // Selects a line, as a click does.
    void Selectionne(int ligne);
    // Runs the selected exercise and records it.
    void Lance();

private:
    QString fichierEleve_;
    QString lecon_;
    QString titreLecon_;
    QStringList lignesExercices_;
    ListeFaits faits_;
    QLabel* etiqTitre_ = nullptr;
    QLabel* etiqEtat_ = nullptr;
    QListWidget* listeExercices_ = nullptr;
    QLabel* etiqCommentaire_ = nullptr;
    QLabel* etiqDisponible_ = nullptr;
    QPushButton* ok_ = nullptr;
};
