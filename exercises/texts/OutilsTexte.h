#pragma once
// What every text exercise window shares beside the flow layout: the page font, text measured
// in twips, and the comment shown in the message window.
#include "core/Dialogue.h"

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The instruction label of a text window, between the tools of the top bar: plain text,
// Arial 12 bold, wrapped.
QLabel* CreeConsigne(QWidget* fenetre, const QString& nom);

// The page font (Data.Police, Data.Taille, Flag.Gras): "Arial" when the page names none, the
// size kept within 4 to 96 points.
QFont PolicePage(const QString& nom, int taille, bool gras);

// The width of the text in the font, in twips (rounded).
int LargeurTwips(const QFont& police, const QString& texte);
// The height of a line of the font, in twips.
int HauteurTwips(const QFont& police);

// The message of a comment or a remark after a check, for the frame's MontreMessage: the
// window's caption as title, the text (lines broken by "¬"), no logo, no left button,
// "BtnT_Suite.gif" on the right, the text aligned left when gauche is set.
MessageDialogue MessageCommentaire(const QString& titre, const QString& texte, bool gauche);
