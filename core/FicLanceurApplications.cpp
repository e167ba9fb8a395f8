/*
 * An opening yields a number, and a failing one is turned into French text and shown as a warning.
 * LanceDocumentDans first confines the name to its folder, then takes the same path as
 * LanceDocument.
 */
#include "core/FicLanceurApplications.h"

#include "core/Globals.h"
#include "core/Messages.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"

int OuvreDocument(const QString& chemin)
{
    return OuvreAvecProgrammeAssocie(chemin);
}

QString TexteErreurOuverture(int code)
{
    // A code without its own entry, such as 4, gets the general text.
    switch (code) {
    case 2: return QStringLiteral("Fichier non trouvé");
    case 3: return QStringLiteral("Chemin non trouvé");
    case 5: return QStringLiteral("Accès refusé ou opération interrompue");
    case 8: return QStringLiteral("Mémoire insuffisante");
    case 11: return QStringLiteral("Erreur dans le format de fichier");
    case 26: return QStringLiteral("Une violation de partage est survenue");
    case 27: return QStringLiteral("Association de fichier incomplète");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31: return QStringLiteral("Pas d'extension de fichier ou d'association");
    case 32: return QStringLiteral("DLL introuvable");
    default: return QStringLiteral("Une erreur est survenue");
    }
}

void LanceDocument(const QString& chemin)
{
    const int code = OuvreDocument(chemin);
    // 32 is still a failure, with its own text above; 33 is the first success.
    if (code > 32)
        return;
    AfficheMessage(TexteErreurOuverture(code), IconeMessage::Exclamation, TitreProblemeDocument);
}

void LanceDocumentDans(const QString& dossier, const QString& nom)
{
    const QString chemin = CheminConfine(dossier, nom);
    // An empty path means the name was not accepted: the user sees the text of code 2 and nothing
    // is opened.
    if (chemin.isEmpty()) {
        AfficheMessage(TexteErreurOuverture(2), IconeMessage::Exclamation, TitreProblemeDocument);
        return;
    }
    LanceDocument(chemin);
}
