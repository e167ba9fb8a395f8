/*
 * Turns the messages of a check into a dialogue request and a report line, both passed through
 * LignesDistinctes so that they tell the same lines.
 */
#include "exercises/numbers/AvisErreurs.h"

#include "core/Textes.h"
#include "core/Globals.h"

#include <QStringList>

QString LignesDistinctes(const QString& messages)
{
    const QString fin = QStringLiteral("\r\n");
    QStringList lignes = messages.split(fin);
    const bool finale = messages.endsWith(fin);
    // A final CR LF makes split return an empty last item; it is dropped here and the ending put
    // back after the join, so "a\r\na\r\n" gives "a\r\n".
    if (finale)
        lignes.removeLast();
    lignes.removeDuplicates();
    return lignes.join(fin) + (finale ? fin : QString());
}

MessageDialogue MessageAttention(const QString& legende, const QString& messages)
{
    MessageDialogue avis;
    avis.titre = legende + QStringLiteral(" - Attention");
    avis.texte = LignesDistinctes(messages);
    avis.logo = ImageRessource(QStringLiteral("LogoAttention.gif"));
    avis.boutonDroit = ImageRessource(QStringLiteral("BtnT_Suite.gif"));
    return avis;
}

QString LigneMessagesRapport(const QString& messages)
{
    const QString distinctes = LignesDistinctes(messages);
    QString lignes =
        TexteRapportSur(distinctes.endsWith(QStringLiteral("\r\n")) ? distinctes.chopped(2) : distinctes);
    // The paragraph marks go in after TexteRapportSur, so they do not pass through a conversion
    // meant for message text.
    lignes.replace(QStringLiteral("\r\n"), FinParagrapheRTF);
    return QStringLiteral("\\cf1 ") + lignes + QStringLiteral(" \\cf0 ") + FinParagrapheRTF;
}
