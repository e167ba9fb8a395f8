/*
 * Sends one local file to an FTP folder behind a modal progress window, then tells the user and
 * the log how it ended. DeposeFichierFTP reads the connection settings and runs the window, whose
 * first showing starts the transfer in the background. The worker does not touch the widgets: it
 * passes stages, byte counts and the final result to travail_.Rapporte as small functions.
 * Stopping is only a request, and the window stays open until the work has ended. The outcome is
 * read from the window after exec returns, never from its dialog code.
 */
#include "shell/AccesWeb.h"

#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/ParametresFTP.h"
#include "core/Script.h"
#include "core/Twips.h"
#include "shell/EnsembleDossiers.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

QString Erreur(const ResultatFtp& resultat)
{
    return QStringLiteral("Erreur : ") + TexteErreurFtp(resultat);
}

// The upload's lines in the yearly FTP log; a line that cannot be written never stops anything.
void Journalise(const QString& ligne)
{
    (void)AjouteLigneFichier(FichierJournalFtp(DossierActualisation(), QDate::currentDate()), ligne);
}

// The bar counts in thousandths: a file of any size fits. The bytes handed over fill it up to
// its last hundredth, which comes with the server's confirmation of the whole file: bytes
// handed over may still wait, long on a slow line, before the server holds them.
constexpr int kPasBarre = 1000;
constexpr int kPasConfirmation = 10;

} // namespace

// The stage in the result is the one that failed, and an empty text means success, which
// DeposeFichierFTP relies on. A stop by the user must be tested before this text is used.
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

QString TexteEtapeDepot(EtapeFtp etape, const QString& dossierDistant, const QString& nomDistant)
{
    // The switch names its stages and has no default, so a compiler can warn when a new one is
    // added.
    switch (etape) {
    case EtapeFtp::Dossier:
        return QStringLiteral("Entrée dans le dossier ") + dossierDistant + QStringLiteral("…");
    case EtapeFtp::Transfert:
        return QStringLiteral("Envoi du fichier ") + nomDistant + QStringLiteral("…");
    case EtapeFtp::Aucune:
    case EtapeFtp::Ouverture:
    case EtapeFtp::Connexion:
        break;
    }
    return QStringLiteral("Connexion au serveur…");
}

QString TexteOctetsDepot(qint64 envoyes, qint64 total)
{
    const QLocale francais(QLocale::French, QLocale::France);
    return francais.toString(envoyes) + QStringLiteral(" octets envoyés sur ") + francais.toString(total);
}

// Only builds the window; the transfer waits for showEvent. The end-of-work signal is connected
// here, before anything can be launched, so that it can't be missed.
DepotFTP::DepotFTP(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& cheminLocal,
                   const QString& nomDistant, QWidget* parent)
    : FenetreFixe(parent), connexion_(connexion), dossierDistant_(dossierDistant), cheminLocal_(cheminLocal),
      nomDistant_(nomDistant)
{
    setObjectName(QStringLiteral("DepotFTP"));
    HabilleFeuille(this);
    setWindowTitle(QStringLiteral("Dépôt du fichier ") + nomDistant_);
    FixeTailleInterieure(this, 6000, 1980);

    Etiq_Etape = EtiquetteNommee(this, QStringLiteral("Etiq_Etape"));
    Etiq_Etape->setText(TexteEtapeDepot(EtapeFtp::Connexion, dossierDistant_, nomDistant_));
    PlaceTwips(Etiq_Etape, 180, 180, 5640, 315);
    Etiq_Etape->show();

    Barre_Envoi = new QProgressBar(this);
    Barre_Envoi->setObjectName(QStringLiteral("Barre_Envoi"));
    Barre_Envoi->setAccessibleName(QStringLiteral("Octets envoyés"));
    Barre_Envoi->setRange(0, kPasBarre);
    Barre_Envoi->setValue(0);
    Barre_Envoi->setTextVisible(false);
    PlaceTwips(Barre_Envoi, 180, 600, 5640, 300);

    Etiq_Octets = EtiquetteNommee(this, QStringLiteral("Etiq_Octets"));
    PlaceTwips(Etiq_Octets, 180, 990, 5640, 315);
    Etiq_Octets->show();

    Btn_Annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    Btn_Annuler->setObjectName(QStringLiteral("Btn_Annuler"));
    PlaceTwips(Btn_Annuler, 4500, 1440, 1320, 420);
    connect(Btn_Annuler, &QPushButton::clicked, this, [this] { Btn_Annuler_Click(); });
    connect(&travail_, &TravailFond::termine, this, [this] { FinDepot(); });
}

void DepotFTP::showEvent(QShowEvent* evenement)
{
    FenetreFixe::showEvent(evenement);
    // A window can be shown more than once, for instance after being minimised, but the file must
    // be sent once.
    if (lance_)
        return;
    lance_ = true;
    Btn_Annuler->setFocus();
    // The worker tells the stages and the figures; they show here, in their order.
    const SuiviEtapesFtp etapes = [this](EtapeFtp etape) { travail_.Rapporte([this, etape] { MontreEtape(etape); }); };
    // Starting at -1 lets the first report through, since steps begin at 0. For a file of
    // 5,000,000 bytes a step is 5,000 bytes, and smaller advances are skipped. The product is
    // computed in 64 bits before the division, and an empty file counts as full instead of
    // dividing by zero.
    const SuiviOctetsFtp octets = [this, dernier = -1](qint64 envoyes, qint64 total) mutable {
        // One report a thousandth of the file, and the last byte: the window is never flooded.
        const int pas = total > 0 ? static_cast<int>(envoyes * kPasBarre / total) : kPasBarre;
        if (pas == dernier && envoyes != total)
            return;
        dernier = pas;
        travail_.Rapporte([this, envoyes, total] { MontreOctets(envoyes, total); });
    };
    // The worker uses this window's members throughout, so the window must outlive it; done sees
    // to that by refusing to close while work is running.
    travail_.Lance([this, etapes, octets](const std::atomic<bool>& arret) {
        const ResultatFtp resultat =
            DeposeFichier(connexion_, dossierDistant_, cheminLocal_, nomDistant_, &arret, etapes, octets);
        travail_.Rapporte([this, resultat] {
            resultat_ = resultat;
            // Only a confirmed success fills the end of the bar; a failed or stopped transfer
            // leaves it where it was.
            if (resultat.reussi())
                Barre_Envoi->setValue(kPasBarre);
        });
    });
}

