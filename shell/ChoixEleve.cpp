/*
 * Runs the main window, where a pupil picks a group, a name and a lesson and goes on to the
 * exercises or the report. Demarre prepares folders, settings and the first group and must succeed
 * before Montre. The selection lives in the globals GroupeCourant, EleveCourant and
 * FichierEleveCourant, which change together, and TesteBoutons then derives colours and buttons
 * from them. TexteEchange carries a request to the next dialog and brings the password answer
 * back, so it is filled just before the dialog opens. A name being typed is saved by
 * ValideSaisieNom before the selection moves.
 */
#include "shell/ChoixEleve.h"

#include "core/Couleurs.h"
#include "core/FenetrePrincipale.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Saisies.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "core/ServiceSons.h"
#include "core/ClesBrouillage.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "core/Images.h"
#include "core/Listes.h"
#include "shell/ChoixExercice.h"
#include "shell/EnsembleDossiers.h"
#include "shell/FrmSplash.h"
#include "shell/GroupesEleves.h"
#include "shell/Info.h"
#include "shell/InstanceUnique.h"
#include "platform/Chemins.h"
#include "shell/MotPasse.h"
#include "core/Actualisation.h"
#include "core/ClesBrouillage.h"
#include "core/Curseurs.h"
#include "core/DansEcran.h"
#include "core/GrilleClavier.h"
#include "core/FicLanceurApplications.h"
#include "core/FinProgramme.h"
#include "core/ModuleMultimedia.h"
#include "core/RegistreExercices.h"
#include "core/Textes.h"
#include "shell/ConversionBase.h"
#include "shell/FrmTip.h"
#include "shell/Maintenance.h"
#include "shell/MenuProfesseur.h"
#include "shell/NouvelleAnnee.h"
#include "shell/ParametresEtablissement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QInputDialog>
#include <QKeyEvent>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The main window's picture buttons are squares of 720 twips.
QPushButton* BoutonImage(QWidget* parent, const char* nom, const char* tag, const QString& bulle)
{
    QPushButton* bouton = BoutonTag(parent, QString::fromUtf8(nom), QString::fromLatin1(tag), bulle);
    bouton->setFixedSize(TwipsVersPixels(720), TwipsVersPixels(720));
    bouton->setIconSize(QSize(TwipsVersPixels(600), TwipsVersPixels(600)));
    return bouton;
}

// Slot colours: every slot light with dark blue text, the selected pupil's slot blue with light text.
const QColor kFondPlace(240, 255, 255);
const QColor kTextePlace(0, 0, 192);
const QColor kFondSelection(128, 128, 255);
const QColor kTexteSelection(240, 255, 255);

// This caption is also the login state: ProfesseurConnecte compares the text of the box with it,
// so both must use the same words.
const QString kDeconnexionProfesseur = QStringLiteral("Déconnexion professeur");
const QString kNomNonEnregistre =
    QStringLiteral("Le nom n'a pas pu être enregistré : le fichier de l'élève ne peut pas être écrit.");

} // namespace

