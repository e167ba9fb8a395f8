/*
 * Runs the window shared by the exercise types: it opens a package, walks through its pages, and
 * leaves the content and judging of each page to hooks of the type. Charge prepares the run and,
 * after the choice of a level if there is one, enters Btn_Suite_Click, a state machine on etat_
 * that reads a page, shows it through AfficheEcran or closes with a report. Keys reach the window
 * through an application filter before its controls. ferme_ stops late events once closing has
 * begun, and TexteEchange carries requests and answers between windows, so it is read or copied
 * before the next one opens.
 */
#include "exercises/frame/ExoCommun.h"

#include "core/Aide.h"
#include "core/ApresAffichage.h"
#include "core/BilanExercice.h"
#include "core/BoiteImage.h"
#include "core/Clavier.h"
#include "core/Curseurs.h"
#include "core/DansEcran.h"
#include "core/Dialogue.h"
#include "core/DocumentIMG.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/ModuleMultimedia.h"
#include "core/PagesExercice.h"
#include "core/RtfRestreint.h"
#include "core/Script.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/frame/Dessin.h"
#include "exercises/frame/PaquetExercice.h"

#include <QApplication>
#include <functional>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>

namespace {

// Runs an action when the watched control is clicked, leaving eventFilter to the types.
class FiltreClic : public QObject {
public:
    // The parent is both the owner and the watched control: the filter dies with it and answers to
    // no other object.
    FiltreClic(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Any mouse button counts, and the release is consumed, so the control itself does not
        // receive it.
        if (objet == parent() && evenement->type() == QEvent::MouseButtonRelease) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// The window's design, in twips.
constexpr double kLargeurInterieure = 10485;
constexpr double kHauteurInterieure = 7470;
constexpr double kHautBarre = 120;
constexpr double kLargeurOutil = 420;
constexpr double kHauteurOutil = 435;
// The tools stand edge to edge, each 420 wide: 120, 540, 960, 1380 on the left, 9060 and 9480 on
// the right. A change of the width moves them all.
constexpr double kGaucheConsigneOrale = 120;
constexpr double kGaucheAide = 540;
constexpr double kGaucheZoom = 960;
constexpr double kGaucheRecommencer = 1380;
constexpr double kGauchePasser = 9060;
constexpr double kGaucheAbandonner = 9480;
// The shifted bar still fits: 9480 + 480 + 420 is 10380, inside the width of 10485.
constexpr double kDecalageBarre = 480;
constexpr double kYLigneConsigne = 720;
constexpr double kYLine1 = 6900;
constexpr double kXLignes = 240;
// From 240 the lines end at 10245, which leaves the same 240 on the right.
constexpr double kLongueurLignes = 10005;
constexpr double kHautBoutons = 6990;
constexpr double kLargeurBouton = 1995;
// Centred: (10485 - 1995) / 2 is 4245.
constexpr double kGaucheCommencer = 4245;
constexpr double kLargeurPageCourante = 480;
constexpr double kLargeurNbPages = 720;
constexpr double kHautPages = 7035;
constexpr double kHauteurPages = 285;
constexpr double kGaucheSuite = 7230;
constexpr double kLargeurNiveau = 4515;

// The four tables share one index, that of the level button, so their order must stay the same: 1
// is the letter M, " (Niveau Normal)", "Moyen" and "Btn_Moyen".
const char* const kNiveaux = "FMD";
const char* const kSuffixesNiveau[] = {" (Niveau Facile)", " (Niveau Normal)", " (Niveau Difficile)"};
const char* const kMotsNiveau[] = {"Facile", "Moyen", "Difficile"};
const char* const kTagsNiveau[] = {"Btn_Facile", "Btn_Moyen", "Btn_Difficile"};

QPushButton* Outil(QWidget* parent, const QString& nom, const QString& tag, double gauche, const QString& bulle)
{
    QPushButton* bouton = BoutonTag(parent, nom, tag, bulle);
    PlaceTwips(bouton, gauche, kHautBarre, kLargeurOutil, kHauteurOutil);
    // A tool starts disabled; Icones_Actives opens it when a page is ready.
    bouton->setEnabled(false);
    return bouton;
}

QLabel* Etiquette(QWidget* parent, const QString& nom, const QString& texte)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(nom);
    etiquette->setTextFormat(Qt::PlainText);
    return etiquette;
}

QFrame* Trait(QWidget* parent, const QString& nom, double y)
{
    return TraitNomme(parent, nom, kXLignes, y, kLongueurLignes);
}

void ChangeImage(QPushButton* bouton, const QString& fichier)
{
    DonneImageBouton(bouton, ChargeImage(DossierRessources + fichier));
}

void Active(QWidget* controle, bool actif)
{
    // Optional tools may be null, and callers rely on this test instead of repeating it.
    if (controle)
        controle->setEnabled(actif);
}

} // namespace

// Sees every key of the application first and hands those of the window to it, so that the
// window's key rules run before its controls and the types keep eventFilter for themselves.
class FiltreTouches : public QObject {
public:
    explicit FiltreTouches(ExoCommun* fenetre) : QObject(fenetre), fenetre_(fenetre) {}
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        // Other events pass untouched. Returning true keeps the key from the control it was meant
        // for.
        return evenement->type() == QEvent::KeyPress && fenetre_->FiltreTouche(cible, evenement);
    }

private:
    ExoCommun* fenetre_;
};

