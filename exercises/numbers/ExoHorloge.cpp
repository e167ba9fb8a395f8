/*
 * Lets the pupil move one clock with step buttons until it agrees with a target time. LitEcran
 * stores the page's keys, AfficheEcranType then splits the two times, places both clocks and draws
 * them, and the start button opens the check or, on a trial page, goes straight on. heureReglee_
 * holds the time being set: each step changes it and redraws from it, and the check compares it
 * with heureCible_ as text. Holding a button chains two timers, Timer2 for the first wait and
 * Timer for the repeats, and both must be stopped whenever the buttons are disabled.
 */
#include "exercises/numbers/ExoHorloge.h"

#include "core/Couleurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/numbers/CadranHorloge.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The window's design, in twips.
constexpr double kGaucheLecture = 900;
constexpr double kGaucheReglage = 5760;
constexpr double kYAnalogique = 1890;
constexpr double kYDigital = 1980;
constexpr double kYBoutons = 6030;
constexpr double kCoteBouton = 375;
// Three pairs, minus at even indexes and plus at odd ones. Within a pair the lefts are 360 apart
// for buttons 375 wide, so the two overlap by 15 twips and look joined.
constexpr double kGaucheBoutons[6] = {6750, 7110, 7740, 8100, 8730, 9090};
constexpr int kAttenteRepetition = 300;  // ms before a held button repeats
constexpr int kRepetition = 100;         // ms between repeats

QFont Police(double points, bool gras = false, bool italique = false)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(points);
    police.setBold(gras);
    police.setItalic(italique);
    return police;
}

} // namespace

ExoHorloge::ExoHorloge(QWidget* parent) : ExoReglage(*TraitsDuType(QStringLiteral("ExoHorloge")), parent)
{
    Supp_Analogique = new CadranHorloge(this);
    Supp_Analogique->move(TwipsVersPixels(kGaucheReglage), TwipsVersPixels(kYAnalogique));
    Supp_Analogique->hide();

    Support_Digital = new QFrame(this);
    Support_Digital->setObjectName(QStringLiteral("Support_Digital"));
    Support_Digital->setFrameShape(QFrame::NoFrame);
    PlaceTwips(Support_Digital, kGaucheLecture, kYDigital, 3885, 3705);
    Support_Digital->hide();
    Etiq_Digital = EtiquetteNommee(Support_Digital, QStringLiteral("Etiq_Digital"));
    Etiq_Digital->setAlignment(Qt::AlignCenter);
    Etiq_Digital->setFont(Police(48));
    Etiq_Digital->setAutoFillBackground(true);
    PlaceTwips(Etiq_Digital, 0, 1350, 3795, 1095);
    Etiq_Digital->show();

    const char* const titres[3] = {"h", "min", "sec"};
    for (int i = 0; i < 6; ++i) {
        // i / 2 gives the unit and i % 2 the sign: button 3 is "min +", button 4 is "sec -".
        auto* bouton = new QPushButton(i % 2 == 0 ? QStringLiteral("-") : QStringLiteral("+"), this);
        bouton->setObjectName(QStringLiteral("Btn_Ajuste"));
        bouton->setAccessibleName(QString::fromUtf8(titres[i / 2]) + (i % 2 == 0 ? QStringLiteral(" -") : QStringLiteral(" +")));
        bouton->setFont(Police(15.75));
        // In a dialog an auto-default button answers the Enter key; with this off, Enter does not
        // move the clock by accident.
        bouton->setAutoDefault(false);
        PlaceTwips(bouton, kGaucheBoutons[i], kYBoutons, kCoteBouton, kCoteBouton);
        bouton->hide();
        // A short click steps once, through clicked, because released stops Timer2 before its 300
        // ms are up. A button held for 650 ms steps at about 400, 500 and 600 ms, then once more
        // on clicked, four steps in all. Released with the pointer off the button, it sends no
        // clicked and that last step is not made.
        connect(bouton, &QPushButton::pressed, this, [this, i] { Btn_Ajuste_MouseDown(i); });
        connect(bouton, &QPushButton::released, this, [this] { Btn_Ajuste_MouseUp(); });
        connect(bouton, &QPushButton::clicked, this, [this, i] { Btn_Ajuste_Click(i); });
        Btn_Ajuste[static_cast<size_t>(i)] = bouton;
    }
    for (int i = 0; i < 5; ++i)
        etiq[static_cast<size_t>(i)] = EtiquetteNommee(this, QStringLiteral("etiq"));
    for (int i = 0; i < 3; ++i) {
        QLabel* titre = etiq[static_cast<size_t>(i)];
        titre->setText(QString::fromUtf8(titres[i]));
        titre->setFont(Police(14.25));
        titre->setAlignment(Qt::AlignCenter);
        // Each title is centred over its pair with 30 twips to spare on both sides: the first pair
        // runs from 6750 to 7485, its title from 6720 to 7515.
        PlaceTwips(titre, kGaucheBoutons[2 * i] - 30, 5700, 795, 330);
    }
    etiq[3]->setText(QStringLiteral("Cliquez pour changer l'heure ou laissez le bouton enfoncé."));
    etiq[3]->setFont(Police(9.75, false, true));
    etiq[3]->setWordWrap(true);
    // Two lines of its italic, whole at every screen scale.
    PlaceTwips(etiq[3], 6120, 6420, 2985, 480);
    etiq[4]->setText(QStringLiteral("Lisez l'heure ici"));
    etiq[4]->setFont(Police(14.25, true));
    PlaceTwips(etiq[4], 1440, 1200, 2805, 315);

    Image_Paysage = EtiquetteNommee(this, QStringLiteral("Image_Paysage"));
    Image_Paysage->setScaledContents(true);
    PlaceTwips(Image_Paysage, 6210, 960, 3000, 765);
    // The 24 landscapes are drawn once here, so a step of the clock just swaps a ready pixmap,
    // even while a button repeats.
    for (int h = 0; h < 24; ++h)
        paysages_[static_cast<size_t>(h)] = QPixmap::fromImage(PaysageHeure(h));

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::VLine);
    Line2->setStyleSheet(QStringLiteral("color: rgb(128, 128, 255);"));
    PlaceTwips(Line2, 5295, 990, 30, 6570 - 990);
    Line2->hide();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(kAttenteRepetition);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(kRepetition);
    connect(Timer, &QTimer::timeout, this, [this] { Timer_Timer(); });
}

