#include "exercises/numbers/AvisErreurs.h"

#include "core/Textes.h"
#include "core/Globals.h"

MessageDialogue MessageAttention(const QString& legende, const QString& messages)
{
    MessageDialogue avis;
    avis.titre = legende + QStringLiteral(" - Attention");
    avis.texte = messages;
    avis.logo = ImageRessource(QStringLiteral("LogoAttention.gif"));
    avis.boutonDroit = ImageRessource(QStringLiteral("BtnT_Suite.gif"));
    return avis;
}

QString LigneMessagesRapport(const QString& messages)
{
    QString lignes = TexteRapportSur(messages.endsWith(QStringLiteral("\r\n")) ? messages.chopped(2) : messages);
    lignes.replace(QStringLiteral("\r\n"), FinParagrapheRTF);
    return QStringLiteral("\\cf1 ") + lignes + QStringLiteral(" \\cf0 ") + FinParagrapheRTF;
}