ExoCommun::ExoCommun(const TraitsType& traits, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      traits_(traits)
{
    setObjectName(QString::fromUtf8(traits_.nom));
    FixeTailleInterieure(this, kLargeurInterieure, kHauteurInterieure);

    const double decalage = traits_.barreDecalee ? kDecalageBarre : 0;
    Btn_ConsigneOrale = Outil(this, QStringLiteral("Btn_ConsigneOrale"), QStringLiteral("Btn_Cassette"),
                              kGaucheConsigneOrale, QStringLiteral(" Ecouter la consigne "));
    Btn_Aide = Outil(this, QStringLiteral("Btn_Aide"), QStringLiteral("Btn_Aide"), kGaucheAide, QString());
    Btn_Aide->setAccessibleName(QStringLiteral("Aide"));
    // The zoom, restart and give-up tools exist only when the traits ask for them, so code that
    // uses them has to allow for null.
    if (traits_.boutonZoom) {
        Btn_ZoomImage = Outil(this, QStringLiteral("Btn_ZoomImage"), QStringLiteral("Btn_ZoomPlus"), kGaucheZoom, QString());
        Btn_ZoomImage->setAccessibleName(QStringLiteral("Agrandir l'image"));
    }
    if (traits_.recommencer != Recommencer::Aucun) {
        Btn_Recommencer = traits_.boutonMelanger
            ? Outil(this, QStringLiteral("Btn_Mélanger"), QStringLiteral("Btn_Defaire"), kGaucheRecommencer,
                    QStringLiteral(" Recommencer cette page"))
            : Outil(this, QStringLiteral("Btn_Recommencer"), QStringLiteral("Btn_Defaire"), kGaucheRecommencer,
                    QStringLiteral("Recommencer cet écran"));
    }
    if (traits_.abandon != EntreeAbandon::Aucune)
        Btn_Passer = Outil(this, QStringLiteral("Btn_Passer"), QStringLiteral("Btn_Passer"), kGauchePasser + decalage,
                           QStringLiteral(" Langue au chat "));
    Btn_Abandonner = Outil(this, QStringLiteral("Btn_Abandonner"), QStringLiteral("Btn_Fermer"),
                           kGaucheAbandonner + decalage, QStringLiteral(" Abandonner "));

    LigneConsigne = Trait(this, QStringLiteral("LigneConsigne"), kYLigneConsigne);
    Line1 = Trait(this, QStringLiteral("Line1"), kYLine1);
    AfficheRTF = new BoiteImage(this);
    AfficheRTF->setObjectName(QStringLiteral("AfficheRTF"));
    // Runs from 780 to 6840, which leaves 60 twips to the line above and to the line below.
    PlaceTwips(AfficheRTF, kXLignes, kYLigneConsigne + 60, kLongueurLignes, kYLine1 - kYLigneConsigne - 120);
    AfficheRTF->hide();

    Btn_Commencer = BoutonTag(this, QStringLiteral("Btn_Commencer"), QStringLiteral("BtnT_Commencer"));
    Btn_Commencer->setText(QStringLiteral("Commencer"));
    PlaceTwips(Btn_Commencer, kGaucheCommencer, kHautBoutons, kLargeurBouton, kHauteurOutil);
    Btn_Commencer->hide();
    Btn_Vérifier = BoutonTag(this, QStringLiteral("Btn_Vérifier"), QStringLiteral("BtnT_Verifier"));
    Btn_Vérifier->setText(QStringLiteral("Vérifier"));
    // Takes the same place as Btn_Commencer, so one must be hidden before the other is shown;
    // Btn_Commencer_Click hides its button before it calls the type.
    PlaceTwips(Btn_Vérifier, kGaucheCommencer, kHautBoutons, kLargeurBouton, kHauteurOutil);
    Btn_Vérifier->hide();
    Btn_Suite = BoutonTag(this, QStringLiteral("Btn_Suite"), QStringLiteral("BtnT_Suite"));
    Btn_Suite->setText(QStringLiteral("Suite"));
    PlaceTwips(Btn_Suite, kGaucheSuite, kHautBoutons, kLargeurBouton, kHauteurOutil);
    Btn_Suite->hide();

    Etiq_PageCourante = Etiquette(this, QStringLiteral("Etiq_PageCourante"), QStringLiteral("-"));
    Etiq_PageCourante->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(Etiq_PageCourante, kXLignes, kHautPages, kLargeurPageCourante, kHauteurPages);
    Etiq_NbPages = Etiquette(this, QStringLiteral("Etiq_NbPages"), QStringLiteral("/-"));
    PlaceTwips(Etiq_NbPages, kXLignes + kLargeurPageCourante, kHautPages, kLargeurNbPages, kHauteurPages);
    Image_Bilan = Etiquette(this, QStringLiteral("Image_Bilan"), QString());
    PlaceTwips(Image_Bilan, 9315, 6975, 465, 465);
    Image_Evaluation = Etiquette(this, QStringLiteral("Image_Evaluation"), QString());
    PlaceTwips(Image_Evaluation, 9780, 6975, 465, 465);

    if (traits_.choixNiveau) {
        Support_Niveau = new QFrame(this);
        Support_Niveau->setObjectName(QStringLiteral("Support_Niveau"));
        // Shown over the page until the level is chosen.
        DeclareCalque(Support_Niveau);
        Support_Niveau->setFrameShape(QFrame::Box);
        PlaceTwips(Support_Niveau, 0, 0, kLargeurNiveau, traits_.hauteurSupportNiveau);
        QLabel* titre = Etiquette(Support_Niveau, QStringLiteral("Etiq_Niveau"), QStringLiteral("Choix du niveau"));
        QFont police(QStringLiteral("Arial"));
        police.setPointSize(12);
        police.setBold(true);
        titre->setFont(police);
        titre->setAlignment(Qt::AlignCenter);
        PlaceTwips(titre, 0, 180, kLargeurNiveau, 360);
        for (int i = 0; i < 3; ++i) {
            Btn_Niveau[i] = BoutonTag(Support_Niveau, QStringLiteral("Btn_Niveau"), QString::fromLatin1(kTagsNiveau[i]));
            Btn_Niveau[i]->setText(QString::fromLatin1(kMotsNiveau[i]));
            Btn_Niveau[i]->setAccessibleName(QString::fromLatin1(kMotsNiveau[i]));
            // The lefts are 180, 1620 and 3060; the last button ends at 4335, 180 short of the
            // panel's 4515.
            PlaceTwips(Btn_Niveau[i], 180 + 1440 * i, 660, 1275, 975);
            connect(Btn_Niveau[i], &QPushButton::clicked, this, [this, i] { Btn_Niveau_Click(i); });
        }
        Support_Niveau->hide();
    }

    connect(Btn_Suite, &QPushButton::clicked, this, [this] { Btn_Suite_Click(); });
    connect(Btn_Vérifier, &QPushButton::clicked, this, [this] {
        // A check that judges item by item with its sounds is a paced sequence.
        {
            // The sequence covers the check alone: the block ends it before the answer is
            // remembered and the focus moved.
            const SequenceRythmee sequence(this, [this] { FermeParEchap(); });
            Btn_Vérifier_Click();
        }
        // What the next Enter checks is what the pupil changes from here on.
        RetiensReponse();
        // A check clicked with the mouse leaves the focus on "Vérifier" (or nowhere, when the
        // control that had it was shut during the check): while the page stays open, it goes
        // back to the page, where Enter does not judge the unchanged page again.
        if (!ferme_ && (!focusWidget() || focusWidget() == Btn_Vérifier) && Btn_Vérifier->isVisibleTo(this))
            DonneFocusPage();
    });
    connect(Btn_Commencer, &QPushButton::clicked, this, [this] { Btn_Commencer_Click(); });
    connect(Btn_Abandonner, &QPushButton::clicked, this, [this] { Btn_Abandonner_Click(); });
    connect(Btn_ConsigneOrale, &QPushButton::clicked, this, [this] { Btn_ConsigneOrale_Click(); });
    if (Btn_Passer)
        connect(Btn_Passer, &QPushButton::clicked, this, [this] { Btn_Passer_Click(); });
    if (Btn_Recommencer)
        connect(Btn_Recommencer, &QPushButton::clicked, this, [this] { Btn_Recommencer_Click(); });
    connect(Btn_Aide, &QPushButton::clicked, this, [this] { Btn_Aide_Click(); });
    if (Btn_ZoomImage)
        connect(Btn_ZoomImage, &QPushButton::clicked, this, [this] { Btn_ZoomImage_Click(); });

    // The page picture and its frame: right of the page, under the instruction line.
    cadre_image = QRect(static_cast<int>(kLargeurInterieure) - traits_.largeurCadreImage - 300,
                        static_cast<int>(kYLigneConsigne) + 120, traits_.largeurCadreImage, traits_.hauteurCadreImage);
    Apercu = new QLabel(this);
    Apercu->setObjectName(QStringLiteral("aperçu"));
    // The label does the scaling, so AfficheImage can hand it the picture at full size.
    Apercu->setScaledContents(true);
    Apercu->hide();
    Apercu->installEventFilter(new FiltreClic(Apercu, [this] { ClicApercu(); }));

    // The window sees every key before its controls, and Enter is its own (see ENTER in the
    // header): the keyboard rule of every window leaves it the key.
    filtreTouches_ = new FiltreTouches(this);
    qApp->installEventFilter(filtreTouches_);
    DonneEntreePropre(this);
}

ExoCommun::~ExoCommun()
{
    // Gone before the window's own parts, so that no event reaches a window half destroyed.
    delete filtreTouches_;
}

// Prepares the window, then either shows the first page or leaves the level panel open; in that
// case Btn_Niveau_Click goes on from there. When the package cannot be used it stops before run_
// is filled.
void ExoCommun::Charge()
{
    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QString::fromUtf8(traits_.suffixe));
    // Read out first, because messages, help and zoom write their own requests into TexteEchange.
    cheminPaquet_ = PaquetDemande(TexteEchange);
    cheminPages_ = DossierTampon + QStringLiteral("Lu_Exercice.xml");
    cheminMeta_ = DossierTampon + QStringLiteral("Meta.xml");

    // The type's preparation and what every type prepares.
    if (traits_.blancInterdit && palette().color(QPalette::Window) == QColor(255, 255, 255)) {
        // Pure white gives way to a shade one step darker, so the background differs in value from
        // 255, 255, 255 while looking the same.
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(254, 254, 254));
        setPalette(p);
    }
    // Comes after the palette change, so that the text area takes the final background colour.
    AfficheRTF->FixeCouleurFond(palette().color(QPalette::Window));
    AfficheRTF->setGeometry(LigneConsigne->x(), AfficheRTF->y(), LigneConsigne->width(), AfficheRTF->height());
    PrépareFormulaire();
    // The first press of the state machine must find it ready to take a page.
    FixeEtatSuite(EtatSuite::Suite);
    for (const QString& prefixe : traits_.PrefixesSons())
        sons_.insert(prefixe, SonAleatoire(DossierRessources, prefixe));

    // A package that cannot be used is explained to the pupil, then the window closes.
    if (!OuvrePaquet(this, cheminPaquet_, [this] { FermeParEchap(); }))
        return;

    parametres_ = LitParametres(cheminPages_);
    run_.NiveauExercice.clear();
    run_.TexteBilan = BilanInitial(cheminMeta_);
    // The report's heading is built from TexteBilan, so that one must be filled first.
    run_.RapportExercice = traits_.sansEnteteRapport ? QString() : EnteteRapport(run_.TexteBilan);
    Etiq_PageCourante->setText(traits_.etiquettesPagesVides ? QString() : QStringLiteral("0"));
    Etiq_NbPages->setText(traits_.etiquettesPagesVides ? QString() : QStringLiteral("/0"));
    // Taken before the level is chosen, so the time spent choosing falls after the start.
    run_.DebutExercice = HeureExercice();
    QCoreApplication::processEvents();
    // Override cursors form a stack and each call removes one, hence the loop.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();

    // Without a choice the level is M, the same letter the middle button gives.
    if (!traits_.choixNiveau || !parametres_.differenciation) {
        run_.NiveauExercice = QStringLiteral("M");
        ListeEtPremierePage();
        return;
    }
    // The pupil chooses the level first.
    if (traits_.reinitAvantNiveau)
        EcranInitialiser();
    // The size is that of the surface the controls stand on, which may differ from the window's
    // when it scrolls.
    const QSize fenetre = SurfaceFenetre(this)->size();
    Support_Niveau->move((fenetre.width() - Support_Niveau->width()) / 2,
                         (fenetre.height() - Support_Niveau->height()) / 2);
    if (traits_.niveauAuPremierPlan)
        Support_Niveau->raise();
    Support_Niveau->show();
    Btn_Niveau[0]->setFocus(Qt::OtherFocusReason);
}

