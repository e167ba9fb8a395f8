#pragma once
// The upload of a file to the school's FTP server, as the new-year reset offers it.
//
// The transfer runs on a worker thread (core/TravailFond.h) while the window DepotFTP shows the
// stage under way, the bytes sent of the file's size with a bar that reaches its end only once
// the server has confirmed the whole file, and "Annuler"; the window that asked for the
// upload keeps the busy pointer meanwhile, and repaints. "Annuler", Esc or the close box stop the
// transfer: the temporary file is removed from the server, nothing stands under the final name,
// and the user is told that the upload was stopped. Each upload writes its start and its outcome
// into the yearly FTP log of the update folder, beside the update downloads.
#include "core/FenetreFixe.h"
#include "core/TravailFond.h"
#include "platform/ClientFtp.h"

#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

// The message that tells the outcome of an upload: the warning of the stage that failed, or
// "" on success. The error number keeps a place for its sign and is followed by its cause
// ("Erreur :  550 (accès refusé par le serveur)").
QString MessageDepot(const ResultatFtp& resultat, const QString& dossierDistant, const QString& nomDistant);

// What the upload window shows while a stage runs ("Connexion au serveur…").
QString TexteEtapeDepot(EtapeFtp etape, const QString& dossierDistant, const QString& nomDistant);

// The bytes sent of the file's size, as the upload window shows them.
QString TexteOctetsDepot(qint64 envoyes, qint64 total);

// The window of one upload: it starts the transfer when it shows and closes once the transfer
// has ended (after a stop request, once it has stopped).
class DepotFTP : public FenetreFixe {
    Q_OBJECT
public:
    DepotFTP(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& cheminLocal,
             const QString& nomDistant, QWidget* parent = nullptr);

    // The outcome, once the window has closed.
    ResultatFtp Resultat() const { return resultat_; }
    // Asks the transfer to stop; the window closes once it has.
    void Btn_Annuler_Click();

protected:
    void showEvent(QShowEvent* evenement) override;
    void done(int resultat) override;
    void Echap() override { Btn_Annuler_Click(); }

private:
    void MontreEtape(EtapeFtp etape);
    void MontreOctets(qint64 envoyes, qint64 total);
    void FinDepot();

    ConnexionFtp connexion_;
    QString dossierDistant_;
    QString cheminLocal_;
    QString nomDistant_;
    ResultatFtp resultat_;
    QLabel* Etiq_Etape;
    QProgressBar* Barre_Envoi;
    QLabel* Etiq_Octets;
    QPushButton* Btn_Annuler;
    bool lance_ = false;
    // Last: the transfer stops before the values it reads go.
    TravailFond travail_;
};

// Uploads the local file into the remote folder of the server that "rw_ftp.dat" names, under
// its own file name, in the window DepotFTP over the parent, and tells the outcome in a
// message: "Problème !" with the failure, "Transfert arrêté" when the user stopped it, or
// "Transfert terminé" once the server has confirmed the whole file. True on success.
bool DeposeFichierFTP(const QString& dossierDistant, const QString& cheminLocal, QWidget* parent = nullptr);
