#pragma once
// The password dialog: a pupil or the teacher logs in, a pupil without a password creates one,
// the teacher resets a pupil's password. An on-screen keyboard lets young pupils type.
//
// Request (TexteEchange): DemandeMotPasse. Answer (TexteEchange once closed): "prof" when the
// teacher password was typed, "elv" when the text was accepted otherwise, "" when the dialog
// was closed without its OK button.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "[MOP]" and the teacher password, then "|[ID_ELV]" and the pupil's four digits (nothing for a
// teacher log-in).
QString DemandeMotPasse(const QString& motPasseProfesseur, const QString& identifiantEleve);

class MotPasse : public QDialog {
    Q_OBJECT
public:
    explicit MotPasse(QWidget* parent = nullptr);

    // The keys of the on-screen keyboard, in AZERTY order: digits, then the three letter rows.
    static const QString kClavier;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Change(int boite);
    void Touche(const QString& caractere);
    void Efface();
    void PasseEnCreation();
    void Modifie();
    void Valide();
    void AjusteTaille();

    QLineEdit* saisie_[2] = {};
    QLabel* etiq_[3] = {};
    QPushButton* effacer_ = nullptr;
    QPushButton* modifier_ = nullptr;
    QPushButton* ok_ = nullptr;
    int derniereBoite_ = 0;       // the box the on-screen keys type into
    bool creation_ = false;       // a password is being created
    bool professeurTape_ = false; // the teacher password was typed and not changed since
    QString attendu_;             // the password expected in check mode
    QString professeur_;          // the teacher password of the dialog
    QString fichierEleve_;        // "" for a teacher log-in
};
