#pragma once
// What the results windows share around their exports and bars: the colour bands of the bars,
// the guard of CSV cells, writing an export file and telling how it went.
#include <QColor>
#include <QString>

#include <functional>

class QWidget;

// The fill colour of a bar on screen by its percent: light red below 20, light orange below 40,
// light yellow below 60, light green below 80, light cyan from 80.
QColor CouleurBarreEcran(int pourcent);
// The fill colour of a bar in a PDF report, as a colour number &HBBGGRR: red below 20, magenta
// below 40, yellow below 60, green below 80, cyan from 80.
int CouleurBarrePdf(int pourcent);

// A CSV cell taken from a file made safe for spreadsheets: one that begins with "=", "+", "-"
// or "@" gets a "'" in front so that it is read as text, never as a formula.
QString CelluleCSV(const QString& cellule);
// Every "|"-field of a row guarded as CelluleCSV does.
QString LigneCSVGardee(const QString& ligne);

// The exports' folder and the full path of an export in it.
QString CheminExport(const QString& nom);

// Writes an export of the documents folder (Windows-1252, in place of the file) under the busy
// pointer, the text made by the function, then asks the question (ProposeOuverture); an export
// that cannot be written leaves the old file whole and gives SignaleEchecExport instead.
void ExporteFichier(QWidget* fenetre, const QString& nom, const std::function<QString()>& texte,
                    const QString& question);

// The question that follows a written export: Yes/No, question icon, titled with the window's
// caption; Yes opens the file with its associated program.
void ProposeOuverture(QWidget* fenetre, const QString& chemin, const QString& question);

// The warning of an export that could not be written: its name, the folder and the reason.
void SignaleEchecExport(QWidget* fenetre, const QString& nom, const QString& raison);

// The question after a CSV export: the file's name, " a été créé dans le dossier ", the folder
// as the window shows it, the question and its closing lines.
QString QuestionTableur(const QString& nom, const QString& dossier, const QString& fin);
// The closing lines of the group window's questions.
extern const QString kFinQuestionGroupe;