// Turns the button's index into the level: 2 gives the letter D and adds " (Niveau Difficile)" to
// the title. An index outside 0 to 2 would read past the tables, so it is refused.
void ExoCommun::Btn_Niveau_Click(int index)
{
    if (!Support_Niveau || index < 0 || index > 2 || ferme_)
        return;
    run_.NiveauExercice = QString(QLatin1Char(kNiveaux[index]));
    setWindowTitle(windowTitle() + QString::fromLatin1(kSuffixesNiveau[index]));
    Support_Niveau->hide();
    ListeEtPremierePage();
}

void ExoCommun::ListeEtPremierePage()
{
    // The list depends on the level, which is why it is built here and not in Charge.
    run_.FixeListe(OrdreEcrans(cheminPages_, run_.NiveauExercice, parametres_.ordreAleatoire));
    Etiq_NbPages->setText(QStringLiteral("/") + QString::number(run_.NombrePages));
    // The first page goes through the same path as the later ones, with etat_ still at Suite.
    Btn_Suite_Click();
}

void ExoCommun::Btn_Suite_Click()
{
    // A press while the previous one is still at work (pending events run during a page) is
    // dropped, and nothing runs once the window has closed.
    if (suiteEnCours_ || ferme_)
        return;
    suiteEnCours_ = true;
    // Lowers the flag on each way out of the switch; left raised, it would make the button dead.
    const auto fin = qScopeGuard([this] { suiteEnCours_ = false; });

    // The trait decides when the old page is cleared: Avant does it here for every state, the
    // other orders do it once the next page is taken, and DansChaqueEtat also does it before the
    // window closes.
    if (traits_.reinitialisation == OrdreReinitialisation::Avant)
        EcranInitialiser();
    Btn_Suite->hide();
    switch (etat_) {
    case EtatSuite::Suite:
        // The words of the previous page are closed before run_ moves on to another page.
        if (traits_.serieMots)
            run_.CloreSerie();
        run_.PrendPage();
        if (traits_.reinitialisation != OrdreReinitialisation::Avant)
            EcranInitialiser();
        // The reader counts from 0, so screen 1 is read at index 0. The label below shows
        // PageAffichee, which is kept apart from the screen's place in the package.
        LitPage(run_.NumeroEcran - 1);
        Etiq_PageCourante->setText(QString::number(run_.PageAffichee));
        // Saved before CommencePageComptee touches them, so that AnnulePageRefusee can put the
        // count and the report's length back.
        pagesAvantPage_ = run_.PagesComptees;
        rapportAvantPage_ = run_.RapportExercice.size();
        if (page_.estComptee())
            run_.CommencePageComptee(traits_.entete, page_.consigne, Fn_SujetPage());
        // Decides what the next press does before the page is shown. With a word series the run's
        // answer is taken as it is; otherwise the last page leads to Terminer and the state stays
        // as it was on the others.
        if (traits_.serieMots && page_.estExercice())
            FixeEtatSuite(run_.PrendMot());
        else if (run_.DernierePage())
            FixeEtatSuite(EtatSuite::Terminer);
        AfficheEcran();
        break;
    case EtatSuite::Serie:
        // The next word of the same page: nothing is read again from the package, only shown anew.
        FixeEtatSuite(run_.PrendMot());
        AfficheEcran();
        break;
    case EtatSuite::Terminer:
        if (traits_.serieMots)
            run_.CloreSerie();
        if (traits_.reinitialisation == OrdreReinitialisation::DansChaqueEtat)
            EcranInitialiser();
        // The report is left in TexteEchange for the caller. A run without a counted page leaves
        // an empty string.
        TexteEchange = run_.PagesComptees > 0 ? run_.EcritBilan(HeureExercice()) : QString();
        done(QDialog::Accepted);
        break;
    case EtatSuite::Quitter:
        if (traits_.reinitialisation == OrdreReinitialisation::DansChaqueEtat)
            EcranInitialiser();
        // Quitting leaves no report behind.
        TexteEchange.clear();
        done(QDialog::Rejected);
        break;
    }
}