Choix_Elève::Choix_Elève(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Choix_Elève"));
    setWindowTitle(QStringLiteral("Feuille1"));
    InscritFenetrePrincipale(this);

    auto* centre = new QWidget(this);
    setCentralWidget(centre);

    logo_ = new QLabel(centre);
    logo_->setObjectName(QStringLiteral("LogoRVK"));
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->installEventFilter(this);

    nomGroupe_ = new QLabel(centre);
    nomGroupe_->setObjectName(QStringLiteral("Etiq_NomGroupe"));
    nomGroupe_->setTextFormat(Qt::PlainText);
    nomGroupe_->setAlignment(Qt::AlignCenter);
    QFont policeGroupe(QStringLiteral("Arial"), 16);
    policeGroupe.setBold(true);
    nomGroupe_->setFont(policeGroupe);

    cocheDeconnexion_ = new QCheckBox(centre);
    cocheDeconnexion_->setObjectName(QStringLiteral("Coche_Deconnexion"));
    cocheDeconnexion_->setToolTip(
        QStringLiteral("Le professeur est connecté, son mot de passe ne lui sera plus demandé."));
    // Checked means that nobody is logged in. The box is set before its signal is connected, so
    // the handler does not run here.
    cocheDeconnexion_->setChecked(true);
    cocheDeconnexion_->hide();
    // Checking the box logs everybody out.
    connect(cocheDeconnexion_, &QCheckBox::toggled, this, [this](bool coche) {
        // The text and the tag hold who is logged in, so clearing them is the logout itself. The
        // signal comes on a change alone: checking a box already checked does nothing.
        if (coche) {
            cocheDeconnexion_->hide();
            cocheDeconnexion_->setText(QString());
            FixeTag(cocheDeconnexion_, QString());
        } else {
            cocheDeconnexion_->show();
        }
    });

    classePrecedente_ = BoutonImage(centre, "Btn_ClassePrécédente", "B_FlecheGauche", QStringLiteral("Groupe précédent."));
    connect(classePrecedente_, &QPushButton::clicked, this, [this] { GroupePrecedent(); });
    classeSuivante_ = BoutonImage(centre, "Btn_ClasseSuivante", "B_FlecheDroite", QStringLiteral("Groupe suivant."));
    connect(classeSuivante_, &QPushButton::clicked, this, [this] { GroupeSuivant(); });

    // The 32 pupil slots, four columns of eight, in a frame kept centred in the window.
    supportNoms_ = new QFrame(centre);
    supportNoms_->setObjectName(QStringLiteral("Support_Noms"));
    supportNoms_->setFrameShape(QFrame::NoFrame);
    auto* grille = new QGridLayout(supportNoms_);
    grille->setSpacing(TwipsVersPixels(90));
    QFont policePlace(QStringLiteral("Arial"), 11);
    policePlace.setBold(true);
    for (int place = 0; place < NombrePlaces; ++place) {
        auto* etiquette = new QLabel(supportNoms_);
        etiquette->setObjectName(QStringLiteral("btn_nom_%1").arg(place));
        etiquette->setTextFormat(Qt::PlainText);
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setFont(policePlace);
        etiquette->setFrameShape(QFrame::Box);
        etiquette->setAutoFillBackground(true);
        etiquette->setFixedSize(TwipsVersPixels(2400), TwipsVersPixels(450));
        // The right button then reaches the slot as a plain mouse press, which eventFilter turns
        // into the edit menu for the selected pupil.
        etiquette->setContextMenuPolicy(Qt::PreventContextMenu);
        etiquette->installEventFilter(this);
        btn_nom_[place] = etiquette;
        // Slots are numbered down the columns: slot 13 stands in row 5 of column 1, both counted
        // from 0.
        grille->addWidget(etiquette, place % 8, place / 8);
    }
    grillePlaces_ = new GrilleClavier(this, QList<QWidget*>(std::begin(btn_nom_), std::end(btn_nom_)), 8,
                                      [this](int place) { ClicPlace(place); });
    // One field serves all the slots; PlaceSaisie lays it over the one being edited. Whether it is
    // hidden tells the rest of the class if a name is being typed.
    saisieNom_ = new QLineEdit(supportNoms_);
    saisieNom_->setObjectName(QStringLiteral("saisie_nom"));
    saisieNom_->setAccessibleName(QStringLiteral("Nom de l'élève"));
    saisieNom_->setFont(policePlace);
    LimiteAuxCaracteres1252(saisieNom_);
    saisieNom_->hide();
    saisieNom_->installEventFilter(this);

    menuEdition_ = new QMenu(QStringLiteral("Edition"), this);
    menuEdition_->setObjectName(QStringLiteral("M_Edition"));
    QAction* modifier = menuEdition_->addAction(QStringLiteral("Modifier"), this, [this] { ModifieNom(); });
    modifier->setObjectName(QStringLiteral("M_Modifier"));
    QAction* supprimer = menuEdition_->addAction(QStringLiteral("Supprimer"), this, [this] {
        SuppressionEleve();
        TesteBoutons();
    });
    supprimer->setObjectName(QStringLiteral("M_Supprimer"));

    // The group's method and its lessons.
    etiqTitre_ = new QLabel(centre);
    etiqTitre_->setObjectName(QStringLiteral("Etiq_titre"));
    etiqTitre_->setTextFormat(Qt::PlainText);
    etiqTitre_->setWordWrap(true);
    QFont policeTitre(QStringLiteral("Arial"), 12);
    policeTitre.setBold(true);
    etiqTitre_->setFont(policeTitre);
    etiqCommentaire_ = new QLabel(centre);
    etiqCommentaire_->setObjectName(QStringLiteral("Etiq_Commentaire"));
    etiqCommentaire_->setTextFormat(Qt::PlainText);
    etiqCommentaire_->setWordWrap(true);
    dessinMethode_ = new QLabel(centre);
    dessinMethode_->setObjectName(QStringLiteral("DessinMéthode"));
    dessinMethode_->setAlignment(Qt::AlignCenter);
    listeLecons_ = new QListWidget(centre);
    listeLecons_->setObjectName(QStringLiteral("Liste_leçons"));
    listeLecons_->setAccessibleName(QStringLiteral("Leçons"));
    QFont policeLecons(QStringLiteral("Courier New"), 10);
    policeLecons.setStyleHint(QFont::TypeWriter);
    listeLecons_->setFont(policeLecons);
    // Each entry carries its file name beyond the visible title.
    listeLecons_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listeLecons_->setTextElideMode(Qt::ElideNone);
    listeLecons_->setFixedWidth(TwipsVersPixels(5400));
    // The signal also comes when the code changes the row, so ChargeGroupe and ActiveDernièreLeçon
    // load the lesson's comment just by setting the current row.
    connect(listeLecons_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        SelectionneLecon(ligne);
        TesteBoutons();
    });
    connect(listeLecons_, &QListWidget::itemDoubleClicked, this, [this] { Travaille(); });
    etiqCommentaireLecon_ = new QLabel(centre);
    etiqCommentaireLecon_->setObjectName(QStringLiteral("Etiq_CommentaireLeçon"));
    etiqCommentaireLecon_->setTextFormat(Qt::PlainText);
    etiqCommentaireLecon_->setWordWrap(true);
    etiqCommentaireLecon_->setFixedWidth(TwipsVersPixels(5400));
    travailler_ = BoutonImage(centre, "Btn_Travailler", "B_Suivant", QStringLiteral("Choisir les exercices à réaliser."));
    connect(travailler_, &QPushButton::clicked, this, [this] { Travaille(); });

    quitter_ = BoutonImage(centre, "Btn_Quitter", "B_Quitter", QStringLiteral("Quitter"));
    connect(quitter_, &QPushButton::clicked, this, &QWidget::close);
    parametres_ = BoutonImage(centre, "Btn_Paramètres", "B_Edition", QStringLiteral("Paramètres du logiciel"));
    connect(parametres_, &QPushButton::clicked, this, [this] { Btn_Paramètres_Click(); });
    bilan_ = BoutonImage(centre, "Btn_Bilan", "B_Histogramme", QStringLiteral("Bilan individuel"));
    connect(bilan_, &QPushButton::clicked, this, [this] { Btn_Bilan_Click(); });
    imprimer_ = BoutonImage(centre, "Btn_Imprimer", "Btn_Liste",
                            QStringLiteral("Affiche la liste de tous les exercices avec leur code Flash."));
    connect(imprimer_, &QPushButton::clicked, this, [this] { Btn_Imprimer_Click(); });
    // The window sees its keys before its controls do.
    qApp->installEventFilter(this);

    auto* haut = new QHBoxLayout;
    haut->addWidget(logo_);
    haut->addWidget(classePrecedente_);
    haut->addWidget(nomGroupe_, 1);
    haut->addWidget(classeSuivante_);
    haut->addWidget(cocheDeconnexion_);
    auto* methode = new QVBoxLayout;
    auto* enteteMethode = new QHBoxLayout;
    enteteMethode->addWidget(dessinMethode_);
    auto* textesMethode = new QVBoxLayout;
    textesMethode->addWidget(etiqTitre_);
    textesMethode->addWidget(etiqCommentaire_);
    enteteMethode->addLayout(textesMethode, 1);
    methode->addLayout(enteteMethode);
    methode->addWidget(listeLecons_, 1);
    methode->addWidget(etiqCommentaireLecon_);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(supportNoms_, 1, Qt::AlignCenter);
    milieu->addLayout(methode);
    auto* bas = new QHBoxLayout;
    bas->addWidget(parametres_);
    bas->addWidget(bilan_);
    bas->addWidget(imprimer_);
    bas->addStretch();
    bas->addWidget(travailler_);
    bas->addSpacing(TwipsVersPixels(600));
    bas->addWidget(quitter_);
    auto* disposition = new QVBoxLayout(centre);
    disposition->addLayout(haut);
    disposition->addLayout(milieu, 1);
    disposition->addLayout(bas);
}

