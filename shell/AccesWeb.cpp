#include "shell/AccesWeb.h"

#include "core/Curseurs.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/ParametresFTP.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

QString Erreur(const ResultatFtp& resultat)
{
    return QStringLiteral("Erreur : ") + TexteErreurFtp(resultat);
}

void LaisseTournerEvenements()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString MessageDepot(const ResultatFtp& resultat, const QString& dossierDistant, const QString& nomDistant)
{
    switch (resultat.etape) {
    case EtapeFtp::Aucune:
        return {};
    case EtapeFtp::Ouverture:
        return QStringLiteral("Problème d'ouverture de session Internet. ") + Erreur(resultat);
    case EtapeFtp::Connexion:
        return QStringLiteral("Problème de connexion. ") + Erreur(resultat);
    case EtapeFtp::Dossier:
        return QStringLiteral("Problème d'accès au dossier ") + dossierDistant + QLatin1Char(' ') + Erreur(resultat);
    case EtapeFtp::Transfert:
        break;
    }
    return QStringLiteral("Echec de l'envoi de ") + nomDistant + QStringLiteral(". ") + Erreur(resultat);
}

bool DeposeFichierFTP(const QString& dossierDistant, const QString& cheminLocal)
{
    QString nomDistant = cheminLocal;
    nomDistant.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nomDistant = nomDistant.mid(nomDistant.lastIndexOf(QLatin1Char('/')) + 1);

    QString message;
    {
        const CurseurAttente attente;
        LaisseTournerEvenements();
        ParametresFTP parametres;
        if (!LitParametresFTP(&parametres)) {
            message = QStringLiteral("Paramètres de connexion non trouvés. Une réinstallation du logiciel est nécessaire.");
        } else {
            message = MessageDepot(DeposeFichier(parametres.Connexion(), dossierDistant, cheminLocal, nomDistant),
                                   dossierDistant, nomDistant);
            LaisseTournerEvenements();
        }
    }
    if (!message.isEmpty()) {
        AfficheMessage(message, IconeMessage::Exclamation, QStringLiteral("Problème !"));
        return false;
    }
    AfficheMessage(QStringLiteral("Dépôt du fichier ") + nomDistant + QStringLiteral(" effectué"), IconeMessage::Information,
                   QStringLiteral("Transfert terminé"));
    return true;
}
