#include "shell/ChoixEleve.h"

#include "core/Couleurs.h"
#include "core/FenetrePrincipale.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "core/ServiceSons.h"
#include "core/ClesBrouillage.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "shell/EnsembleDossiers.h"
#include "shell/FrmSplash.h"
#include "shell/Info.h"
#include "shell/InstanceUnique.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* BoutonImage(QWidget* parent, const char* nom, const char* tag, const QString& bulle)
{
    auto* bouton = new QPushButton(parent);
    bouton->setObjectName(QString::fromUtf8(nom));
    bouton->setAccessibleName(bulle);
    bouton->setToolTip(bulle);
    FixeTag(bouton, QString::fromLatin1(tag));
    bouton->setFixedSize(TwipsVersPixels(720), TwipsVersPixels(720));
    bouton->setIconSize(QSize(TwipsVersPixels(600), TwipsVersPixels(600)));
    return bouton;
}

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
    logo_->setAccessibleName(QStringLiteral("LogoRVK"));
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
    cocheDeconnexion_->setChecked(true);
    cocheDeconnexion_->hide();
    // Checking the box logs everybody out.
    connect(cocheDeconnexion_, &QCheckBox::toggled, this, [this](bool coche) {
        if (coche) {
            cocheDeconnexion_->hide();
            cocheDeconnexion_->setText(QString());
            FixeTag(cocheDeconnexion_, QString());
        } else {
            cocheDeconnexion_->show();
        }
    });

    supportNoms_ = new QFrame(centre);
    supportNoms_->setObjectName(QStringLiteral("Support_Noms"));
    supportNoms_->setFrameShape(QFrame::StyledPanel);
    supportNoms_->setMinimumSize(TwipsVersPixels(9000), TwipsVersPixels(5400));

    quitter_ = BoutonImage(centre, "Btn_Quitter", "B_Quitter", QStringLiteral("Quitter"));
    connect(quitter_, &QPushButton::clicked, this, &QWidget::close);

    auto* haut = new QHBoxLayout;
    haut->addWidget(logo_);
    haut->addWidget(nomGroupe_, 1);
    haut->addWidget(cocheDeconnexion_);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(quitter_);
    auto* disposition = new QVBoxLayout(centre);
    disposition->addLayout(haut);
    disposition->addWidget(supportNoms_, 1, Qt::AlignCenter);
    disposition->addLayout(bas);
}

Choix_Elève::~Choix_Elève()
{
    InscritFenetrePrincipale(nullptr);
}

bool Choix_Elève::Demarre(const SourcesDossiers& sources)
{
    // 1. One instance for this user and program folder.
    instance_ = std::make_unique<InstanceUnique>(sources.dossierProgramme);
    if (!instance_->premiere()) {
        AfficheMessage(QStringLiteral("Une instance du programme est déjà en cours sur cet ordinateur. "
                                      "Appuyez sur Alt-Tab pour la faire passer au prermier plan. "
                                      "Cette instance va se terminer."),
                       IconeMessage::Exclamation, windowTitle());
        return false;
    }

    // 2 to 8. The folder set, the application descriptor, the folders created.
    if (!FixeEnsembleDossiers(sources))
        return false;

    // 9 and 10. Icon, common look, caption, logo.
    setWindowIcon(QIcon(DossierRessources + QStringLiteral("icone.ico")));
    HabilleFeuille(this);
    setWindowTitle(LitCleFichierCrypte(QStringLiteral("[NOM_MASQUE]"), DossierRessources + QStringLiteral("Param.txt"),
                                       CleParamAppli()));
    const QString logo = DossierRessources + QStringLiteral("LogoRVK.gif");
    if (FichierExiste(logo))
        logo_->setPixmap(QPixmap(logo));
    sons_ = std::make_unique<ServiceSons>(this);

    // 12. News, shown modally before the window, in place of the splash shown beside it.
    const QString info = DossierRessources + QStringLiteral("info.txt");
    montreSplash_ = !FichierExiste(info);
    if (!montreSplash_) {
        Info fenetreInfo(ChargeFichierTexte(info).replace(QLatin1Char('|'), QStringLiteral("\r\n")), this);
        fenetreInfo.exec();
    }

    // 13. Positions that packages give in twips keep their place: Qt's high-DPI scaling makes
    // a logical pixel 15 twips on every screen.
    EchelleEcran = Arrondi(TwipsParPixel * 100 / 1500.0 * 100);

    // 14.
    InitialiseFenetre();
    return true;
}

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
    auto* splash = new FrmSplash(this);
    splash->timUnload()->setInterval(delai);
    splash->move(geometry().center() - splash->rect().center());
    PremierPlan(splash, -1);
    splash->show();
}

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
}

void Choix_Elève::LitParametresGeneraux()
{
    const ParametresGeneraux p = ::LitParametresGeneraux();
    AutoInscription = p.autoInscription;
    CreationGroupe = p.creationGroupe;
    MotPasseProfesseur = p.motPasseProfesseur;
    setWindowState(p.pleinEcran ? (windowState() | Qt::WindowMaximized) : (windowState() & ~Qt::WindowMaximized));
}

bool Choix_Elève::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == logo_ && evenement->type() == QEvent::MouseButtonRelease) {
        MontreSplash(DelaiSplashLogo);
        return true;
    }
    return QMainWindow::eventFilter(objet, evenement);
}