Choix_Elève::~Choix_Elève()
{
    // The window was registered as the main one in the constructor; without this the registration
    // would still point to it after its end.
    InscritFenetrePrincipale(nullptr);
}

// The order matters: the folders are fixed before the icon, caption, logo and news are read from
// them, and interrupted work on the pupil files is settled before InitialiseFenetre loads a group.
// False means that the start stops here: another instance runs, the folders could not be set, or
// the conversion was declined.
bool Choix_Elève::Demarre(const SourcesDossiers& sources)
{
    // One instance for this user and program folder.
    instance_ = std::make_unique<InstanceUnique>(sources.dossierProgramme);
    if (!instance_->premiere()) {
        AfficheMessage(QStringLiteral("Une instance du programme est déjà en cours sur cet ordinateur. "
                                      "Appuyez sur Alt-Tab pour la faire passer au prermier plan. "
                                      "Cette instance va se terminer."),
                       IconeMessage::Exclamation, windowTitle());
        return false;
    }

    // The folder set, the application descriptor, the folders created.
    if (!FixeEnsembleDossiers(sources))
        return false;

    // Icon, common look, caption, logo.
    setWindowIcon(QIcon(DossierRessources + QStringLiteral("icone.ico")));
    HabilleFeuille(this);
    // Until this line windowTitle() is still the one set in the constructor, which is what the
    // message of a second instance carries.
    setWindowTitle(LitCleFichierCrypte(QStringLiteral("[NOM_MASQUE]"), DossierRessources + QStringLiteral("Param.txt"),
                                       CleParamAppli()));
    const QString logo = DossierRessources + QStringLiteral("LogoRVK.gif");
    if (FichierExiste(logo))
        logo_->setPixmap(QPixmap(logo));
    sons_ = std::make_unique<ServiceSons>(this);

    // A new-year reset stopped half-way is finished first; then an old pupil base is converted.
    ReprendRemiseAZero();
    if (!ProposeConversion())
        return false;

    // News, shown modally before the window, in place of the splash shown beside it.
    const QString info = DossierRessources + QStringLiteral("info.txt");
    montreSplash_ = !FichierExiste(info);
    if (!montreSplash_) {
        Info fenetreInfo(ChargeFichierTexte(info).replace(QLatin1Char('|'), QStringLiteral("\r\n")), this);
        fenetreInfo.exec();
    }

    // Positions that packages give in twips keep their place: Qt's high-DPI scaling makes
    // a logical pixel 15 twips on every screen.
    EchelleEcran = Arrondi(TwipsParPixel * 100 / 1500.0 * 100);

    // The window as a session begins: school settings, group 00 and its pupils.
    InitialiseFenetre();
    return true;
}

// Needs Demarre first: the maximized state was set there through LitParametresGeneraux, and
// montreSplash_ was decided there too. A plain show is kept for the other case.
void Choix_Elève::Montre()
{
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        show();
    if (montreSplash_)
        MontreSplash(DelaiSplashDemarrage);
}

void Choix_Elève::MontreSplash(int delai)
{
    // The splash is a child of this window and goes with it at the latest. It is shown without
    // exec, so the window stays usable beside it; the delay is the interval of the splash's own
    // timer, and the start and the logo pass different ones.
    auto* splash = new FrmSplash(this);
    splash->timUnload()->setInterval(delai);
    splash->move(geometry().center() - splash->rect().center());
    PremierPlan(splash, -1);
    splash->show();
}

// Runs at the start and again after the teacher's menu, where settings, groups or names may have
// changed. The selection goes back to group 0 with no pupil before ChargeGroupe and AfficheNoms,
// which read GroupeCourant, and TesteBoutons comes last because it reads the names and the lesson
// list.
void Choix_Elève::InitialiseFenetre()
{
    TexteEchange.clear();
    HabilleFeuille(this);
    LitParametresGeneraux();
    QPalette palette = cocheDeconnexion_->palette();
    palette.setColor(QPalette::Window, CouleurPalette(12));
    cocheDeconnexion_->setAutoFillBackground(true);
    cocheDeconnexion_->setPalette(palette);
    // A pupil is logged out; a logged-in teacher stays.
    if (cocheDeconnexion_->text() != QStringLiteral("Déconnexion professeur"))
        cocheDeconnexion_->setChecked(true);
    GroupeCourant = 0;
    EleveCourant = -1;
    FichierEleveCourant.clear();
    ChargeGroupe();
    AfficheNoms();
    TesteBoutons();
}

void Choix_Elève::LitParametresGeneraux()
{
    // The "::" calls the free function; without it the method would call itself. The window state
    // is changed by its maximized bit alone, the other bits stay as they are.
    const ParametresGeneraux p = ::LitParametresGeneraux();
    AutoInscription = p.autoInscription;
    CreationGroupe = p.creationGroupe;
    MotPasseProfesseur = p.motPasseProfesseur;
    setWindowState(p.pleinEcran ? (windowState() | Qt::WindowMaximized) : (windowState() & ~Qt::WindowMaximized));
}

