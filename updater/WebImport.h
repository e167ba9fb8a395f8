#pragma once
// The download window "Download FTP": the user starts the transfer with "Connecter"; every step
// shows as a status line, and the lines marked for it go to the yearly log
// "LOG_Historique_" + year + ".txt" of the update folder. The transfer runs on a worker thread
// (core/TravailFond.h); closing the window meanwhile cancels it (the file under way fails) and
// closes once it stopped.
// The window returns nothing to its caller.
#include "core/FenetreFixe.h"
#include "core/TravailFond.h"
#include "updater/Installation.h"
#include "updater/Telechargement.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class WebImport : public FenetreFixe {
    Q_OBJECT
public:
    WebImport(const QString& parametres, RegleSignature regle, Horloge horloge = {}, QWidget* parent = nullptr);

    // Adds a status line, also to the log when journal is set.
    void ActualiseEtat(const QString& message, bool journal);
    QString FichierJournal() const;
    bool enCours() const { return travail_.EnCours(); }

signals:
    void transfertTermine();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void Btn_Connecter_Click();
    void FinTransfert();

    EtatTelechargement etat_;
    RegleSignature regle_;
    Horloge horloge_;
    QPlainTextEdit* saisieEtat_;
    QLabel* etiq_;
    QPushButton* btnConnecter_;
    QPushButton* btnFermer_;
    bool fermetureDemandee_ = false;
    bool ferme_ = false;
    bool succes_ = false;
    // Last: the transfer stops before the values it reads go.
    TravailFond travail_;
};

// Reads "rw_ftp.dat", builds the parameter text and shows WebImport modally.
void LanceTelechargement(const DossiersMiseAJour& dossiers, const RegleSignature& regle, QWidget* parent = nullptr);