void DepotFTP::MontreEtape(EtapeFtp etape)
{
    // A stage reported after a stop request would overwrite the text saying that the transfer is
    // stopping.
    if (!travail_.ArretDemande())
        Etiq_Etape->setText(TexteEtapeDepot(etape, dossierDistant_, nomDistant_));
}

void DepotFTP::MontreOctets(qint64 envoyes, qint64 total)
{
    // The bytes alone reach 990 of 1000: half the file shows as 495, and an empty file goes
    // straight to 990.
    constexpr int envoi = kPasBarre - kPasConfirmation;
    Barre_Envoi->setValue(total > 0 ? static_cast<int>(envoyes * envoi / total) : envoi);
    Etiq_Octets->setText(TexteOctetsDepot(envoyes, total));
}

// Asks the worker to stop without closing anything; FinDepot does that when the work ends. The
// button is disabled as one request is enough. done also comes through here.
void DepotFTP::Btn_Annuler_Click()
{
    if (!travail_.EnCours())
        return;
    travail_.Arrete();
    Btn_Annuler->setEnabled(false);
    Etiq_Etape->setText(QStringLiteral("Arrêt du transfert…"));
}

void DepotFTP::FinDepot()
{
    // Accepted whatever the outcome, since the caller looks at Resultat(). The work must no longer
    // count as running at this point, or done would ask for a stop instead of closing.
    done(QDialog::Accepted);
}

void DepotFTP::done(int resultat)
{
    // The close box and Esc ask the transfer to stop; the window closes once it has.
    if (travail_.EnCours()) {
        Btn_Annuler_Click();
        return;
    }
    FenetreFixe::done(resultat);
}

// Blocks until the upload is over and its message has been shown; true means the file was sent.
// Failure, a stop by the user and missing settings all give false.
bool DeposeFichierFTP(const QString& dossierDistant, const QString& cheminLocal, QWidget* parent)
{
    QString nomDistant = cheminLocal;
    nomDistant.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Keeps what follows the last separator of either kind. Without one, lastIndexOf gives -1 and
    // the whole path is the name.
    nomDistant = nomDistant.mid(nomDistant.lastIndexOf(QLatin1Char('/')) + 1);
    if (!parent)
        parent = QApplication::activeWindow();

    QString message;
    bool arrete = false;
    ParametresFTP parametres;
    if (!LitParametresFTP(&parametres)) {
        message = QStringLiteral("Paramètres de connexion non trouvés. Une réinstallation du logiciel est nécessaire.");
    } else {
        Journalise(QStringLiteral("> Dépôt du fichier ") + nomDistant + QStringLiteral(" dans le dossier ") + dossierDistant
                   + QStringLiteral(" le ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                   + QStringLiteral(" ;"));
        // The busy pointer stays over the window that asked, while the upload window answers.
        const QPointer<QWidget> demandeur = parent;
        // Tells a cursor of the widget's own from an inherited one. Setting an inherited cursor
        // back explicitly would pin it, so in that case it is unset instead.
        const bool curseurPropre = demandeur && demandeur->testAttribute(Qt::WA_SetCursor);
        const QCursor curseurAvant = demandeur ? demandeur->cursor() : QCursor();
        if (demandeur)
            demandeur->setCursor(Qt::WaitCursor);
        DepotFTP fenetre(parametres.Connexion(), dossierDistant, cheminLocal, nomDistant, parent);
        fenetre.exec();
        if (demandeur) {
            if (curseurPropre)
                demandeur->setCursor(curseurAvant);
            else
                demandeur->unsetCursor();
        }
        const ResultatFtp resultat = fenetre.Resultat();
        arrete = resultat.arrete();
        message = MessageDepot(resultat, dossierDistant, nomDistant);
        // The stop is tested first, in the log as in the messages below, so that a stopped upload
        // is not reported as an error.
        Journalise(arrete ? QStringLiteral("> Dépôt arrêté par l'utilisateur.")
                   : message.isEmpty() ? QStringLiteral("> Dépôt effectué.")
                                       : QStringLiteral("> ") + message);
        Journalise(QString(25, QLatin1Char('-')));
    }
    if (arrete) {
        AfficheMessage(QStringLiteral("Dépôt du fichier ") + nomDistant + QStringLiteral(" arrêté par l'utilisateur."),
                       IconeMessage::Information, QStringLiteral("Transfert arrêté"));
        return false;
    }
    if (!message.isEmpty()) {
        AfficheMessage(message, IconeMessage::Exclamation, QStringLiteral("Problème !"));
        return false;
    }
    AfficheMessage(QStringLiteral("Dépôt du fichier ") + nomDistant + QStringLiteral(" effectué"), IconeMessage::Information,
                   QStringLiteral("Transfert terminé"));
    return true;
}