// The filter sits on the whole application as well as on the logo, the slots and the name field,
// so the tests go from the general to the particular. Returning true consumes the event. A key
// that ToucheFenetre declines goes on to the control it was meant for.
bool Choix_Elève::eventFilter(QObject* objet, QEvent* evenement)
{
    // Keys pressed anywhere in this window (not in a window it opened) come here first.
    if (evenement->type() == QEvent::KeyPress && objet->isWidgetType()
        && static_cast<QWidget*>(objet)->window() == this) {
        if (ToucheFenetre(static_cast<QKeyEvent*>(evenement)->key()))
            return true;
        return QMainWindow::eventFilter(objet, evenement);
    }
    if (objet == logo_ && evenement->type() == QEvent::MouseButtonRelease) {
        MontreSplash(DelaiSplashLogo);
        return true;
    }
    if (objet == saisieNom_) {
        // Leaving the field saves the name. Both the application filter and the field's own one
        // report the event; the second call finds the field hidden and ends at once.
        if (evenement->type() == QEvent::FocusOut)
            ValideSaisieNom();
        return QMainWindow::eventFilter(objet, evenement);
    }
    for (int place = 0; place < NombrePlaces; ++place) {
        if (objet != btn_nom_[place])
            continue;
        if (evenement->type() == QEvent::MouseButtonPress) {
            auto* souris = static_cast<QMouseEvent*>(evenement);
            if (souris->button() == Qt::LeftButton) {
                ClicPlace(place);
            } else if (souris->button() == Qt::RightButton && place == EleveCourant) {
                menuEdition_->popup(souris->globalPosition().toPoint());
            }
            return true;
        }
        // The tip is chosen as the pointer enters, since it depends on the selection and on
        // AutoInscription at that moment. AfficheNoms clears the old ones, so an empty slot shows
        // no tip when pupils may not enrol themselves.
        if (evenement->type() == QEvent::Enter) {
            QLabel* etiquette = btn_nom_[place];
            if (!etiquette->text().trimmed().isEmpty())
                etiquette->setToolTip(place == EleveCourant ? QStringLiteral("Clic-droit pour modifier ce nom")
                                                            : QStringLiteral("Clic pour sélectionner ce nom"));
            else if (AutoInscription)
                etiquette->setToolTip(QStringLiteral("Clic pour inscrire un nom"));
        }
        break;
    }
    return QMainWindow::eventFilter(objet, evenement);
}

QString Choix_Elève::NomPlace(int place) const
{
    return btn_nom_[place]->text();
}

// The group's file names the method, and the method's folder gives the title, picture and lessons,
// hence the order. MethodeCourante must be set before the list changes, because a change of row
// makes SelectionneLecon read a lesson from that method's folder. The pupil selection is left to
// the caller.
void Choix_Elève::ChargeGroupe()
{
    // ChargeMéthode returns without touching these labels when the method has no descriptive file;
    // the texts of the previous group would then stay.
    etiqTitre_->clear();
    etiqCommentaire_->clear();
    dessinMethode_->clear();
    const Groupe groupe = ChargeFichierGroupe(GroupeCourant);
    MethodeCourante = groupe.methode;
    ChargeMéthode(MethodeCourante);
    ListeTextesWidget lecons(listeLecons_);
    ListeLecons(lecons, DossierLecons + MethodeCourante);
    if (listeLecons_->count() > 0)
        listeLecons_->setCurrentRow(0);
    else
        SelectionneLecon(-1);
    MotPasseEleves = groupe.motPasseEleves;
    nomGroupe_->setText(QString(groupe.nom).replace(QLatin1Char('|'), QStringLiteral("\r\n")));
}

// Reads the names again from the pupil files, so what other stations wrote meanwhile appears too.
// The labels are then the window's own copy, which NomPlace reads.
void Choix_Elève::AfficheNoms()
{
    for (int place = 0; place < NombrePlaces; ++place) {
        QLabel* etiquette = btn_nom_[place];
        etiquette->setToolTip(QString());
        etiquette->setEnabled(true);
        etiquette->setText(NomEleve(GroupeCourant, place));
        NommePlace(place);
    }
}

void Choix_Elève::NommePlace(int place)
{
    // A slot is read by the name it shows; an empty one by what it is.
    QLabel* etiquette = btn_nom_[place];
    // Without an accessible name Qt reads out the label's own text.
    etiquette->setAccessibleName(etiquette->text().trimmed().isEmpty() ? QStringLiteral("Place libre") : QString());
}

void Choix_Elève::ColorePlace(int place, bool selectionnee)
{
    QPalette palette = btn_nom_[place]->palette();
    palette.setColor(QPalette::Window, selectionnee ? kFondSelection : kFondPlace);
    palette.setColor(QPalette::WindowText, selectionnee ? kTexteSelection : kTextePlace);
    btn_nom_[place]->setPalette(palette);
}

// Works everything out afresh from the current group, pupil and lesson, so it can be called at any
// time and must be called after any of them changes. First all slots are plain and the pupil's
// buttons off, then the selected pupil turns them on again.
void Choix_Elève::TesteBoutons()
{
    classePrecedente_->setEnabled(GroupeCourant > 0);
    classeSuivante_->setEnabled(GroupeSuivantPossible(GroupeCourant, CreationGroupe));
    for (int place = 0; place < NombrePlaces; ++place)
        ColorePlace(place, false);
    imprimer_->setEnabled(listeLecons_->currentRow() >= 0);
    travailler_->setEnabled(false);
    bilan_->setEnabled(false);
    // While a name is being typed the slot is not coloured and neither lesson nor report can be
    // opened, since the name is not recorded yet.
    if (EleveCourant >= 0 && !NomPlace(EleveCourant).trimmed().isEmpty() && saisieNom_->isHidden()) {
        ColorePlace(EleveCourant, true);
        travailler_->setEnabled(listeLecons_->currentRow() >= 0);
        // The report opens once the pupil's file holds at least one "[DT]"; the file is read again
        // at each call, so the button follows a lesson just done.
        bilan_->setEnabled(ChargeFichierTexte(FichierEleveCourant).contains(QLatin1String("[DT]")));
    }
}