void ExoCommun::LitPage(int index)
{
    const ClesPage cles = ClesPage::Lit(cheminPages_, index, run_.NiveauExercice);
    // page_ is filled first, so LitEcran can rely on the common part when it reads the type's own
    // keys.
    page_ = LitPageCommune(cles, traits_);
    LitEcran(cles);
}

// Clears what the page showed and its working state, but not page_: Btn_Recommencer_Click depends
// on this to show the same page again without reading it.
void ExoCommun::EcranInitialiser()
{
    MciFerme(AliasCanalSon);
    AfficheRTF->Efface();
    AfficheRTF->hide();
    Apercu->clear();
    Apercu->hide();
    // Without this the next page would inherit the zoom mark, and Icones_Actives would open the
    // zoom for a page without a picture.
    FixeTag(Apercu, QString());
    Btn_Vérifier->hide();
    Btn_Commencer->hide();
    Icones_Actives(false);
    // These must go back to their start together, or the next page would keep earlier counts,
    // ignore Enter or not be counted at its end.
    compte_ = {};
    pageFermee_ = false;
    finDePageFaite_ = false;
    EcranInitialiserType();
}

bool ExoCommun::ConsigneOraleDisponible() const
{
    // The page's silence holds back its instruction but not the sound of the item.
    return (page_.consigneSonore.fichier.nomme && !page_.silence) || SonItem().fichier.nomme;
}

// Closing disables the frame's tools; opening weighs each one against the page, its parameters and
// the traits. The type comes last, so it can change what was set here.
void ExoCommun::Icones_Actives(bool actif)
{
    // With ParAffichage the sound button is left alone here and set at the end of AfficheEcran.
    const bool oral = traits_.consigneOrale != ConsigneOrale::ParAffichage;
    if (!actif) {
        for (QWidget* bouton : {Btn_Abandonner, Btn_Passer, Btn_Aide, Btn_ZoomImage, Btn_Recommencer})
            Active(bouton, false);
        if (oral)
            Btn_ConsigneOrale->setEnabled(false);
    } else {
        Btn_Abandonner->setEnabled(true);
        Btn_Aide->setEnabled(page_.aideRTF.nomme || page_.aideSonore.fichier.nomme);
        // The page picture zooms while it carries its mark.
        const bool zoom = TagDe(Apercu) == QLatin1String("agrandir");
        Active(Btn_ZoomImage, zoom);
        if (Btn_ZoomImage && zoom && traits_.zoomParApercu) {
            Apercu->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
            Apercu->setToolTip(QStringLiteral("Cliquez pour agrandir le document image"));
        } else {
            // Takes away the pointing cursor and the hint that an earlier page with a zoom may
            // have left.
            Apercu->unsetCursor();
            Apercu->setToolTip(QString());
        }
        if (oral)
            Btn_ConsigneOrale->setEnabled(ConsigneOraleDisponible());
        // On a document page give-up and restart are not touched, so they stay disabled as
        // EcranInitialiser left them.
        if (page_.estExercice()) {
            Active(Btn_Passer, parametres_.passerEcran);
            if (traits_.recommencer == Recommencer::CadreToujours)
                Active(Btn_Recommencer, true);
            else if (traits_.recommencer == Recommencer::CadreSiMontrer)
                Active(Btn_Recommencer, page_.montrer);
        }
    }
    // Called for both directions, after the frame's own settings.
    Icones_ActivesType(actif);
}

