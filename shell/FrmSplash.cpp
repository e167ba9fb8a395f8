/*
 * Builds a small fixed-size window with the product title, logo, program name, version and contact
 * lines, which then goes away by itself. The constructor creates the widgets and a single-shot
 * timer; showing the window starts the timer, and its timeout or a key press leads to close().
 * Closing also deletes the object, so it has to live on the heap, and pointers to it or to its
 * timer are dead from then on. Clicks on the logo come in through the event filter, which opens
 * the web page.
 */
#include "shell/FrmSplash.h"

#include "core/Curseurs.h"
#include "core/Publication.h"
#include "core/FenetrePrincipale.h"
#include "core/FicGestionFichiers.h"
#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

const char* const FrmSplash::kPageWeb = kPageWebEditeur;

namespace {

QLabel* Etiquette(QWidget* parent, const char* nom, int taille, bool gras, bool italique = false)
{
    auto* etiquette = new QLabel(parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    // Plain text shows markup characters literally and keeps the line breaks of the two bottom
    // labels, which rich text would fold into spaces.
    etiquette->setTextFormat(Qt::PlainText);
    QFont police(QStringLiteral("Arial"), taille);
    police.setBold(gras);
    police.setItalic(italique);
    etiquette->setFont(police);
    return etiquette;
}

} // namespace

FrmSplash::FrmSplash(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* support = new QFrame(this);
    support->setObjectName(QStringLiteral("Support_splash"));
    support->setFrameShape(QFrame::NoFrame);

    auto* lblProductName = Etiquette(support, "lblProductName", 12, true);
    lblProductName->setText(FenetrePrincipale() ? FenetrePrincipale()->windowTitle() : QString());

    imgLogo_ = new QLabel(support);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
    imgLogo_->setAlignment(Qt::AlignCenter);
    const QString logo = DossierRessources + QStringLiteral("LogoKorvelin.gif");
    // A missing picture leaves the label blank, but the filter below is installed all the same, so
    // its area still takes the click.
    if (FichierExiste(logo))
        imgLogo_->setPixmap(QPixmap(logo));
    imgLogo_->installEventFilter(this);

    auto* lblModule = Etiquette(support, "Lbl_Module", 12, true);
    // completeBaseName drops just the last suffix: a program file "outil.v2.exe" shows as
    // "outil.v2".
    lblModule->setText(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    auto* lblVersion = Etiquette(support, "lblVersion", 12, true);
    // The build's date stands for the program file's date.
    lblVersion->setText(QStringLiteral(" Version ") + QStringLiteral(LUMESTRA_VERSION) + QStringLiteral(" du ")
                        + QString::fromLatin1(LUMESTRA_BUILD_DATE).replace(QLatin1Char('/'), QLatin1Char('-')));
    for (QLabel* l : {lblModule, lblVersion}) {
        l->setAlignment(Qt::AlignRight);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(p);
    }

    auto* commentaire = Etiquette(support, "Etiq_Commentaire", 9, false);
    commentaire->setText(QStringLiteral("L'équipe Lumestra - contact@lumestra.example\r\nSite : ")
                         + QString::fromLatin1(kPageWeb));
    auto* legal = Etiquette(support, "Etiq_Legal", 9, false, true);
    legal->setAlignment(Qt::AlignRight);
    legal->setText(QStringLiteral("L'équipe Lumestra\r\nLogiciel éducatif pour l'école. Tous droits réservés."));

    auto* disposition = new QVBoxLayout(support);
    disposition->addWidget(lblProductName);
    disposition->addWidget(imgLogo_, 1);
    disposition->addWidget(lblModule);
    disposition->addWidget(lblVersion);
    disposition->addWidget(commentaire);
    disposition->addWidget(legal);
    auto* externe = new QVBoxLayout(this);
    externe->addWidget(support);
    // The layout's hint counts only above 420 by 300: a hint of 390 by 340 gives 420 by 340.
    setFixedSize(sizeHint().expandedTo(QSize(420, 300)));

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - A propos..."));

    timUnload_ = new QTimer(this);
    timUnload_->setObjectName(QStringLiteral("timUnload"));
    timUnload_->setSingleShot(true);
    timUnload_->setInterval(2000);
    connect(timUnload_, &QTimer::timeout, this, &QDialog::close);
}

void FrmSplash::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // The delay runs from display, not from construction, so a caller can still change the
    // interval through timUnload() before showing the window.
    timUnload_->start();
}

void FrmSplash::keyPressEvent(QKeyEvent* evenement)
{
    // QDialog's own handler is bypassed, so Escape and Enter close the window just as a letter
    // does.
    evenement->accept();
    close();
}

bool FrmSplash::eventFilter(QObject* objet, QEvent* evenement)
{
    // Returning true stops the release here; other events go on to the base class.
    if (objet == imgLogo_ && evenement->type() == QEvent::MouseButtonRelease) {
        LanceDocument(QString::fromLatin1(kPageWeb));
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}