void Choix_Elève::ChargeMéthode(const QString& code)
{
    const QString dossier = DossierLecons + code + QLatin1Char('/');
    const QString descriptif = dossier + QStringLiteral("descriptif.txt");
    if (!FichierExiste(descriptif))
        return;
    const QString texte = ChargeFichierTexte(descriptif);
    etiqTitre_->setText(LitCle(QStringLiteral("[TITRE]"), texte));
    etiqCommentaire_->setText(LitCle(QStringLiteral("[COMMENTAIRE]"), texte).replace(QLatin1Char('|'), QLatin1Char('\n')));
    // The picture is a bare file name inside the method folder.
    const QString image = LitCle(QStringLiteral("[IMAGE]"), texte);
    const QString chemin = image.isEmpty() ? QString() : CheminConfine(dossier, image);
    // CheminConfine keeps the path inside the folder; the two separator tests also refuse a
    // subfolder. "a.gif" is shown, "sous\a.gif" is not. A picture refused or not found leaves the
    // label empty, as ChargeGroupe cleared it.
    if (!chemin.isEmpty() && !image.contains(QLatin1Char('/')) && !image.contains(QLatin1Char('\\'))
        && FichierExiste(chemin))
        dessinMethode_->setPixmap(QPixmap::fromImage(ChargeImage(chemin)));
}

void Choix_Elève::SelectionneLecon(int ligne)
{
    if (ligne < 0 || ligne >= listeLecons_->count()) {
        FixeTag(etiqCommentaireLecon_, QString());
        etiqCommentaireLecon_->clear();
        return;
    }
    // The visible title takes up to 99 characters, positions 0 to 98, and the file name follows
    // from position 99. ActiveDernièreLeçon and Travaille cut the entry at the same place, so the
    // three must change together.
    const QString fichier = listeLecons_->item(ligne)->text().mid(99);
    const QString texte = ChargeFichierTexte(DossierLecons + MethodeCourante + QLatin1Char('/') + fichier);
    // The tag keeps the full text of the lesson while the label shows its comment; Travaille hands
    // the tag over to the exercises.
    FixeTag(etiqCommentaireLecon_, texte);
    etiqCommentaireLecon_->setText(LitCle(QStringLiteral("[COMMENTAIRE]"), texte).replace(QLatin1Char('|'), QStringLiteral("\r\n")));
}

// Puts the pupil back on the lesson of the latest result. The first lesson is chosen beforehand,
// and it stays when the file is empty, its last line has no "[ID]", or that lesson is not in this
// group's list.
void Choix_Elève::ActiveDernièreLeçon()
{
    if (listeLecons_->count() == 0)
        return;
    listeLecons_->setCurrentRow(0);
    const QString texte = ChargeFichierTexte(FichierEleveCourant);
    if (texte.isEmpty())
        return;
    // The last line of the file, read as a result line.
    const QString sansFin = texte.chopped(2);
    const qsizetype fin = sansFin.lastIndexOf(QStringLiteral("\r\n"));
    const QString derniere = fin < 0 ? sansFin : sansFin.mid(fin + 2);
    const QString lecon = LitCle(QStringLiteral("[ID]"), QString(derniere).replace(QLatin1Char('|'), QStringLiteral("\r\n")));
    if (lecon.isEmpty())
        return;
    for (int i = 0; i < listeLecons_->count(); ++i) {
        const QString fichier = listeLecons_->item(i)->text().mid(99);
        // The identifier is the method code followed by the file name without its extension:
        // method "M1" and file "00012.txt" match the identifier "M100012", letter case ignored.
        if ((MethodeCourante + fichier).compare(lecon + QStringLiteral(".TXT"), Qt::CaseInsensitive) == 0) {
            listeLecons_->setCurrentRow(i);
            return;
        }
    }
}

// ConnexionEleve comes first for two reasons: it refuses when no pupil is chosen, and its password
// dialog uses TexteEchange, which would overwrite a request built earlier.
void Choix_Elève::Travaille()
{
    if (!ConnexionEleve())
        return;
    TesteBoutons();
    const QListWidgetItem* lecon = listeLecons_->currentItem();
    if (!lecon || EleveCourant < 0)
        return;
    // The request is a script of keys closed by CR LF, followed by the lesson's own text. The
    // lesson code takes five characters of the file name: method "M1" and "00012.txt" give
    // "M100012", the form that ActiveDernièreLeçon compares.
    TexteEchange = QStringLiteral("[NOM]") + NettoieNomSaisi(NomPlace(EleveCourant)) + QStringLiteral("\r\n[FICHIER_BILAN]")
        + FichierEleveCourant + QStringLiteral("\r\n[LECON]") + MethodeCourante + lecon->text().mid(99, 5)
        + QStringLiteral("\r\n") + TagDe(etiqCommentaireLecon_);
    ChoixExercice choix(this);
    choix.exec();
    TesteBoutons();
    // The lesson over, the window shows its start again (the names, the teacher's button), where
    // the next pupil begins, however far it had scrolled to the lesson.
    MontreDebut(this);
}

// Checking the box fires its handler, which forgets the pupil's identifier, so the next pupil is
// asked for a password again. A teacher stays logged in.
void Choix_Elève::DeconnecteEleve()
{
    if (!ProfesseurConnecte())
        cocheDeconnexion_->setChecked(true);
}

bool Choix_Elève::ProfesseurConnecte() const
{
    return cocheDeconnexion_->text() == kDeconnexionProfesseur;
}

// Field and slot share the same parent, so the slot's rectangle can be used as it is. The field is
// shown and raised above the label before it takes the focus. A renaming passes a small offset, a
// new name none.
void Choix_Elève::PlaceSaisie(int place, int decalage)
{
    const QRect cadre = btn_nom_[place]->geometry();
    saisieNom_->setGeometry(cadre.translated(decalage, decalage));
    saisieNom_->show();
    saisieNom_->raise();
    saisieNom_->setFocus();
}