// Shows the page already held in page_. A document page is ready at once; an exercise page is
// built by the type, may be refused, and then waits for Btn_Commencer or starts directly. Tab
// order, focus and sounds follow once the controls are in place.
void ExoCommun::AfficheEcran()
{
    // The page's work decides where the focus goes (DonneFocusPage), not where Qt moved it when
    // the button just pressed hid.
    setFocus(Qt::OtherFocusReason);
    {
        const CurseurAttente attente;
        if (!page_.estExercice()) {
            if (page_.explication.existe()) {
                AfficheRTF->show();
                DessineRTF(*AfficheRTF, ChargeRTF(page_.explication.chemin));
            }
            AfficheEcranType();
            Btn_Suite->show();
            Btn_Abandonner->setEnabled(true);
            Icones_Actives(true);
        } else {
            // The type may record a refusal while it builds the page, so an old one is cleared
            // before and the result is tested after.
            refus_.reset();
            // The item count goes back to this value if the page is refused.
            itemsAvantPage_ = run_.NbItems;
            // A page worked on its picture is refused, before anything of it is made, when that
            // picture cannot be shown.
            if (traits_.imageRequise && (!page_.image.existe() || ChargeImage(page_.image.chemin).isNull()))
                RefusePage(RefusPage::ImageIllisible);
            else
                AfficheEcranType();
            if (refus_) {
                AnnulePageRefusee();
                return;
            }
            const bool comptee = page_.estComptee();
            const QImage logo = ChargeImage(DossierRessources
                                            + (comptee ? QStringLiteral("LogoBilanActive.gif")
                                                       : QStringLiteral("LogoBilanDesactive.gif")));
            Image_Bilan->setPixmap(QPixmap::fromImage(logo));
            Image_Bilan->setToolTip(comptee ? QStringLiteral("Cette page est comptabilisée dans le bilan.")
                                            : QStringLiteral("Cette page ne compte pas dans le bilan."));
            Image_Evaluation->clear();
            // A page shown first waits for the pupil's press; the others take the same path at
            // once, so the type's start hook runs in both cases.
            if (page_.montrer)
                Btn_Commencer->show();
            else
                Btn_Commencer_Click();
        }
        AjusteConsigne();
        // Needs the controls the type has just made and placed, and comes before the focus is
        // given.
        OrdonneTabulation(this);
        DonneFocusPage();
        JoueSonsDePage();
    }
    if (page_.estExercice())
        ApresSonsPage();
    // Taken last, once the type has finished preparing the page, so that what it filled in is not
    // mistaken for the pupil's answer.
    RetiensReponse();
    if (traits_.consigneOrale != ConsigneOrale::ParIcones)
        Btn_ConsigneOrale->setEnabled(ConsigneOraleDisponible());
}

// Looks for the instruction label by name, whatever its case, among the window's direct children,
// and passes over an empty one.
void ExoCommun::AjusteConsigne()
{
    const int ligne = LigneConsigne->geometry().top();
    for (QLabel* consigne : findChildren<QLabel*>()) {
        if (consigne->objectName().compare(QLatin1String("EtiqConsigne"), Qt::CaseInsensitive) != 0
            || consigne->parentWidget() != this || consigne->text().isEmpty())
            continue;
        // Above its line, never under it.
        QRect r = consigne->geometry();
        // Only a label that crosses the line is cut: with the line at 48, one from 30 to 55 ends
        // at 47, and one that starts below the line stays as it is.
        if (r.top() < ligne && r.bottom() >= ligne) {
            r.setBottom(ligne - 1);
            consigne->setGeometry(r);
        }
        AjusteTexteAuCadre(consigne);
    }
}

bool ExoCommun::SurPage(const QWidget* controle) const
{
    // The page lies under the instruction line; the toolbar above it is not where work starts.
    // When the window scrolls, its controls stand on its surface (its scroll bars do not).
    const QWidget* surface = SurfaceFenetre(this);
    // The window and its scroll bars fail the ancestor test, and a hidden control is no place to
    // start either.
    return controle != this && surface->isAncestorOf(controle) && controle->isVisibleTo(this)
        && controle->mapTo(surface, QPoint(0, 0)).y() > LigneConsigne->geometry().bottom();
}

