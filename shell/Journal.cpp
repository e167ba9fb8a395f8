#include "shell/Journal.h"

#include "core/BoiteImage.h"
#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/RtfRestreint.h"
#include "core/Script.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "platform/Codec1252.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <cmath>

const QString EnteteRTFJournal = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs18");

int ChiffreImageScore(const QString& corps, int* noteSur10)
{
    const qsizetype position = corps.indexOf(QLatin1String("Score sur 10 :"));
    if (position < 0)
        return -1;
    // The mark stands 22 characters after the start of its label, as the report's tail writes it.
    const double n = ValeurNumerique(corps.mid(position + 22, 2));
    if (n < 0 || n > 10)
        return -1;
    if (noteSur10)
        *noteSur10 = static_cast<int>(n);
    return static_cast<int>(std::floor(n / 2 + 0.5));
}

Journal::Journal(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Journal"));
    QApplication::setOverrideCursor(Qt::WaitCursor);

    saisieTexte_ = new BoiteImage(this);
    saisieTexte_->setObjectName(QStringLiteral("Saisie_Texte"));
    saisieTexte_->setFixedSize(TwipsVersPixels(9600), TwipsVersPixels(6000));
    imageScore_ = new QLabel(this);
    imageScore_->setObjectName(QStringLiteral("image_score"));
    imageScore_->setFixedSize(TwipsVersPixels(480), TwipsVersPixels(480));
    imageScore_->setScaledContents(true);

    auto* imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    imprimer->setObjectName(QStringLiteral("Btn_Imprimer"));
    imprimer->setToolTip(QStringLiteral("Affiche la totalité du bilan dans le WordPad d'où il peut être imprimé."));
    FixeTag(imprimer, QStringLiteral("BtnT_Imprimer"));
    imprimer->setAutoDefault(false);
    connect(imprimer, &QPushButton::clicked, this, &Journal::Imprime);
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("Btn_Fermer"));
    FixeTag(fermer, QStringLiteral("BtnT_Fermer"));
    fermer->setDefault(true);
    connect(fermer, &QPushButton::clicked, this, [this] {
        hide();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        reject();
    });

    auto* bas = new QHBoxLayout;
    bas->addWidget(imprimer);
    bas->addStretch();
    bas->addWidget(imageScore_);
    bas->addStretch();
    bas->addWidget(fermer);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(saisieTexte_);
    disposition->addLayout(bas);

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Bilan de l'exercice"));
    saisieTexte_->FixeCouleurFond(palette().color(QPalette::Window));

    corps_ = LitCle(QStringLiteral("[TEXTE_RTF]"), TexteEchange).replace(CarSautValeur, QStringLiteral("\r\n"));
    if (ValeurNumerique(LitCle(QStringLiteral("[ASPECT_FENETRE]"), TexteEchange)) == 2)
        setWindowState(Qt::WindowMaximized);
    const QString acclamation = SonAleatoire(DossierRessources, QStringLiteral("bilan"));
    if (!corps_.isEmpty()) {
        // A space ends the head's last command, which would otherwise swallow the body's first
        // word when the report is drawn (RTF readers take it as text already).
        DessineRTF(*saisieTexte_, EnteteRTFJournal + QLatin1Char(' ') + corps_ + QLatin1Char('}'));
        int note = -1;
        const int chiffre = ChiffreImageScore(corps_, &note);
        if (chiffre >= 0) {
            imageScore_->setPixmap(QPixmap::fromImage(
                ChargeImage(DossierRessources + QStringLiteral("bilan%1.gif").arg(chiffre))));
            if (note == 10)
                JoueWav(acclamation, 1);
        }
    }
    setFixedSize(sizeHint());
    QApplication::restoreOverrideCursor();
}

void Journal::Imprime()
{
    const QString chemin = DossierDocuments + QStringLiteral("Bilan.rtf");
    // An older report of that name must never open in place of this one.
    if (!SauveFichierTexte(chemin, EnteteRTFJournal + corps_ + QStringLiteral("}\r\n"))) {
        AfficheMessage(QStringLiteral("Le bilan n'a pas pu être enregistré dans le dossier des documents :\r\n") + chemin,
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    LanceDocument(chemin);
}