// The steps before the choice have a fixed order. The name being typed is saved while
// FichierEleveCourant still belongs to the previous slot, then the names are read again so that
// the choice rests on what the files hold now. A reserved slot, or an empty one when pupils may
// not enrol themselves, changes no selection.
void Choix_Elève::ClicPlace(int place)
{
    DeconnecteEleve();
    ValideSaisieNom();
    AfficheNoms();
    const QString nom = NomPlace(place);
    if (!nom.trimmed().isEmpty()) {
        if (nom != NomReserve) {
            EleveCourant = place;
            FichierEleveCourant = FichierEleve(GroupeCourant, place);
            ActiveDernièreLeçon();
        }
    } else if (AutoInscription) {
        if (listeLecons_->count() > 0)
            listeLecons_->setCurrentRow(0);
        EleveCourant = place;
        FichierEleveCourant = FichierEleve(GroupeCourant, place);
        // The place is reserved in the pupil's file before the typing starts, so that another
        // station finds it taken. When that fails nothing is opened and the selection is
        // withdrawn, as there is no file to save a name into.
        if (ReservePlace(FichierEleveCourant)) {
            saisieNom_->clear();
            PlaceSaisie(place, 0);
        } else {
            AfficheMessage(kNomNonEnregistre, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
            EleveCourant = -1;
            FichierEleveCourant.clear();
        }
    }
    TesteBoutons();
}

// The single way out of typing: a click, Enter, a change of group, loss of focus and closing all
// lead here. It writes into FichierEleveCourant, so callers must not move the selection first.
// With the field hidden there is nothing to save, and the call does nothing.
void Choix_Elève::ValideSaisieNom()
{
    if (saisieNom_->isHidden() || valideEnCours_)
        return;
    // Hiding the field moves the focus and the message boxes run their own event loop; both can
    // lead back here through eventFilter. The flag keeps such a second call out until the first
    // has ended.
    valideEnCours_ = true;
    // The text is taken before the field is hidden and cleared; after that it would be lost.
    const QString saisie = saisieNom_->text();
    saisieNom_->hide();
    saisieNom_->clear();
    AfficheNoms();
    switch (EnregistreNomSaisi(FichierEleveCourant, saisie)) {
    case IssueSaisie::Ecrit:
    case IssueSaisie::Inchange:
        break;
    case IssueSaisie::Echec:
        // A failed write tells the user, then drops the selection just as a removed pupil does.
        AfficheMessage(kNomNonEnregistre, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        [[fallthrough]];
    case IssueSaisie::Supprime:
        EleveCourant = -1;
        FichierEleveCourant.clear();
        break;
    case IssueSaisie::AConfirmer:
        // An emptied name would lose the pupil and all results: the same question as deleting.
        SuppressionEleve();
        break;
    }
    // The first refresh ran before the write; this one shows the result. After a refused deletion
    // it also brings back the old name, which is still in the file.
    AfficheNoms();
    valideEnCours_ = false;
}

void Choix_Elève::SuppressionEleve()
{
    if (EleveCourant < 0)
        return;
    // The question comes before the password: a "Non" ends the matter without a login, and a
    // failed login deletes nothing.
    if (AfficheMessage(QStringLiteral("Voulez-vous effacer cet élève ? Ses bilans seront perdus."),
                       IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon)
            != ReponseMessage::Oui
        || !ConnexionProfesseur())
        return;
    btn_nom_[EleveCourant]->clear();
    NommePlace(EleveCourant);
    // The file is deleted while its path is still known; the path and the index are then emptied
    // together. The buttons are not refreshed here: the menu entry and ToucheFenetre do it after
    // the call.
    SupprimeEleve(FichierEleveCourant);
    FichierEleveCourant.clear();
    EleveCourant = -1;
}

// Renaming needs the teacher, unlike enrolling in an empty slot. The field starts with the present
// name and the cursor at its end; the new name is recorded later, by ValideSaisieNom, in the same
// file.
void Choix_Elève::ModifieNom()
{
    if (EleveCourant < 0 || !ConnexionProfesseur())
        return;
    saisieNom_->setText(NomPlace(EleveCourant));
    saisieNom_->end(false);
    PlaceSaisie(EleveCourant, TwipsVersPixels(10));
}

// The caller sets GroupeCourant first. The pupil is dropped because a slot number and its file
// belong to the group just left.
void Choix_Elève::ChangeDeGroupe()
{
    ChargeGroupe();
    EleveCourant = -1;
    FichierEleveCourant.clear();
    AfficheNoms();
    // Lets the window repaint with the new names but holds back clicks and keys, which would
    // otherwise act while the buttons still show the state of the former group.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    TesteBoutons();
}

// The pupil is logged out and the name saved before the number changes, because both belong to the
// group being left. When the next group has no file, its creation needs a "Oui" and then the
// teacher's login; a refusal leaves group and selection as they were.
void Choix_Elève::GroupeSuivant()
{
    DeconnecteEleve();
    ValideSaisieNom();
    if (!FichierExiste(FichierGroupe(GroupeCourant + 1))) {
        if (AfficheMessage(QStringLiteral("Voulez-vous créer un nouveau groupe ?"), IconeMessage::Question,
                           windowTitle(), BoutonsMessage::OuiNon)
                != ReponseMessage::Oui
            || !ConnexionProfesseur()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            TesteBoutons();
            return;
        }
    }
    ++GroupeCourant;
    ChangeDeGroupe();
}

void Choix_Elève::GroupePrecedent()
{
    DeconnecteEleve();
    ValideSaisieNom();
    // Group 0 is the lowest, so a call from there loads it again.
    GroupeCourant = std::max(0, GroupeCourant - 1);
    ChangeDeGroupe();
}

// True when the selected pupil may go on: a teacher is logged in, the group asks for no pupil
// passwords, or this pupil has already answered. Otherwise the password dialog decides. With no
// pupil selected a message says so and the result is false.
bool Choix_Elève::ConnexionEleve()
{
    if (EleveCourant < 0) {
        AfficheMessage(QStringLiteral("Vous devez d'abord choisir votre nom dans le tableau ou vous inscrire."),
                       IconeMessage::Information, windowTitle());
        return false;
    }
    if (ProfesseurConnecte() || !MotPasseEleves)
        return true;
    const QString identifiant = IdentifiantEleve(GroupeCourant, EleveCourant);
    // The tag of the logout box remembers the pupil who logged in, so going from the lesson to the
    // report asks once. DeconnecteEleve empties it at the next choice of a slot.
    if (TagDe(cocheDeconnexion_) == identifiant)
        return true;
    TexteEchange = DemandeMotPasse(MotPasseProfesseur, identifiant);
    MotPasse dialogue(this);
    dialogue.exec();
    const QString reponse = TexteEchange;
    // The dialog answers in TexteEchange: "elv" for the pupil's password, "prof" for the
    // teacher's. Anything else, such as a closed dialog, leaves the login as it was.
    if (reponse != QLatin1String("elv") && reponse != QLatin1String("prof"))
        return false;
    FixeTag(cocheDeconnexion_, identifiant);
    // The caption decides what the login is worth: with the teacher's words ProfesseurConnecte is
    // true from now on, with the pupil's name it opens this pupil's work alone.
    cocheDeconnexion_->setText(reponse == QLatin1String("prof") ? kDeconnexionProfesseur
                                                                : QStringLiteral("Déconnexion ") + NomPlace(EleveCourant).trimmed());
    // Unchecking shows the box through its handler, with the text and tag just set; checking it
    // later clears them.
    cocheDeconnexion_->setChecked(false);
    return true;
}

// Guards deletion, renaming, new groups and the settings. No question is asked when no teacher
// password is set or the teacher is already logged in; otherwise the dialog must answer "prof", as
// a pupil's answer is not enough here. An empty identifier in the request means that no pupil is
// concerned.
bool Choix_Elève::ConnexionProfesseur()
{
    if (MotPasseProfesseur.isEmpty() || ProfesseurConnecte())
        return true;
    TexteEchange = DemandeMotPasse(MotPasseProfesseur, QString());
    MotPasse dialogue(this);
    dialogue.exec();
    if (TexteEchange != QLatin1String("prof"))
        return false;
    cocheDeconnexion_->setText(kDeconnexionProfesseur);
    cocheDeconnexion_->setChecked(false);
    return true;
}

void Choix_Elève::Btn_Paramètres_Click()
{
    if (!ConnexionProfesseur())
        return;
    // Saved before the menu opens, since the menu may change the pupil files and InitialiseFenetre
    // forgets the selection afterwards.
    ValideSaisieNom();
    const QString astuce = LitCleFichier(QStringLiteral("[ASTUCE]"), FichierParametresEtablissement());
    if (astuce.isEmpty() || ValeurNumerique(astuce) == 1) {
        FrmTip astuces(this);
        astuces.exec();
    }
    // The menu receives the current group as two digits: group 7 gives "07".
    TexteEchange = QStringLiteral("%1").arg(GroupeCourant, 2, 10, QLatin1Char('0'));
    {
        // The inner block ends the menu before the window is loaded afresh.
        Menu_Professeur menu(this);
        menu.exec();
    }
    // The menu may have ended the program; the window is then not loaded again.
    if (ProgrammeTermine())
        return;
    InitialiseFenetre();
}

void Choix_Elève::Btn_Bilan_Click()
{
    if (!ConnexionEleve())
        return;
    // Filled after ConnexionEleve, whose password dialog uses the same text, and just before the
    // window that reads it opens.
    TexteEchange = DemandeBilanEleve(FichierEleveCourant, NomPlace(EleveCourant));
    OuvreFenetre(QStringLiteral("Bilan_Histogramme"), this, windowTitle());
    TesteBoutons();
}

void Choix_Elève::Btn_Imprimer_Click()
{
    const bool avecResume = AfficheMessage(QStringLiteral("Voulez-vous afficher aussi le résumé de chaque exercice ?"),
                                           IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon)
        == ReponseMessage::Oui;
    const QString fichier = DossierDocuments + QStringLiteral("Liste_Exercices.txt");
    bool ecrit = false;
    {
        // The block limits the wait cursor to the work, so the message below appears with the
        // normal pointer. The list is written in full before it is opened, and a failed write
        // opens nothing.
        const CurseurAttente attente;
        ecrit = SauveFichierTexte(fichier, TexteListeExercices(DossierLecons + MethodeCourante, avecResume, Liste_Triée));
    }
    if (!ecrit) {
        AfficheMessage(QStringLiteral("La liste des exercices n'a pas pu être écrite dans le fichier ") + fichier,
                       IconeMessage::Exclamation, windowTitle());
        return;
    }
    LanceDocument(fichier);
}

// True means that the key was used: eventFilter stops it and the buttons have been refreshed.
// False passes it on to the focused control, which is how Enter presses a button and the arrows
// move between slots when no name is being typed.
bool Choix_Elève::ToucheFenetre(int touche)
{
    switch (touche) {
    case Qt::Key_F5:
        DemandeCodeMaintenance(QStringLiteral("EditScript"));
        break;
    case Qt::Key_F6:
        DemandeCodeMaintenance(QStringLiteral("CréationLogFTP"));
        break;
    case Qt::Key_F7:
        if (AfficheMessage(QStringLiteral("Si des descriptifs d'exercices ont été modifiés, on peut lancer une compilation "
                                          "pour les mettre à jour."),
                           IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon)
            == ReponseMessage::Oui)
            CompileDescriptifs();
        break;
    case Qt::Key_F8:
        AfficheMessage(QStringLiteral("Le dossier de décompression est : ") + DossierTampon, IconeMessage::Information,
                       windowTitle());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter commits the name being typed; otherwise it presses the focused control (a
        // button, a pupil slot).
        if (saisieNom_->isHidden())
            return false;
        ValideSaisieNom();
        break;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // Up and Down move the typing to the next slot for a logged-in teacher. From slot 31, Down
        // gives 32, which is outside the grid, so the key goes on to the field itself.
        const int cible = EleveCourant + (touche == Qt::Key_Down ? 1 : -1);
        if (!ProfesseurConnecte() || saisieNom_->isHidden() || cible < 0 || cible >= NombrePlaces)
            return false;
        DeplaceSaisie(cible);
        break;
    }
    case Qt::Key_Delete:
        // During typing, Delete belongs to the text in the field; without a selection there is
        // nobody to delete.
        if (!saisieNom_->isHidden() || EleveCourant < 0)
            return false;
        SuppressionEleve();
        break;
    default:
        return false;
    }
    TesteBoutons();
    return true;
}

// Lets a teacher enter a column of names without the mouse. The name is saved first, because
// saving uses the old file and may reset EleveCourant; the target is set after that. On a reserved
// slot the typing just ends.
void Choix_Elève::DeplaceSaisie(int cible)
{
    ValideSaisieNom();
    if (NomPlace(cible) == NomReserve)
        return;
    EleveCourant = cible;
    FichierEleveCourant = FichierEleve(GroupeCourant, cible);
    saisieNom_->setText(NomPlace(cible));
    saisieNom_->end(false);
    PlaceSaisie(cible, 0);
}

void Choix_Elève::DemandeCodeMaintenance(const QString& fenetre)
{
    // Without a maintenance code the keys F5 and F6 do nothing.
    const QString code = CodeMaintenance();
    if (code.isEmpty())
        return;
    QString saisi;
    if (demandeCode_) {
        saisi = demandeCode_(windowTitle());
    } else {
        bool ok = false;
        saisi = QInputDialog::getText(this, windowTitle(), QStringLiteral("Code d'accès :"), QLineEdit::Password,
                                      QString(), &ok);
        // A cancelled dialog gives an empty text, which cannot equal the code, as that is not
        // empty here.
        if (!ok)
            saisi.clear();
    }
    if (saisi == code)
        OuvreFenetre(fenetre, this, windowTitle());
}

void Choix_Elève::CompileDescriptifs()
{
    QString fichierRate;
    IssueCompilation issue;
    {
        const CurseurAttente attente;
        // The "::" calls the free function of the same name. It works on the lessons of the
        // current method and uses the shared list Liste_Triée; fichierRate is named to the user
        // when a lesson could not be written.
        issue = ::CompileDescriptifs(DossierLecons + MethodeCourante, Liste_Triée, &fichierRate);
    }
    switch (issue) {
    case IssueCompilation::Faite:
        break;
    case IssueCompilation::SansCatalogue:
        AfficheMessage(QStringLiteral("Le catalogue des exercices Acces_Rapide.dat n'a pas été trouvé : "
                                      "aucune leçon n'a été modifiée."),
                       IconeMessage::Exclamation, windowTitle());
        break;
    case IssueCompilation::EcritureRatee:
        AfficheMessage(QStringLiteral("La leçon ") + fichierRate + QStringLiteral(" n'a pas pu être mise à jour."),
                       IconeMessage::Exclamation, windowTitle());
        break;
    }
}

// Closing is accepted at once, whatever follows. When the program has already been ended
// elsewhere, nothing is saved or asked again.
void Choix_Elève::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    if (ProgrammeTermine())
        return;
    // The name still in the field is saved before the sounds are closed and the reminder opens.
    // The question is put only when the date calls for it, and the update program starts on "Oui"
    // alone.
    ValideSaisieNom();
    MciFermeTout();
    if (RappelActualisation(aujourdhui_())
        && AfficheMessage(QStringLiteral("Des mises à jour pour le logiciel ou les exercices sont peut-être disponibles. "
                                         "Voulez-vous lancer le logiciel de mise à jour de l'application?\r\n\r\n"
                                         "Ce message de rappel vous est  proposé en mars et en septembre de chaque année.\r\n"
                                         "Suivez aussi l'actualité du logiciel sur le site ")
                              + QString::fromLatin1(FrmSplash::kPageWeb) + QLatin1Char('.'),
                          IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon)
               == ReponseMessage::Oui)
        LanceRemouta();
}

// Neither outcome stops the start: a finished reset names the folder of the old files, a failed
// one names the file that blocked it, and Demarre goes on in both cases.
void Choix_Elève::ReprendRemiseAZero()
{
    if (!RemiseAZeroInterrompue())
        return;
    const IssueRemise issue = TermineRemiseAZero(QDateTime::currentDateTime());
    if (issue.reussie) {
        AfficheMessage(QStringLiteral("La remise à zéro commencée au dernier lancement a été terminée.\r\n"
                                      "Les anciens fichiers sont conservés dans le dossier ")
                           + issue.archive,
                       IconeMessage::Information, windowTitle());
        return;
    }
    AfficheMessage(QStringLiteral("La remise à zéro commencée au dernier lancement n'a pas pu être terminée : ")
                       + issue.fichierBloque + QStringLiteral(" n'a pas pu être déplacé ou écrit."),
                   IconeMessage::Exclamation, windowTitle());
}

bool Choix_Elève::ProposeConversion()
{
    // The old base is recognised by its "eleves.txt", found whatever its letter case. Without it
    // there is nothing to convert and the start goes on.
    if (!QFileInfo::exists(ResoutSansCasse(DossierEtablissement + QStringLiteral("eleves.txt"))))
        return true;
    if (AfficheMessage(QStringLiteral("Une mise à jour des bases élèves et bilans va être effectuée.\r\n\r\n"
                                      "Sur un réseau, la mise à jour doit être effectuée sur un seul poste et les autres "
                                      "utilisateurs ne doivent pas utiliser le logiciel.\r\n\r\n"
                                      "Etes-vous prêt à lancer cette mise à jour ?"),
                       IconeMessage::Information, windowTitle(), BoutonsMessage::OuiNon)
        != ReponseMessage::Oui) {
        AfficheMessage(QStringLiteral("Vous lancerez la mise à jour plus tard. Le programme va s'arrêter."),
                       IconeMessage::Information, windowTitle());
        // Declining ends the program, and the false result makes Demarre stop before a group is
        // loaded from a base not yet converted.
        TermineProgramme();
        return false;
    }
    const IssueConversion issue = MigreBaseEleves(Liste_Triée, Liste_Triée2);
    // Pupils left out or an unreadable base turn the final message into a warning, but the result
    // is still true and the program starts.
    const bool complete = issue.nonConvertis.isEmpty() && !issue.baseIllisible;
    AfficheMessage(MessageFinConversion(issue), complete ? IconeMessage::Information : IconeMessage::Exclamation,
                   windowTitle());
    return true;
}