void ExoCommun::DonneFocusPage()
{
    // A page shown first starts with Btn_Commencer. Otherwise the work starts on the page's first
    // control the pupil works with, never on Btn_Vérifier, which Enter would press on a page
    // not yet worked.
    if (Btn_Commencer->isVisibleTo(this) && Btn_Commencer->isEnabled()) {
        Btn_Commencer->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Used both to judge the control that has the focus and to search for another, so the two
    // agree on what counts as work.
    const auto retenu = [this](const QWidget* w) { return w != Btn_Vérifier && SurPage(w); };
    QWidget* actuel = focusWidget();
    if (actuel && ControleDeTravail(actuel) && retenu(actuel))
        return;  // the type gave it already
    // When the page offers no such control, the focus stays where it is.
    if (QWidget* premier = PremierControleDeTravail(this, retenu))
        premier->setFocus(Qt::OtherFocusReason);
}

// Keeps the state of the answer that Entree compares with. After a check, Enter does nothing until
// the pupil changes something, and a single change is enough to allow the next check.
void ExoCommun::RetiensReponse()
{
    if (!ferme_)
        reponseVue_ = EtatReponse();
}

// Btn_Vérifier and Btn_Recommencer are not in the list, so Enter on them follows the page's rules
// in Entree instead of pressing them.
bool ExoCommun::BoutonDuCadre(const QWidget* controle) const
{
    const QWidget* const boutons[] = {Btn_Commencer, Btn_Suite,     Btn_Abandonner, Btn_Passer,    Btn_Aide,
                                      Btn_ConsigneOrale, Btn_ZoomImage, Btn_Niveau[0], Btn_Niveau[1], Btn_Niveau[2]};
    // The null test comes first: absent tools are null in the table, and a null control would
    // match one of them.
    return controle && std::find(std::begin(boutons), std::end(boutons), controle) != std::end(boutons);
}

// True consumes the key, false lets the control have it. The order matters: the frame's buttons
// are pressed before the test for a closed page, since Btn_Suite must still answer Enter there.
bool ExoCommun::Entree(QWidget* cible, QKeyEvent* touche)
{
    // A box of several lines takes its line break with Shift.
    if (touche->modifiers() & Qt::ShiftModifier) {
        const auto* lignes = qobject_cast<const QPlainTextEdit*>(cible);
        const auto* texte = qobject_cast<const QTextEdit*>(cible);
        if ((lignes && !lignes->isReadOnly()) || (texte && !texte->isReadOnly()))
            return false;
    }
    if (BoutonDuCadre(cible)) {
        AppuieBouton(cible);
        return true;
    }
    // Nothing to judge on a document page or once the page has ended, so the key is swallowed.
    if (!page_.estExercice() || pageFermee_)
        return true;
    // In a field that passes Enter on, the key moves to the next one and checks only when there is
    // none left.
    if (EntreeAuSuivant(cible)) {
        if (QWidget* suivant = SuivantParEntree(cible)) {
            suivant->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // The check, only for an answer the pupil has changed since the page showed it.
    if (Btn_Vérifier->isVisibleTo(this) && Btn_Vérifier->isEnabled() && EtatReponse() != reponseVue_)
        Btn_Vérifier->click();
    // Consumed even when nothing was checked, so the control does not act on Enter by itself. A
    // check goes through click(), hence through the connected handler with its sequence and focus
    // rules.
    return true;
}

// Turns a page that could not be shown into an empty document page, so that the pupil can go on.
// The count and report return to what Btn_Suite_Click and AfficheEcran saved.
void ExoCommun::AnnulePageRefusee()
{
    // Removes what the type had already made before it refused.
    EcranInitialiser();
    run_.NbItems = itemsAvantPage_;
    // A word series ends with the word refused; the words judged before it keep their lines.
    const bool motsJuges = traits_.serieMots && run_.Serie.motsJuges > 0;
    if (traits_.serieMots) {
        // With the remaining words gone the series cannot go on, so a state still at Serie is
        // replaced by the one that follows the page.
        run_.Serie.mots.clear();
        run_.Serie.motCourant.clear();
        if (etat_ == EtatSuite::Serie)
            FixeEtatSuite(run_.DernierePage() ? EtatSuite::Terminer : EtatSuite::Suite);
    }
    // Once a word of the page has been judged, the page stays counted and the report keeps its
    // lines.
    if (page_.estComptee() && !motsJuges) {
        run_.PagesComptees = pagesAvantPage_;
        run_.RapportExercice.truncate(rapportAvantPage_);
    }
    // From here on the page is an empty document page: no check, no give-up, no restart.
    page_.typePage.clear();
    Btn_Suite->show();
    Btn_Abandonner->setEnabled(true);
    Icones_Actives(true);
    const MessageDialogue message{.titre = QStringLiteral("Exercice"),
                                  .texte = TexteRefus(*refus_),
                                  .boutonDroit = ImageRessource(QStringLiteral("BtnT_Fermer.gif"))};
    // The first page may be refused during Charge, before the window shows. The message then waits
    // for it, which is why the lambda holds a copy and not a reference.
    if (isVisible())
        MontreMessage(message);
    else
        ApresAffichage(this, [this, message] { MontreMessage(message); });
}

// An item's sound follows the instruction; without an item the instruction plays alone, and with
// neither the transition sound marks the new page. Files that are missing count as absent.
void ExoCommun::JoueSonsDePage()
{
    const SonPaquet item = SonItem();
    const SonPaquet& consigne = page_.consigneSonore;
    const bool avecConsigne = consigne.fichier.existe() && !page_.silence;
    if (item.fichier.existe()) {
        if (avecConsigne)
            Sons().JoueSonAttente(consigne.fichier.chemin, consigne.volumeGauche, consigne.volumeDroit);
        Sons().JoueSon(item.fichier.chemin, item.volumeGauche, item.volumeDroit);
    } else if (avecConsigne) {
        Sons().JoueSon(consigne.fichier.chemin, consigne.volumeGauche, consigne.volumeDroit);
    } else {
        JoueWav(Son(QStringLiteral("transi")), traits_.transiAttendu ? 0 : 1);
    }
}

// Runs from the button and straight from AfficheEcran, so it cannot assume that the button was
// visible or had the focus.
void ExoCommun::Btn_Commencer_Click()
{
    // Hiding a control that has the focus makes Qt pass it to another one; moving it to the window
    // first leaves the choice to DonneFocusPage.
    if (focusWidget() == Btn_Commencer)
        setFocus(Qt::OtherFocusReason);
    Btn_Commencer->hide();
    // Comes before the type's hook, so the type can still change the tools.
    Icones_Actives(true);
    Btn_Commencer_ClickType();
    DonneFocusPage();
    RetiensReponse();
}

void ExoCommun::Btn_Vérifier_Click()
{
    Vérifier(ModeVerification::Verifier);
}

// Records the result and opens the way on. It may be reached more than once for a page, but the
// result is recorded once, until EcranInitialiser lowers the flag.
void ExoCommun::FinDePage()
{
    if (page_.estComptee() && !finDePageFaite_) {
        if (traits_.serieMots)
            run_.FinDeMot(compte_);
        else
            run_.FinDePage(compte_);
        finDePageFaite_ = true;
    }
    // Set for uncounted pages too: it makes Enter stop checking and cancels a give-up whose
    // question is still open.
    pageFermee_ = true;
    MontreSuite();
}

void ExoCommun::MontreSuite()
{
    Btn_Suite->show();
    // With the focus here, Enter goes on to the next page, since this button is one that Entree
    // presses.
    Btn_Suite->setFocus();
}

// The state must change through here, so that the tag, the picture and the spoken name go with it.
void ExoCommun::FixeEtatSuite(EtatSuite etat)
{
    etat_ = etat;
    FixeTag(Btn_Suite, TagEtatSuite(etat));
    if (etat == EtatSuite::Terminer)
        ChangeImage(Btn_Suite, QStringLiteral("BtnT_Terminer.gif"));
    else if (etat == EtatSuite::Quitter)
        ChangeImage(Btn_Suite, QStringLiteral("BtnT_Quitter.gif"));
    // The button says what it does now, to those who hear it.
    Btn_Suite->setAccessibleName(etat == EtatSuite::Terminer ? QStringLiteral("Terminer")
                                 : etat == EtatSuite::Quitter ? QStringLiteral("Quitter")
                                                              : QStringLiteral("Suite"));
}

QString ExoCommun::MontreMessage(const MessageDialogue& message, const QRect& decouvert)
{
    // The request has to be in place before the dialogue is made; the answer comes back through
    // the same global.
    TexteEchange = DemandeDialogue(message);
    {
        Dialogue question(this);
        // decouvert is in pixels of the window's surface. It is mapped to the screen, and the
        // dialogue, measured with its frame, is moved so as to leave that zone in view.
        if (!decouvert.isEmpty() && screen()) {
            const QRect zone(SurfaceFenetre(this)->mapToGlobal(decouvert.topLeft()), decouvert.size());
            question.move(PlaceHorsZone(frameGeometry(), question.size().grownBy(CadreFenetre(&question)), zone,
                                        screen()->availableGeometry()));
        }
        question.exec();
    }
    // Closed from its title bar, the window leaves the request: no answer.
    const QString reponse = TexteEchange;
    return reponse == QLatin1String("gauche") || reponse == QLatin1String("droit") ? reponse : QString();
}

bool ExoCommun::Confirme(const QString& mot, const QString& texte)
{
    // Closing the question counts as a refusal, because only the left button gives "gauche".
    return MontreMessage(QuestionConfirmation(mot, texte)) == QLatin1String("gauche");
}

void ExoCommun::Btn_Passer_Click()
{
    if (!Confirme(QStringLiteral("Langue au chat"),
                  QStringLiteral("Donnez-vous votre langue") + CarSautValeur + QStringLiteral("au chat pour cet exercice ?")))
        return;
    // The page may have ended while the question was shown (a timer, an automatic check).
    if (pageFermee_)
        return;
    // The give-up shows the answers one by one with their sounds: a paced sequence.
    const SequenceRythmee sequence(this, [this] { FermeParEchap(); });
    // The trait picks the type's hook that ends the page: a final check of its own, or the
    // ordinary one told that the pupil gives up.
    if (traits_.abandon == EntreeAbandon::VerificationFinale)
        VerificationFinale();
    else
        Vérifier(ModeVerification::Passer);
    // The answers shown may stand elsewhere than the pupil's (boxes and words put in order).
    OrdonneTabulation(this);
    if (traits_.suiteApresAbandon)
        MontreSuite();
}

// Does not close the window: it empties the page and leaves Btn_Suite in the state Quitter, so the
// window closes with the next press.
void ExoCommun::Btn_Abandonner_Click()
{
    if (!Confirme(QStringLiteral("Abandon"), QStringLiteral("Vous voulez abandonner cet exercice ?")))
        return;
    Icones_Actives(false);
    Btn_Abandonner->setEnabled(false);
    Btn_Vérifier->hide();
    Btn_Commencer->hide();
    AfficheRTF->hide();
    FermePage();
    MasqueEcran();
    FixeEtatSuite(EtatSuite::Quitter);
    MontreSuite();
}

void ExoCommun::Btn_ConsigneOrale_Click()
{
    // Copied once, so the test and the playing work on the same sound.
    const SonPaquet item = SonItem();
    const SonPaquet& consigne = page_.consigneSonore;
    if (item.fichier.existe()) {
        if (consigne.fichier.existe())
            Sons().JoueSonAttente(consigne.fichier.chemin, consigne.volumeGauche, consigne.volumeDroit);
        if (item.fichier.existe())
            Sons().JoueSon(item.fichier.chemin, item.volumeGauche, item.volumeDroit);
    } else {
        Sons().JoueSon(consigne.fichier.chemin, consigne.volumeGauche, consigne.volumeDroit);
    }
}

// Shows the page again from page_, without a new call to CommencePageComptee, so a restarted page
// is not begun twice in the report.
void ExoCommun::Btn_Recommencer_Click()
{
    switch (traits_.recommencer) {
    case Recommencer::Aucun:
        break;
    case Recommencer::CadreSiMontrer:
    case Recommencer::CadreToujours:
        EcranInitialiser();
        // The report notes the restart only for a counted page that was shown before its start.
        if (page_.estComptee() && page_.montrer)
            run_.RapportExercice += LigneRecommencee();
        AfficheEcran();
        break;
    case Recommencer::SansLigne:
        EcranInitialiser();
        AfficheEcran();
        break;
    case Recommencer::ParLeType:
        // The type restarts in place, so the frame only has to remember the new starting state for
        // Enter.
        Recommence();
        RetiensReponse();
        break;
    }
}

void ExoCommun::done(int resultat)
{
    // Raised before the base class closes the window, so that events arriving during the closing
    // find it set. Esc, the title bar and the state machine all come through done.
    ferme_ = true;
    QDialog::done(resultat);
}

void ExoCommun::MontreEtape(QWidget* w)
{
    // repaint() paints at once, where update() would wait for the event loop; outside a paced
    // sequence that wait is fine and nothing is done. Null stands for the whole window.
    if (SequenceRythmee::Rythmee())
        (w ? w : this)->repaint();
}

void ExoCommun::FermeParEchap()
{
    // Asked during the load: the window closes once it shows, and nothing runs meanwhile.
    if (!isVisible()) {
        // Only the first request is queued. The queued call finds the window visible and goes past
        // this block, although ferme_ is already set.
        if (!ferme_)
            ApresAffichage(this, [this] { FermeParEchap(); });
        ferme_ = true;
        return;
    }
    ferme_ = true;
    if (traits_.echapMasqueAvant)
        hide();
    // Lets the hiding and other waiting events through before the end; ferme_ is set by then, so
    // the handlers that test it do nothing.
    QCoreApplication::processEvents();
    done(QDialog::Rejected);
}

void ExoCommun::keyPressEvent(QKeyEvent* evenement)
{
    // Esc and Enter are the frame's (or the type's): the dialog's own handling never runs.
    switch (evenement->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QDialog would close on Esc and press a default button on Enter; ignoring the key avoids
        // both.
        evenement->ignore();
        return;
    default:
        QDialog::keyPressEvent(evenement);
    }
}

// True stops the key here. Enter is handled for every type, while Esc and the arrows are left to a
// type whose traits claim the keyboard.
bool ExoCommun::FiltreTouche(QObject* cible, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress || ferme_)
        return false;
    auto* controle = qobject_cast<QWidget*>(cible);
    // The filter sits on the application, so keys of a message or help window pass here too and
    // are left to them.
    if (!controle || controle->window() != this)
        return false;
    // Only the first delivery of a key: the focused control, or the window when none has the
    // focus; a key passed on to a parent is not handled twice.
    QWidget* destinataire = focusWidget() ? focusWidget() : this;
    if (controle != destinataire)
        return false;
    auto* touche = static_cast<QKeyEvent*>(evenement);
    // Tried before the frame's own rules, so a key it takes goes no further.
    if (ToucheClavier(touche))
        return true;
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
        return Entree(controle, touche);
    return !traits_.clavierPropre && ToucheCadre(controle, touche);
}

bool ExoCommun::ToucheCadre(QWidget* cible, QKeyEvent* touche)
{
    switch (touche->key()) {
    case Qt::Key_Escape:
        FermeParEchap();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool vertical = touche->key() == Qt::Key_Up || touche->key() == Qt::Key_Down;
        // With HautBas the left and right arrows stay with the control and do not move the focus.
        if (traits_.fleches == Fleches::Aucune || (traits_.fleches == Fleches::HautBas && !vertical))
            return false;
        // A control that turns with the up and down arrows keeps them.
        if (vertical && FlechesPropres(cible))
            return false;
        const bool suivant = touche->key() == Qt::Key_Down || touche->key() == Qt::Key_Right;
        // The focus moves once the control has had the key too.
        QTimer::singleShot(0, this, [this, suivant] {
            if (!ferme_)
                focusNextPrevChild(suivant);
        });
        // False although a move is queued, because the control must still receive the arrow.
        return false;
    }
    default:
        return false;
    }
}

void ExoCommun::Btn_Aide_Click()
{
    if (page_.aideRTF.existe()) {
        // The request is written before the help window is made, as for the other windows opened
        // through TexteEchange.
        TexteEchange = DemandeAide(page_.aideRTF.chemin);
        aide fenetre(this);
        fenetre.exec();
    }
    // Runs whether or not the page has a help text.
    VisualisationRapide();
    if (page_.aideSonore.fichier.existe())
        Sons().JoueSon(page_.aideSonore.fichier.chemin, page_.aideSonore.volumeGauche, page_.aideSonore.volumeDroit);
    // One click counts once, whether it showed a text, played a sound or both.
    if (page_.estComptee())
        ++run_.NbAides;
}

void ExoCommun::Btn_ZoomImage_Click()
{
    // Also guards the click on the picture, which comes here through ClicApercu.
    if (!page_.image.existe())
        return;
    TexteEchange = DemandeDocumentIMG(page_.image.chemin);
    DocumentIMG fenetre(this);
    fenetre.exec();
}

// Shows the page picture inside cadre_image. A missing or unreadable file leaves the label empty
// and its mark unchanged.
void ExoCommun::AfficheImage(const QString& chemin)
{
    const QImage image = FichierExiste(chemin) ? ChargeImage(chemin) : QImage();
    if (image.isNull()) {
        Apercu->clear();
        return;
    }
    const CurseurAttente attente;
    const ImageAjustee place = AjusteImage(image.size(), cadre_image, traits_.ajustementImage);
    Apercu->setGeometry(RectangleTwips(place.rectangle.left(), place.rectangle.top(), place.rectangle.width(),
                                       place.rectangle.height()));
    // Stored at full size; the label's rectangle alone carries the reduction.
    Apercu->setPixmap(QPixmap::fromImage(image));
    Apercu->show();
    // Icones_Actives reads this mark, so the picture has to be shown before the tools are opened.
    if (traits_.ajustementImage != AjustementImage::ReduitSeulement)
        FixeTag(Apercu, place.agrandir ? QStringLiteral("agrandir") : QString());
}

// The zone runs from 1440 to 4215, between the page numbers and the middle button, and is centred
// on 7177.5: a height of 285 gives a top of 7035, level with the page numbers.
void ExoCommun::PlaceCommentaireStatut(QLabel* etiquette, double hauteur)
{
    constexpr double gauche = kXLignes + kLargeurPageCourante + kLargeurNbPages;
    constexpr double droite = kGaucheCommencer - 30;
    constexpr double milieu = kHautPages + kHauteurPages / 2.0;
    PlaceTwips(etiquette, gauche, milieu - hauteur / 2, droite - gauche, hauteur);
}

// Fits a picture into a frame the caller chooses. It neither shows the label nor sets the zoom
// mark, and returns false after emptying the label when there is no picture.
bool ExoCommun::AjusteImageCadre(QLabel* apercu, const QString& chemin, const QRect& cadre)
{
    const QImage image = FichierExiste(chemin) ? ChargeImage(chemin) : QImage();
    if (image.isNull()) {
        apercu->clear();
        return false;
    }
    const QRect place = AjusteImage(image.size(), cadre, AjustementImage::Standard).rectangle;
    apercu->setScaledContents(true);
    apercu->setGeometry(RectangleTwips(place.left(), place.top(), place.width(), place.height()));
    apercu->setPixmap(QPixmap::fromImage(image));
    return true;
}

// The three versions place a picture at its own size, centred on a reference width, and differ in
// the control that holds it. This one leaves the label's visibility without a picture to the
// caller's choice.
void ExoCommun::AfficheImageDessin(QLabel* dessin, const QString& chemin, int largeurReference, int limiteBasse,
                                   ImageAbsente absente)
{
    const QImage image = FichierExiste(chemin) ? ChargeImage(chemin) : QImage();
    if (image.isNull()) {
        dessin->clear();
        MontreSansImage(dessin, absente);
        return;
    }
    dessin->setPixmap(QPixmap::fromImage(image));
    PlaceImageDessin(dessin, image.size(), largeurReference, limiteBasse);
}

void ExoCommun::AfficheImageDessin(BoiteImage* dessin, const QString& chemin, int largeurReference, int limiteBasse)
{
    const QImage image = FichierExiste(chemin) ? ChargeImage(chemin) : QImage();
    if (image.isNull()) {
        dessin->resize(1, 1);
        dessin->Efface();
        dessin->hide();
        return;
    }
    PlaceImageDessin(dessin, image.size(), largeurReference, limiteBasse);
    // Dessin() gives access to the box's own picture, which is replaced once the box has its new
    // size.
    dessin->Dessin() = image.convertToFormat(QImage::Format_RGB32);
    dessin->update();
}

void ExoCommun::AfficheImageDessin(::Dessin* dessin, const QString& chemin, int largeurReference, int limiteBasse,
                                   ImageAbsente absente)
{
    if (!FichierExiste(chemin) || !dessin->ChargeImage(chemin)) {
        // Needed when the file is missing, because ChargeImage is then not called and the old
        // picture would stay.
        dessin->VideImage();
        MontreSansImage(dessin, absente);
        return;
    }
    // ChargeImage has just given the canvas the picture's size, so its own size is the one to
    // place.
    PlaceImageDessin(dessin, dessin->size(), largeurReference, limiteBasse);
}

// Any other value leaves the control as visible or hidden as it was.
void ExoCommun::MontreSansImage(QWidget* dessin, ImageAbsente absente)
{
    if (absente == ImageAbsente::Cachee)
        dessin->hide();
    else if (absente == ImageAbsente::MontreeVide)
        dessin->show();
}

void ExoCommun::PlaceImageDessin(QWidget* dessin, QSize taille, int largeurReference, int limiteBasse)
{
    dessin->resize(taille);
    const int haut = HautImageDessin(static_cast<int>(kYLigneConsigne), limiteBasse, PixelsVersTwips(taille.height()));
    // A reference of 9000 twips is 600 pixels, so a picture 200 wide starts at 200. One of 700
    // starts at -50 and overhangs both sides equally.
    dessin->move((TwipsVersPixels(largeurReference) - taille.width()) / 2, TwipsVersPixels(haut));
    dessin->show();
}

void ExoCommun::ClicApercu()
{
    // A click on the page picture zooms it while the zoom button is enabled.
    if (traits_.zoomParApercu && Btn_ZoomImage && Btn_ZoomImage->isEnabled())
        Btn_ZoomImage_Click();
}
