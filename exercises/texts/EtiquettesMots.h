#pragma once
// The word labels of the highlighting and underlining windows, and the message label under the
// page that the three word windows share.
#include "exercises/texts/MotsEnLignes.h"

#include <QFont>
#include <QList>

#include <functional>

class EtiquetteClic;
class QLabel;
class QWidget;

// Creates a label per word of the elements, in the page font, named "EtiqMot" with the word as
// accessible name and the word's tag, places them in the flow from the top haut (line step from
// the font, a gap as wide as a space of Arial 12 bold, lines up to the window's width - 420,
// beside the picture when there is one) and shows them. A click on label i calls clic(i).
QList<EtiquetteClic*> CreeEtiquettesMots(QWidget* fenetre, const QList<ElementMots>& elements, const QFont& police,
                                         int haut, std::optional<QRect> image, const std::function<void(int)>& clic);

// The place of the page picture in twips, when it shows.
std::optional<QRect> ImageVisible(const QWidget* apercu);

// The message label Etiq_Commentaire: right-aligned above the line of the page buttons, Arial 13.5,
// light blue, hidden.
QLabel* CreeEtiqCommentaire(QWidget* fenetre);
// "Il en reste " n " à trouver !", with the number written after a blank (one blank in all
// with unBlanc).
QString IlEnReste(int n, bool unBlanc = false);
