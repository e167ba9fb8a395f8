/*
 * Gives the text windows their common helpers: instruction label, page font, text sizes in twips
 * and comment message. The sizes are computed from the QFont passed in, so a layout matches the
 * screen only if the labels and holes carry that same font.
 */
#include "exercises/texts/OutilsTexte.h"

#include "core/Nombres.h"
#include "core/Twips.h"
#include "core/MesureTexte.h"
#include "exercises/frame/PageExercice.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {
// The instruction, between the tools of the top bar, in twips.
constexpr int kGaucheConsigne = 1920;
constexpr int kHautConsigne = 150;
constexpr int kLargeurConsigne = 7020;
constexpr int kHauteurConsigne = 540;
}

QLabel* CreeConsigne(QWidget* fenetre, const QString& nom)
{
    auto* consigne = new QLabel(fenetre);
    consigne->setObjectName(nom);
    consigne->setTextFormat(Qt::PlainText);
    consigne->setWordWrap(true);
    consigne->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(12);
    police.setBold(true);
    consigne->setFont(police);
    PlaceTwips(consigne, kGaucheConsigne, kHautConsigne, kLargeurConsigne, kHauteurConsigne);
    return consigne;
}

QFont PolicePage(const QString& nom, int taille, bool gras)
{
    // A name made of blanks counts as no name; any other is passed on untrimmed.
    QFont police(nom.trimmed().isEmpty() ? QStringLiteral("Arial") : nom);
    police.setPointSize(TaillePolice(taille));
    police.setBold(gras);
    return police;
}

int LargeurTwips(const QFont& police, const QString& texte)
{
    // Scaled to twips before rounding, so fractions of a pixel still count in the layout.
    return Arrondi(LargeurDessinee(police, texte) * TwipsParPixel);
}

int HauteurTwips(const QFont& police)
{
    return Arrondi(QFontMetricsF(police).height() * TwipsParPixel);
}

MessageDialogue MessageCommentaire(const QString& titre, const QString& texte, bool gauche)
{
    MessageDialogue message;
    message.titre = titre;
    message.texte = texte;
    message.boutonDroit = ImageRessource(QStringLiteral("BtnT_Suite.gif"));
    // Without gauche the alignment stays as MessageDialogue sets it.
    if (gauche)
        message.alignement = QStringLiteral("Gauche");
    return message;
}
