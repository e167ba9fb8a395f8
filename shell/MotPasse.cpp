/*
 * Asks for a password and decides, at each change of the text, whether it may be accepted. The
 * constructor reads the request from TexteEchange and picks the mode: checking against an expected
 * password, or creating one for a pupil who has none. Typed and on-screen keys both end in Change,
 * which shows the OK button only when the text is good, so that button's visibility is the gate
 * for the mouse and for Enter alike. Valide then stores a new password if there is one and writes
 * the answer.
 */
#include "shell/MotPasse.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/Saisies.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "shell/GroupesEleves.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The constructor cuts this string into rows by position, so a change here must be matched in
// debutsRangees.
const QString MotPasse::kClavier = QStringLiteral("1234567890azertyuiopqsdfghjklmwxcvbn");

// For the password "abc" and the pupil "0312" this gives "[MOP]abc|[ID_ELV]0312". The constructor
// turns the "|" into CR LF before it reads the two keys.
QString DemandeMotPasse(const QString& motPasseProfesseur, const QString& identifiantEleve)
{
    return QStringLiteral("[MOP]") + motPasseProfesseur + QStringLiteral("|[ID_ELV]") + identifiantEleve;
}

namespace {

const QString kTitre = QStringLiteral("Accès par mot de passe");

// The buttons never take the focus, so a click on an on-screen key leaves the cursor in the
// password box. The tooltip doubles as the accessible name, which matters for a caption such as
// "←"; letter keys pass none and get their name from the caller.
QPushButton* Bouton(QWidget* parent, const QString& nom, const QString& legende, const QString& bulle)
{
    auto* bouton = new QPushButton(legende, parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    if (!bulle.isEmpty())
        bouton->setAccessibleName(bulle);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setAutoDefault(false);
    return bouton;
}

} // namespace

MotPasse::MotPasse(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("MotPasse"));

    for (int i = 0; i < 3; ++i) {
        etiq_[i] = new QLabel(this);
        etiq_[i]->setObjectName(QStringLiteral("etiq_%1").arg(i));
        etiq_[i]->setTextFormat(Qt::PlainText);
    }
    etiq_[1]->setText(QStringLiteral("Confirmez le mot de passe :"));
    etiq_[2]->setText(QStringLiteral("Si le mot de passe est en majuscules, n'utilisez pas le clavier ci-dessus"));
    etiq_[2]->setWordWrap(true);

    QFont police(QStringLiteral("Courier New"), 12);
    police.setBold(true);
    police.setStyleHint(QFont::TypeWriter);
    for (int i = 0; i < 2; ++i) {
        saisie_[i] = new QLineEdit(this);
        saisie_[i]->setObjectName(QStringLiteral("Saisie_MotPasse_%1").arg(i));
        saisie_[i]->setAccessibleName(i == 0 ? QStringLiteral("Mot de passe") : QStringLiteral("Confirmation"));
        saisie_[i]->setEchoMode(QLineEdit::Password);
        saisie_[i]->setMaxLength(15);
        saisie_[i]->setFont(police);
        LimiteAuxCaracteres1252(saisie_[i]);
        saisie_[i]->installEventFilter(this);
        // Any change of text runs Change, including those made by code with setText or clear.
        connect(saisie_[i], &QLineEdit::textChanged, this, [this, i] { Change(i); });
    }

    auto* clavier = new QGridLayout;
    clavier->setSpacing(4);
    // Where each row starts in kClavier, with the end as a fifth value: row 3 takes characters 30
    // to 35, "wxcvbn".
    const int debutsRangees[] = {0, 10, 20, 30, 36};
    for (int rangee = 0; rangee < 4; ++rangee) {
        for (int k = debutsRangees[rangee]; k < debutsRangees[rangee + 1]; ++k) {
            const QString caractere = kClavier.mid(k, 1);
            // Letters a to z are keys 0 to 25, digits 1 to 9 and 0 keys 26 to 35.
            const int index = caractere[0].isDigit() ? 26 + (caractere == QLatin1String("0") ? 9 : caractere.toInt() - 1)
                                                     : caractere[0].unicode() - 'a';
            auto* touche = Bouton(this, QStringLiteral("Btn_Lettre_%1").arg(index), caractere, QString());
            touche->setAccessibleName(caractere);
            touche->setFixedSize(36, 36);
            connect(touche, &QPushButton::clicked, this, [this, caractere] { Touche(caractere); });
            // The last row has six keys under rows of ten, so it is moved two columns to the right
            // to sit in the middle: "w" goes to column 2.
            clavier->addWidget(touche, rangee, k - debutsRangees[rangee] + (rangee == 3 ? 2 : 0));
        }
    }