void ExoHorloge::Icones_ActivesType(bool actif)
{
    Btn_Recommencer->setEnabled(actif && Page().estExercice() && !essai_);
    // The pointer is tested because the window may have no such button. A trial page turns it off;
    // otherwise its state is left alone.
    if (actif && essai_ && Btn_Passer)
        Btn_Passer->setEnabled(false);
}

void ExoHorloge::EcranInitialiserType()
{
    // Comes first because it stops both timers: a repeat still running could otherwise move and
    // redraw the clock during processEvents below.
    ActiveDéfilement(false);
    etiqConsigne->clear();
    for (QPushButton* bouton : Btn_Ajuste)
        bouton->hide();
    for (QLabel* e : etiq)
        e->hide();
    Supp_Analogique->hide();
    Support_Digital->hide();
    Line2->hide();
    Image_Paysage->hide();
    Etiq_Commentaire->clear();
    QApplication::processEvents();
}

void ExoHorloge::LitEcran(const ClesPage& cles)
{
    exercice_ = cles.Texte("Texte.Exercice");
    digital_ = cles.Booleen("Flag.Digital");
    secondes_ = cles.Booleen("Flag.AvecSecondes");
    pm_ = cles.Booleen("Flag.PM");
    sansLecture_ = cles.Booleen("Flag.SansLecture");
    essai_ = cles.Booleen("Flag.ModeEssai");
}

void ExoHorloge::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    Compte().ATrouverPage = 1;
    AjouteItems(1);

    const QImage cadran = Page().image.existe() ? ChargeImage(Page().image.chemin) : QImage();
    // A page without an image and an image that fails to load both give a null QImage, and both
    // get the plain face.
    Supp_Analogique->FixeCadran(cadran.isNull() ? CadranSimple() : cadran.convertToFormat(QImage::Format_RGB32));
    // The centre is taken from the face just set, and the hands are drawn around it, so this call
    // stays between FixeCadran and the first AjusteAnalogique.
    InitialiseAngles();

    if (essai_) {
        heureInitiale_ = heureCible_ = QStringLiteral("00:00:00");
    } else {
        // The two times take eight characters each with a bar at index 8: "10:15:00|12:30:00"
        // gives "10:15:00" as the start and, from index 9, "12:30:00" as the target.
        heureInitiale_ = exercice_.left(8);
        heureCible_ = exercice_.mid(9);
        etiq[4]->setVisible(!sansLecture_);
    }
    etiq[3]->show();
    heureReglee_ = heureInitiale_;

    const double xAnalogique = digital_ ? kGaucheLecture : kGaucheReglage;
    // Only the horizontal place depends on the page, so each clock keeps the height given in the
    // constructor.
    Supp_Analogique->move(TwipsVersPixels(xAnalogique), Supp_Analogique->y());
    Support_Digital->move(TwipsVersPixels(digital_ ? kGaucheReglage : kGaucheLecture), Support_Digital->y());
    if (digital_) {
        Supp_Analogique->setVisible(!sansLecture_);
        Support_Digital->show();
        AjusteDigitale(heureReglee_, kCouleursReglage.chiffres);
        // The clock to read is drawn with the target even when sansLecture_ hides it.
        AjusteAnalogique(heureCible_, kCouleursReglage);
    } else {
        Support_Digital->setVisible(!sansLecture_);
        Supp_Analogique->show();
        AjusteAnalogique(heureReglee_, kCouleursReglage);
        AjusteDigitale(heureCible_, kCouleursReglage.chiffres);
    }

    // Buttons 0 to 3 serve the hours and minutes; 4 and 5 appear when the page uses seconds.
    for (size_t i = 0; i < Btn_Ajuste.size(); ++i)
        Btn_Ajuste[i]->setVisible(i < 4 || secondes_);
    etiq[0]->show();
    etiq[1]->show();
    etiq[2]->setVisible(secondes_);
    ActiveDéfilement(true);
    Line2->show();
    MontreConsigne();
}

