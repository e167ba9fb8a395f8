#pragma once
// The word labels of the highlighting and underlining windows, and the message label under the
// page that the three word windows share.
#include "exercises/frame/PageExercice.h"
#include "exercises/texts/MotsEnLignes.h"

#include <QFont>
#include <QList>
#include <QStringList>

#include <functional>

class EtiquetteClic;
class QLabel;
class QWidget;

// The words of a page laid out in the flow (twips): the font they are written in and the place
// of each label.
struct DispositionMots {
    QFont police;
    int hauteur = 0;           // of every label
    QList<QRect> etiquettes;   // one a word, in order
};

// The flow from the top haut (line step from the font, a gap as wide as a space of Arial 12
// bold, lines up to largeur - 420, beside the picture when there is one), in the page font when
// the words end above limiteBasse, else in the largest smaller size, down to
// kTaillePoliceLisible, that lets them. Each word is measured once. Nothing when the words do
// not fit even so (the page is refused).
std::optional<DispositionMots> DisposeMots(const QList<ElementMots>& elements, const QFont& police, int haut,
                                           int largeur, int limiteBasse, std::optional<QRect> image);

// Creates a label per word of the elements, named "EtiqMot" with the word as accessible name and
// the word's tag, where DisposeMots puts them in the window's width above limiteBasse, and shows
// them. A click on label i calls clic(i). Nothing, with no label made, when the words do not fit.
std::optional<QList<EtiquetteClic*>> CreeEtiquettesMots(QWidget* fenetre, const QList<ElementMots>& elements,
                                                         const QFont& police, int haut, int limiteBasse,
                                                         std::optional<QRect> image,
                                                         const std::function<void(int)>& clic);

// Names a word's label as a reader hears it: its text, then what is seen of it besides its
// text ("surligné en jaune", "souligné") after " : "; its text alone when nothing is.
void NommeMotVu(QLabel* etiquette, const QStringList& vu);

// The labels of a page's words in its font (PolicePage), from the top haut, above the message
// label and beside the page picture when it shows; nothing when they do not fit (see above).
std::optional<QList<EtiquetteClic*>> CreeEtiquettesPage(QWidget* fenetre, const QList<ElementMots>& elements,
                                                        const PageCommune& page, int haut, const QWidget* message,
                                                        const QWidget* apercu, const std::function<void(int)>& clic);

// The place of the page picture in twips, when it shows.
std::optional<QRect> ImageVisible(const QWidget* apercu);

// The message label Etiq_Commentaire: right-aligned above the line of the page buttons, Arial 13.5,
// light blue, hidden.
QLabel* CreeEtiqCommentaire(QWidget* fenetre);
// "Il en reste " n " à trouver !", with the number written after a blank (one blank in all
// with unBlanc).
QString IlEnReste(int n, bool unBlanc = false);
