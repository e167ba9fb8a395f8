/*
 * Drives one download from a window: the user starts it, a worker thread fetches the packs, and
 * what happens is shown as status text. TelechargePaquets runs on the worker and never touches the
 * widgets; it hands each line to travail_.Rapporte, which brings it back to ActualiseEtat on the
 * window's thread. The success flag takes the same road, and FinTransfert then reads it to choose
 * the closing message. A close asked for during the transfer is put off until FinTransfert closes
 * the window itself.
 */
#include "updater/WebImport.h"

#include "core/Curseurs.h"
#include "core/Script.h"
#include "core/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

WebImport::WebImport(const QString& parametres, RegleSignature regle, Horloge horloge, QWidget* parent)
    : FenetreFixe(parent), etat_(LitParametresTelechargement(parametres)), regle_(std::move(regle)),
      horloge_(std::move(horloge))
{
    // An empty clock must be replaced before the first ActualiseEtat below, which already needs
    // the time for its text and the year for the log name.
    if (!horloge_)
        horloge_ = [] { return QDateTime::currentDateTime(); };
    setObjectName(QStringLiteral("WebImport"));
    setWindowTitle(QStringLiteral("Download FTP"));
    if (parent)
        setWindowIcon(parent->windowIcon());
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The controls' places are inside the frame, the buttons reaching down to 3255.
    FixeTailleInterieure(this, 9690, 3330);

    saisieEtat_ = new QPlainTextEdit(this);
    saisieEtat_->setObjectName(QStringLiteral("Saisie_état"));
    saisieEtat_->setAccessibleName(QStringLiteral("État du téléchargement"));
    saisieEtat_->setReadOnly(true);
    saisieEtat_->setFrameShape(QFrame::NoFrame);
    saisieEtat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    saisieEtat_->setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette violet = saisieEtat_->palette();
    violet.setColor(QPalette::Text, QColor(0x80, 0x00, 0x80));
    violet.setColor(QPalette::Base, Qt::white);
    saisieEtat_->setPalette(violet);
    PlaceTwips(saisieEtat_, 180, 120, 9435, 2415);

    etiq_ = new QLabel(QStringLiteral("Attention : le téléchargement s'effectue en mode synchrone. Le logiciel sera bloqué "
                                      "jusqu'à la fin de l'opération."),
                       this);
    etiq_->setObjectName(QStringLiteral("etiq"));
    etiq_->setAlignment(Qt::AlignCenter);
    etiq_->setWordWrap(true);
    PlaceTwips(etiq_, 0, 2880, 8235, 195 * 2);

    btnConnecter_ = new QPushButton(QStringLiteral("&Connecter"), this);
    btnConnecter_->setObjectName(QStringLiteral("Btn_Connecter"));
    PlaceTwips(btnConnecter_, 8220, 2640, 1395, 615);
    connect(btnConnecter_, &QPushButton::clicked, this, &WebImport::Btn_Connecter_Click);

    // Shares the exact place of btnConnecter_, so only one of the two may be visible; FinTransfert
    // shows this one once the transfer is over.
    btnFermer_ = new QPushButton(QStringLiteral("&Retour"), this);
    btnFermer_->setObjectName(QStringLiteral("Btn_Fermer"));
    PlaceTwips(btnFermer_, 8220, 2640, 1395, 615);
    btnFermer_->hide();
    connect(btnFermer_, &QPushButton::clicked, this, &QWidget::close);

    connect(&travail_, &TravailFond::termine, this, &WebImport::FinTransfert);

    ActualiseEtat(QStringLiteral("> Le logiciel va tenter de se connecter en lecture au ")
                      + horloge_().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" ;"),
                  true);
    ActualiseEtat(QStringLiteral("> Une connexion Internet active doit être disponible ;"), false);
    ActualiseEtat(QStringLiteral("> Cliquez sur Connecter pour commencer la recherche."), false);
}

// The date is read again for each logged line, so a transfer running past midnight on 31 December
// continues in the new year's log.
QString WebImport::FichierJournal() const
{
    return FichierJournalFtp(etat_.dossierCible, horloge_().date());
}

void WebImport::ActualiseEtat(const QString& message, bool journal)
{
    // The log is a record for the teacher: a line that cannot be written never stops the transfer.
    if (journal)
        (void)AjouteLigneFichier(FichierJournal(), message);
    // Every line is put after a line break, so the text begins with an empty line. Replacing the
    // whole text resets the view, hence the scroll to the end.
    saisieEtat_->setPlainText(saisieEtat_->toPlainText() + QStringLiteral("\n") + message);
    saisieEtat_->verticalScrollBar()->setValue(saisieEtat_->verticalScrollBar()->maximum());
    // Lets the new line be painted at once, while clicks and keys wait in the queue and cannot
    // re-enter the window's slots from here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WebImport::Btn_Connecter_Click()
{
    if (travail_.EnCours())
        return;
    // Nothing shows this button again, so a window runs one transfer at most.
    btnConnecter_->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Status lines come back to this thread in their order.
    const ActualiseEtatFn actualise = [this](const QString& message, bool journal) {
        travail_.Rapporte([this, message, journal] { ActualiseEtat(message, journal); });
    };
    // The worker reads etat_ and regle_ in place, without a copy, so neither may change while it
    // runs.
    travail_.Lance([this, actualise](const std::atomic<bool>& arret) {
        const bool succes = TelechargePaquets(etat_, regle_, actualise, arret);
        travail_.Rapporte([this, succes] { succes_ = succes; });
    });
}

void WebImport::FinTransfert()
{
    // Undoes the one setOverrideCursor of Btn_Connecter_Click; Qt stacks these cursors, so the
    // calls must stay paired.
    QApplication::restoreOverrideCursor();
    btnFermer_->show();
    etiq_->hide();
    if (succes_)
        ActualiseEtat(QStringLiteral("> Processus effectué sans incident."), false);
    else
        ActualiseEtat(QStringLiteral("> Un problème est survenu, consultez le script de déroulement ;\n> Fermez ensuite "
                                     "cette fenêtre."),
                      false);
    emit transfertTermine();
    // Passes through closeEvent again, which accepts only if EnCours() is false by now.
    if (fermetureDemandee_)
        close();
}

void WebImport::closeEvent(QCloseEvent* evenement)
{
    if (travail_.EnCours()) {
        // The transfer stops at its next step; the window closes when it has.
        travail_.Arrete();
        fermetureDemandee_ = true;
        evenement->ignore();
        return;
    }
    // ferme_ keeps the line of 25 dashes, which ends the session in the log, from being written
    // twice if another close event comes.
    if (!ferme_) {
        ferme_ = true;
        ActualiseEtat(QString(25, QLatin1Char('-')), true);
    }
    FenetreFixe::closeEvent(evenement);
}

void LanceTelechargement(const DossiersMiseAJour& dossiers, const RegleSignature& regle, QWidget* parent)
{
    QCoreApplication::processEvents();
    ParametresFTP parametres;
    // Without settings every value stays empty, and the connection fails with its line.
    LitParametresFTP(&parametres);
    WebImport fenetre(ParametresTelechargement(parametres, dossiers.actualisation), regle, {}, parent);
    fenetre.exec();
}