    effacer_ = Bouton(this, QStringLiteral("Btn_Effacer"), QStringLiteral("←"), QStringLiteral("Effacer"));
    effacer_->setEnabled(false);
    connect(effacer_, &QPushButton::clicked, this, &MotPasse::Efface);
    modifier_ = Bouton(this, QStringLiteral("Btn_Modifier"), QStringLiteral("&Modifier"),
                       QStringLiteral("Modifier le mot de passe"));
    FixeTag(modifier_, QStringLiteral("B_Outils"));
    connect(modifier_, &QPushButton::clicked, this, &MotPasse::Modifie);
    ok_ = Bouton(this, QStringLiteral("Btn_Ok"), QStringLiteral("&OK"), QStringLiteral("Suite"));
    FixeTag(ok_, QStringLiteral("B_IndexDroit"));
    connect(ok_, &QPushButton::clicked, this, &MotPasse::Valide);
    // The row of Modifier and OK keeps their room while they are hidden, so that they appear
    // without squeezing the keyboard of a fixed-size window.
    for (QPushButton* bouton : {modifier_, ok_}) {
        QSizePolicy politique = bouton->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        bouton->setSizePolicy(politique);
    }

    auto* boites = new QGridLayout;
    boites->addWidget(etiq_[0], 0, 0);
    boites->addWidget(saisie_[0], 0, 1);
    boites->addWidget(effacer_, 0, 2);
    boites->addWidget(etiq_[1], 1, 0);
    boites->addWidget(saisie_[1], 1, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(etiq_[2], 1);
    boutons->addWidget(modifier_);
    boutons->addWidget(ok_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(boites);
    disposition->addLayout(clavier);
    disposition->addLayout(boutons);

    HabilleFeuille(this);
    // Set after the common look, which would otherwise leave the main window's caption.
    setWindowTitle(kTitre);

    // The request, read once, and the exchange text emptied: closing answers "".
    const QString demande = QString(TexteEchange).replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    TexteEchange.clear();
    professeur_ = LitCle(QStringLiteral("[MOP]"), demande);
    // "0312" is split into 3 and 12 to find the pupil's file. With no identifier fichierEleve_
    // stays empty, and the rest of the dialog takes that as a teacher log-in.
    const QString identifiant = LitCle(QStringLiteral("[ID_ELV]"), demande);
    if (!identifiant.isEmpty())
        fichierEleve_ = FichierEleve(identifiant.left(2).toInt(), identifiant.mid(2, 2).toInt());

    // Everything optional is hidden first, because PasseEnCreation, further down, shows the
    // confirmation row again.
    modifier_->hide();
    ok_->hide();
    etiq_[1]->hide();
    saisie_[1]->hide();
    attendu_ = fichierEleve_.isEmpty()
        ? professeur_
        : DecrypteTexte(LitCleFichier(QStringLiteral("[_MOP]"), fichierEleve_), CleMotsDePasse());
    if (professeur_.isEmpty())
        professeur_ = attendu_;
    // Creation starts only for a pupil whose file holds no password. Modifier, the other way into
    // it, also appears only with a pupil's file, so Valide has a file to write to whenever
    // creation_ is true.
    if (fichierEleve_.isEmpty())
        etiq_[0]->setText(QStringLiteral("Entrez le mot de passe professeur :"));
    else if (!attendu_.isEmpty())
        etiq_[0]->setText(QStringLiteral("Entrez votre mot de passe :"));
    else
        PasseEnCreation();
    saisie_[0]->setFocus();
    // Last, since the height depends on which rows are shown.
    AjusteTaille();
}

// The layout is brought up to date first; otherwise sizeHint could still answer for the rows as
// they were before some were shown or hidden.
void MotPasse::AjusteTaille()
{
    layout()->activate();
    setFixedSize(sizeHint());
}

void MotPasse::PasseEnCreation()
{
    creation_ = true;
    etiq_[0]->setText(QStringLiteral("Créez votre mot de passe (3 car. mini) :"));
    etiq_[1]->show();
    saisie_[1]->show();
}

// Starts again from a refusal at each change: OK is hidden and the teacher mark dropped, and both
// must be earned by the text as it now stands. Text that was good a moment ago therefore cannot be
// validated after an edit.
void MotPasse::Change(int boite)
{
    derniereBoite_ = boite;
    effacer_->setEnabled(!saisie_[boite]->text().isEmpty());
    professeurTape_ = false;
    ok_->hide();
    const QString texte = saisie_[0]->text();

    if (creation_) {
        const QString confirmation = saisie_[1]->text();
        // The two boxes are compared only once they have the same length, so the user is not
        // interrupted while confirming: with "abcd" in the first, "abx" says nothing and "abcx"
        // brings the message.
        if (texte.size() < 3 || texte.size() != confirmation.size())
            return;
        if (texte != confirmation) {
            AfficheMessage(QStringLiteral("La confirmation est différente du mot de passe !"),
                           IconeMessage::Exclamation, windowTitle());
            // Clearing the box calls Change again from within this call; that inner call returns
            // at once because the lengths now differ.
            saisie_[1]->clear();
            saisie_[1]->setFocus();
            return;
        }
        // Spaces alone would be stored as no password at all.
        if (texte.trimmed().isEmpty()) {
            AfficheMessage(QStringLiteral("Le mot de passe ne peut pas être fait que d'espaces !"),
                           IconeMessage::Exclamation, windowTitle());
            saisie_[1]->clear();
            saisie_[0]->clear();
            saisie_[0]->setFocus();
            return;
        }
        ok_->show();
        return;
    }

    const QString universel = MotPasseUniversel();
    // An empty box is never accepted, even when the password it would be compared with is empty
    // too.
    const bool professeur = !texte.isEmpty() && texte == professeur_;
    const bool accepte = !texte.isEmpty()
        && (texte == attendu_ || professeur || (!universel.isEmpty() && texte.toLower() == universel));
    // Modifier goes away as well, so it cannot be used once the teacher password has been altered.
    if (!accepte) {
        modifier_->hide();
        return;
    }
    ok_->show();
    if (professeur) {
        // Remembered for Valide, which answers "prof" on it. Modifier makes sense only in front of
        // a pupil's file, so a teacher log-in does not show it.
        professeurTape_ = true;
        if (!fichierEleve_.isEmpty())
            modifier_->show();
    }
}

// Adds the character at the end of the box, wherever the cursor was, and ignores the key once the
// 15 characters are reached. The box is the one last focused or changed, and setText leads to
// Change just as typing does.
void MotPasse::Touche(const QString& caractere)
{
    QLineEdit* boite = saisie_[derniereBoite_];
    if (boite->text().size() < boite->maxLength())
        boite->setText(boite->text() + caractere);
}

// Removes the last character, not the one before the cursor.
void MotPasse::Efface()
{
    QLineEdit* boite = saisie_[derniereBoite_];
    if (!boite->text().isEmpty())
        boite->setText(boite->text().chopped(1));
}

void MotPasse::Modifie()
{
    if (AfficheMessage(QStringLiteral("Souhaitez-vous changer le mot de passe de cet élève ?"), IconeMessage::Question,
                       windowTitle(), BoutonsMessage::OuiNon)
        != ReponseMessage::Oui)
        return;
    // Set before the box is cleared, because clearing runs Change, which must already follow the
    // creation rules. That call also drops the teacher mark, so once the new password is saved the
    // dialog answers "elv", not "prof".
    creation_ = true;
    modifier_->hide();
    ok_->hide();
    saisie_[0]->clear();
    saisie_[0]->setFocus();
    derniereBoite_ = 0;
    etiq_[1]->show();
    saisie_[1]->show();
    // The confirmation row makes the window taller.
    AjusteTaille();
}

// In check mode the file is not touched, as creation_ is tested first. In creation the whole file
// is loaded and saved back with the "[_MOP]" key replaced, encrypted with the same key the
// constructor uses to decrypt it.
void MotPasse::Valide()
{
    // A password that could not be stored is not taken: the dialog stays, and closing it answers
    // nothing.
    if (creation_
        && !SauveFichierTexte(fichierEleve_, EcritCle(QStringLiteral("[_MOP]"), ChargeFichierTexte(fichierEleve_),
                                                      CrypteTexte(saisie_[0]->text(), CleMotsDePasse())))) {
        AfficheMessage(QStringLiteral("Le mot de passe n'a pas pu être enregistré dans le fichier de l'élève."),
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    TexteEchange = professeurTape_ ? QStringLiteral("prof") : QStringLiteral("elv");
    accept();
}

bool MotPasse::eventFilter(QObject* objet, QEvent* evenement)
{
    // Keeps the on-screen keys aimed at the box the user last entered.
    if (evenement->type() == QEvent::FocusIn) {
        for (int i = 0; i < 2; ++i)
            if (objet == saisie_[i])
                derniereBoite_ = i;
    } else if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // Going through click() gives Enter the same path as the mouse, and a hidden OK means
            // the text is not accepted.
            if (ok_->isVisible())
                ok_->click();
            // Enter is swallowed even when OK is hidden, so that it does not reach the dialog's
            // own handling.
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
