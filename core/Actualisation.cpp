/*
 * Swaps in and starts the update program, and keeps the date of the next reminder in a keyed text
 * file. The two entry points share no state: RappelActualisation only reports that a reminder is
 * due, and starting the program is a separate call to LanceRemouta.
 */
#include "core/Actualisation.h"

#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Script.h"
#include "platform/Bureau.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString CleRappel = QStringLiteral("[NOTIFICATION_RMO]");
const QString FormatRappel = QStringLiteral("dd-MM-yyyy");

// The next reminder after today: 21 March before March, 21 September from March to August,
// 21 March of next year from September on.
QDate ProchainRappel(const QDate& aujourdhui)
{
    const int annee = aujourdhui.year();
    const int mois = aujourdhui.month();
    if (mois <= 2)
        return QDate(annee, 3, 21);
    if (mois <= 8)
        return QDate(annee, 9, 21);
    return QDate(annee + 1, 3, 21);
}

} // namespace

bool LanceRemouta()
{
    const QString programme = DossierAppli + ProgrammeActualisation;
    const QString nouveau = DossierAppli + ProgrammeActualisationNouveau;
    // One rename over the old program: should it fail, the old one is still there.
    if (QFileInfo(nouveau).isFile() && QFileInfo(programme).isFile())
        std::rename(QFile::encodeName(nouveau).constData(), QFile::encodeName(programme).constData());

    if (LanceProgramme(programme))
        return true;
    // 5 when the program file is there but would not start, 2 when there is no such file; the code
    // selects the wording of the warning.
    const int code = QFileInfo(programme).isFile() ? 5 : 2;
    AfficheMessage(TexteErreurOuverture(code), IconeMessage::Exclamation, TitreProblemeDocument);
    return false;
}

bool RappelActualisation(const QDate& aujourdhui)
{
    const QString fichier = DossierEtablissement + FichierRappelActualisation;
    const QString texte = ChargeFichierTexte(fichier);
    const QDate rappel = QDate::fromString(LitCle(CleRappel, texte), FormatRappel);
    // The comparison is strict: with 21-03-2025 stored, nothing is due on 21 March and the
    // reminder is due from the 22nd.
    const bool du = rappel.isValid() && rappel < aujourdhui;
    if (rappel.isValid() && !du)
        return false;
    // The next date is written before the answer is returned, so one passed date gives one
    // reminder: on 22 March 2025 the file moves to 21-09-2025. An unreadable date is replaced too,
    // but the answer is then false. A failed save only warns, and the old date stays due at the
    // next call.
    if (!SauveFichierTexte(fichier, EcritCle(CleRappel, texte, ProchainRappel(aujourdhui).toString(FormatRappel))))
        AfficheMessage(QStringLiteral("La date du prochain rappel de mise à jour n'a pas pu être enregistrée "
                                      "dans le dossier de l'établissement."),
                       IconeMessage::Exclamation, TitreProblemeDocument);
    return du;
}