void ExoHorloge::Btn_Commencer_ClickType()
{
    if (essai_)
        MontreSuite();
    else
        Btn_Vérifier->show();
}

void ExoHorloge::InitialiseAngles()
{
    centre_ = QPointF(Supp_Analogique->Cadran().width() / 2, Supp_Analogique->Cadran().height() / 2);
}

void ExoHorloge::AjusteAnalogique(const QString& heure, const CouleursHorloge& couleurs)
{
    Supp_Analogique->FixeAiguilles(AiguillesHorloge(heure, centre_, secondes_, couleurs));
    // A reader hears the time the hands show, and hears it change as they move.
    Supp_Analogique->setAccessibleName(QStringLiteral("Horloge : ") + HeureLue(heure, secondes_, pm_));
    // The landscape follows the time on the analogue clock, which is the set time when that clock
    // is being set and the target when it is the one to read.
    if (pm_) {
        const int h = LitHeure(heure).heures;
        // The remainder is taken twice because it is negative for a negative hour in C++: -1 gives
        // -1, then 23, and 24 gives 0. The index thus stays within the 24 pictures.
        Image_Paysage->setPixmap(paysages_[static_cast<size_t>(((h % 24) + 24) % 24)]);
        Image_Paysage->show();
    }
}

void ExoHorloge::AjusteDigitale(const QString& heure, int couleur)
{
    QPalette p = Etiq_Digital->palette();
    // The black shows because the label was told in the constructor to fill its own background.
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, CouleurPalette(couleur));
    Etiq_Digital->setPalette(p);
    Etiq_Digital->setText(TexteDigital(heure, secondes_));
}

// Redraws just the clock being set, so the one to read keeps the target through steps, restart and
// answer.
void ExoHorloge::MontreReglage(const QString& heure, const CouleursHorloge& couleurs)
{
    if (digital_)
        AjusteDigitale(heure, couleurs.chiffres);
    else
        AjusteAnalogique(heure, couleurs);
}

void ExoHorloge::ActiveDéfilement(bool actif)
{
    for (QPushButton* bouton : Btn_Ajuste)
        bouton->setEnabled(actif);
    // Ends a repeat in progress at once, without waiting for the held button to be released.
    if (!actif) {
        Timer2->stop();
        Timer->stop();
    }
}

void ExoHorloge::Btn_Ajuste_MouseDown(int index)
{
    // The press records the step without moving the clock; the move comes from the repeat or from
    // clicked.
    PasReglage = PasBouton(index);
    Timer2->start();
}

void ExoHorloge::Timer2_Timer()
{
    Timer->start();
    // Timer2 is not single-shot. Left running, it would restart Timer every 300 ms and upset the
    // rhythm of the repeats.
    Timer2->stop();
}

void ExoHorloge::Timer_Timer()
{
    Ajuste();
}

void ExoHorloge::Btn_Ajuste_MouseUp()
{
    // Either timer may be the one running, depending on whether the release comes before or after
    // the first 300 ms.
    Timer2->stop();
    Timer->stop();
}

void ExoHorloge::Btn_Ajuste_Click(int index)
{
    PasReglage = PasBouton(index);
    Ajuste();
}

void ExoHorloge::Ajuste()
{
    if (PageFermee())
        return;
    // The leading :: reaches the free function, which the member of the same name hides. The
    // result replaces the set time before anything is drawn.
    heureReglee_ = ::Ajuste(heureReglee_, PasReglage, pm_);
    if (essai_) {
        // On a trial page both clocks follow the same time; elsewhere the one to read must not
        // move.
        AjusteAnalogique(heureReglee_, kCouleursReglage);
        AjusteDigitale(heureReglee_, kCouleursReglage.chiffres);
    } else {
        MontreReglage(heureReglee_, kCouleursReglage);
    }
}

void ExoHorloge::Recommence()
{
    heureReglee_ = heureInitiale_;
    MontreReglage(heureReglee_, kCouleursReglage);
}

void ExoHorloge::MasqueEcran()
{
    EcranInitialiserType();
}
