#include "exercises/texts/OutilsTexte.h"

#include "core/Dialogue.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Twips.h"

#include <QFontMetricsF>

namespace {
constexpr int kTailleMin = 4;
constexpr int kTailleMax = 96;
}

QFont PolicePage(const QString& nom, int taille, bool gras)
{
    QFont police(nom.trimmed().isEmpty() ? QStringLiteral("Arial") : nom);
    police.setPointSize(std::clamp(taille, kTailleMin, kTailleMax));
    police.setBold(gras);
    return police;
}

int LargeurTwips(const QFont& police, const QString& texte)
{
    return Arrondi(QFontMetricsF(police).horizontalAdvance(texte) * TwipsParPixel);
}

int HauteurTwips(const QFont& police)
{
    return Arrondi(QFontMetricsF(police).height() * TwipsParPixel);
}

QString DemandeCommentaire(const QString& titre, const QString& texte, bool gauche)
{
    QString demande = QStringLiteral("[TITRE]") + titre + QStringLiteral("\r\n[TEXTE]") + texte
        + QStringLiteral("\r\n[CHFICHIER_LOGO]\r\n[CHFICHIER_IMAGE_BOUTON_GAUCHE]\r\n[CHFICHIER_IMAGE_BOUTON_DROIT]")
        + DossierRessources + QStringLiteral("BtnT_Suite.gif\r\n");
    if (gauche)
        demande += QStringLiteral("[ALIGNEMENT]Gauche\r\n");
    return demande;
}

void MontreDialogue(QWidget* fenetre, const QString& demande)
{
    TexteEchange = demande;
    Dialogue message(fenetre);
    message.exec();
}
