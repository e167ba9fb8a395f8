/*
 * Draws the report of an exercise from the RTF text left in TexteEchange, adds a picture for its
 * mark, and can write it to a file for printing. The constructor does most of the work: it needs
 * TexteEchange filled beforehand, keeps the body in corps_, fits the drawing box to it and scrolls
 * to its end. Imprime later puts that body between the same head and a closing brace, so the file
 * is not bound by the height limit of the drawing.
 */
#include "shell/Journal.h"

#include "core/ApresAffichage.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The report's box, in twips, and the tallest drawing it keeps, in pixels.
constexpr int kLargeurTexte = 9600;
constexpr int kHauteurTexte = 6000;
constexpr int kHauteurMaxiTexte = 8000;
} // namespace

// Leaves its outer brace open: whoever adds a body must also add the closing one. The body starts
// in Arial at 9 points, since RTF counts sizes in half-points, and can use colour 1 for red and
// colour 2 for green.
const QString EnteteRTFJournal = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs18");

// Halves the mark and rounds halves up to choose a picture from 0 to 5: 7 gives 3.5 + 0.5, so 4;
// 10 gives 5.5, so 5. Without the label, or with a mark outside 0 to 10, it returns -1 and leaves
// noteSur10 untouched. noteSur10 may be null.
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
    // An early return added below would leave the wait cursor on, since its restore stands at the
    // constructor's end.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The report scrolls in its box: a long run's report shows to its end.
    defilement_ = new QScrollArea(this);
    defilement_->setObjectName(QStringLiteral("Defilement_Texte"));
    defilement_->setAccessibleName(QStringLiteral("Bilan de l'exercice"));
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Created without a parent: setWidget below hands it to the scroll area, which then owns and
    // deletes it.
    saisieTexte_ = new BoiteImage;
    saisieTexte_->setObjectName(QStringLiteral("Saisie_Texte"));
    saisieTexte_->setFixedSize(TwipsVersPixels(kLargeurTexte), TwipsVersPixels(kHauteurTexte));
    defilement_->setWidget(saisieTexte_);
    // The scroll bar's width is added so that the bar, once it appears, does not cover the right
    // edge of the report.
    defilement_->setFixedSize(TwipsVersPixels(kLargeurTexte) + defilement_->verticalScrollBar()->sizeHint().width(),
                              TwipsVersPixels(kHauteurTexte));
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
        // Hiding first and running the pending events takes the window off the screen before the
        // dialog ends; user input is left out so that a second click cannot come in meanwhile.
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
    disposition->addWidget(defilement_);
    disposition->addLayout(bas);

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Bilan de l'exercice"));
    saisieTexte_->FixeCouleurFond(palette().color(QPalette::Window));

    // Line breaks are held as CarSautValeur inside the key's value and become real ones again
    // here.
    corps_ = LitCle(QStringLiteral("[TEXTE_RTF]"), TexteEchange).replace(CarSautValeur, QStringLiteral("\r\n"));
    if (ValeurNumerique(LitCle(QStringLiteral("[ASPECT_FENETRE]"), TexteEchange)) == 2)
        setWindowState(Qt::WindowMaximized);
    const QString acclamation = SonAleatoire(DossierRessources, QStringLiteral("bilan"));
    if (!corps_.isEmpty()) {
        // A space ends the head's last command, which would otherwise swallow the body's first
        // word when the report is drawn (RTF readers take it as text already).
        // The whole body is drawn; the box grows to it, and past the tallest box it keeps the end.
        const QString rtf = EnteteRTFJournal + QLatin1Char(' ') + corps_ + QLatin1Char('}');
        const qreal hauteur = DessineRTF(*saisieTexte_, rtf, kCorpsEntier);
        if (hauteur > saisieTexte_->height()) {
            // The first pass also measured the height. If 9000 pixels are needed, the box stops at
            // 8000 and the second pass is shifted by -1000, losing the top; if 650 are needed, the
            // box becomes 650 and nothing is cut.
            const int boite = static_cast<int>(std::min(std::ceil(hauteur), double(kHauteurMaxiTexte)));
            saisieTexte_->setFixedHeight(boite);
            DessineRTF(*saisieTexte_, rtf, kCorpsEntier, boite - hauteur);
        }
        int note = -1;
        const int chiffre = ChiffreImageScore(corps_, &note);
        if (chiffre >= 0) {
            imageScore_->setPixmap(QPixmap::fromImage(
                ChargeImage(DossierRessources + QStringLiteral("bilan%1.gif").arg(chiffre))));
            // The sound is kept for full marks: 9 gets the same picture 5 as 10, but in silence.
            if (note == 10)
                JoueWav(acclamation, 1);
        }
    }
    setFixedSize(sizeHint());
    AfficheFin();
    // Scrolls once more after display, because the bar's maximum can change when the layout takes
    // effect.
    ApresAffichage(this, [this] { AfficheFin(); });
    QApplication::restoreOverrideCursor();
}

void Journal::AfficheFin()
{
    defilement_->verticalScrollBar()->setValue(defilement_->verticalScrollBar()->maximum());
}

void Journal::Imprime()
{
    // The name is fixed, so each printing replaces the report saved before it.
    const QString chemin = DossierDocuments + QStringLiteral("Bilan.rtf");
    // An older report of that name must never open in place of this one.
    if (!SauveFichierTexte(chemin, EnteteRTFJournal + corps_ + QStringLiteral("}\r\n"))) {
        AfficheMessage(QStringLiteral("Le bilan n'a pas pu être enregistré dans le dossier des documents :\r\n") + chemin,
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    LanceDocument(chemin);
}
