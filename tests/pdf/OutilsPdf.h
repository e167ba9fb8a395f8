#pragma once
// Helpers of the PDF writer tests: a writer ready to draw, the structure checks made on the bytes
// of a file, and the outside checkers (qpdf, pdftotext, pdftoppm, pdfimages, mutool). A checker that is
// missing fails the test: a PDF that was never checked is not a passed test.
#include "results/pdf/daROZ.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>

// Prints bytes in failure messages as text, line ends shown as \r and \n.
void PrintTo(const QByteArray& octets, std::ostream* flux);

// The program folder's font metrics, laid out by the build.
QString DossierPolicesProgramme();

// A writer with the program's fonts, unit point, A4 portrait (595 x 842), writing to the path.
std::unique_ptr<daROZ> NouveauDocument(const QString& chemin);

// Writes a one-page document drawn by the function, in points on A4 portrait, and returns its
// bytes; the structure checks run on it.
QByteArray DocumentDessine(const QString& chemin, const std::function<void(daROZ&)>& dessin);

// The content stream of page n (from 1) of a written file, as its bytes.
QByteArray ContenuPage(const QByteArray& pdf, int page);

// The text of object n: from its "n 0 obj" line to its "endobj".
QByteArray TexteObjet(const QByteArray& pdf, int numero);

// Checks the cross-reference table, startxref and every stream length against the bytes.
void VerifieStructure(const QByteArray& pdf);

struct SortieProgramme {
    bool lance = false;
    int code = -1;
    QByteArray sortie;
    QByteArray erreurs;
};
// Runs a checker; fails the test when it cannot be started.
SortieProgramme LanceVerificateur(const QString& programme, const QStringList& arguments);

// The errors of a content stream read strictly, one sentence each; none for a sound stream.
// Every operator must be known and have its operands; a path is built (m, l, c, v, y, h, re) and
// then painted or ended (S s f F f* B B* b b* n, clipping W W* just before) with nothing else in
// between, and no painting operator stands outside a path; BT/ET and q/Q pair up, and text
// showing and positioning stay inside BT/ET. mutool and the poppler tools let all of these pass.
QStringList ErreursContenu(const QByteArray& contenu);

// Every content stream of the file read by ErreursContenu: a failure for each error.
void VerifieContenus(const QByteArray& pdf);

// qpdf --check exits 0, pdftoppm renders every page without a syntax error, mutool draws every
// page without an error or warning, the content streams pass VerifieContenus, and the text that
// pdftotext reads is returned (UTF-8).
QString VerifieAvecLecteurs(const QString& chemin);
