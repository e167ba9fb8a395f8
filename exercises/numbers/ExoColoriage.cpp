#include "exercises/numbers/ExoColoriage.h"

#include "core/BoiteImage.h"
#include "core/Curseurs.h"
#include "core/HabilleFeuille.h"
#include "core/Nombres.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/numbers/JugementColoriage.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr double kLargeurFenetre = 10185;
constexpr double kLigneBasse = 6960;

void FixeFond(QWidget* controle, const QColor& couleur)
{
    controle->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(couleur.name()));
}

} // namespace

ExoColoriage::ExoColoriage(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoColoriage")), parent)
{
    EtiqConsigne = EtiquetteCachee(this, QStringLiteral("EtiqConsigne"));
    EtiqConsigne->setWordWrap(true);
    // Beside the frame's toolbar, as in the other exercise windows.
    PlaceTwips(EtiqConsigne, 1920, 120, 5760, 600);
    EtiqConsigne->show();

    Etiq_Commentaire = EtiquetteCachee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Above the lower line, clear of the frame's buttons.
    PlaceTwips(Etiq_Commentaire, 4800, 6540, 2895, 345);
    StyleCommentaire(Etiq_Commentaire);

    Picture1 = new BoiteImage(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Picture1"));
    Picture1->hide();
    Picture1->setEnabled(false);
    Picture1->installEventFilter(this);
    godets_.FixeDessin(&Picture1->Dessin(), palette().color(QPalette::Window));

    auto* pot = new QPushButton(this);
    pot->setObjectName(QStringLiteral("Godet"));
    pot->setAccessibleName(QStringLiteral("Godet 0"));
    pot->setToolTip(QStringLiteral("Couleur du pinceau"));
    PlaceTwips(pot, 2340, 7080, 420, 435);
    pot->hide();
    connect(pot, &QPushButton::clicked, this, [this] { Godet_Click(0); });
    Godet << pot;

    CouleurChoisie = new QFrame(this);
    CouleurChoisie->setObjectName(QStringLiteral("CouleurChoisie"));
    PlaceTwips(CouleurChoisie, 1860, 7110, 375, 375);
    CouleurChoisie->hide();

    Btn_Défaire = BoutonTag(this, QStringLiteral("Btn_Défaire"), QStringLiteral("Btn_Defaire"),
                            QStringLiteral("Annule tout et affiche l'image de départ"));
    PlaceTwips(Btn_Défaire, 7800, 120, 420, 435);
    Btn_Défaire->setEnabled(false);
    connect(Btn_Défaire, &QPushButton::clicked, this, [this] { Btn_Défaire_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void ExoColoriage::PrépareFormulaire()
{
    Picture1->setCursor(CurseurPerso(QStringLiteral("CURSEURCRAYON")));
    Btn_Aide->setToolTip(QStringLiteral(" Aide ou visualisation rapide"));
}

void ExoColoriage::Icones_ActivesType(bool actif)
{
    Btn_Défaire->setEnabled(actif && !godets_.Liste_Placés().isEmpty());
    if (actif && vuesRestantes_ > 0 && Page().estExercice())
        Btn_Aide->setEnabled(true);
}

void ExoColoriage::EcranInitialiserType()
{
    Timer1->stop();
    EtiqConsigne->clear();
    aColorier_ = 0;
    godets_.Vide();
    DechargeGodets();
    Picture1->resize(1, 1);
    Picture1->Efface();
    Picture1->hide();
    Picture1->setEnabled(false);
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
    QApplication::processEvents();
}

void ExoColoriage::LitEcran(const ClesPage& cles)
{
    listePoints_ = cles.Texte("Texte.ListePoints");
    listeInitiaux_ = cles.Texte("Texte.ListePointsInitiaux");
    sansConsigne_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Consigne")));
    vuesRestantes_ = cles.Entier(Cle(QStringLiteral("Data.NombreAideFugitives"), QStringLiteral("Data.Fugitives")));
}

void ExoColoriage::FixeBulleAide()
{
    Btn_Aide->setToolTip(QStringLiteral("Visualisation rapide - nombre d'essais :") + NombreSigne(vuesRestantes_));
}

void ExoColoriage::Montre()
{
    Picture1->repaint();
    QApplication::processEvents();
}

void ExoColoriage::RechargeDessin()
{
    AfficheImageDessin(Picture1, Page().image.chemin, static_cast<int>(kLargeurFenetre),
                       static_cast<int>(kLigneBasse));
    if (!godets_.Liste_PointsInitiaux().isEmpty())
        godets_.ColorierImage(godets_.Liste_PointsInitiaux());
    Picture1->update();
}

void ExoColoriage::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    CurseurAttente attente;
    EtiqConsigne->setText(sansConsigne_ ? QString() : QString(Page().consigne).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont police(Page().police);
    police.setPointSize(std::max(1, Page().taille));
    police.setBold(Page().gras);
    EtiqConsigne->setFont(police);
    FixeBulleAide();
    godets_.RemplitPoints(listePoints_, listeInitiaux_);
    if (!godets_.Liste_Points().isEmpty())
        ChargeGodetsFenetre();
    RechargeDessin();
    if (Page().montrer)
        godets_.ColorierImage(godets_.Liste_Points());
    Montre();
}

void ExoColoriage::ChargeGodetsFenetre()
{
    aColorier_ = godets_.ChargeGodets();
    const QStringList& couleurs = godets_.Liste_couleurs();
    for (int i = 0; i < couleurs.size(); ++i) {
        QPushButton* pot = Godet.first();
        if (i > 0) {
            pot = new QPushButton(this);
            pot->setObjectName(QStringLiteral("Godet"));
            pot->setAccessibleName(QStringLiteral("Godet %1").arg(i));
            pot->setToolTip(Godet.first()->toolTip());
            pot->setGeometry(Godet.last()->geometry().translated(Godet.last()->width(), 0));
            connect(pot, &QPushButton::clicked, this, [this, i] { Godet_Click(i); });
            Godet << pot;
        }
        pot->setProperty("Tag", couleurs.at(i));
        FixeFond(pot, godets_.Politique().Couleur(couleurs.at(i)));
        pot->show();
    }
    Godet_Click(0);
    CouleurChoisie->show();
}

void ExoColoriage::DechargeGodets()
{
    while (Godet.size() > 1)
        delete Godet.takeLast();
    Godet.first()->hide();
    CouleurChoisie->hide();
}

void ExoColoriage::Godet_Click(int index)
{
    godets_.Godet_Click(index);
    const QColor couleur = godets_.Politique().Couleur(godets_.Choisie());
    CouleurChoisie->setStyleSheet(QStringLiteral("background-color: %1; border: 3px solid black; border-radius: %2px;")
                                      .arg(couleur.name())
                                      .arg(CouleurChoisie->width() / 2));
    CouleurChoisie->setProperty("Tag", godets_.Choisie());
}

void ExoColoriage::Btn_Commencer_ClickType()
{
    if (Page().montrer)
        godets_.InitialiserImage();
    Picture1->update();
    Picture1->setEnabled(true);
    Btn_Vérifier->show();
    AjouteItems(aColorier_);
}

bool ExoColoriage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Picture1 && evenement->type() == QEvent::MouseButtonPress && Picture1->isEnabled()) {
        const QPointF point = static_cast<QMouseEvent*>(evenement)->position();
        Picture1_MouseDown(point.x(), point.y());
        return true;
    }
    return ExoCommun::eventFilter(objet, evenement);
}

void ExoColoriage::Picture1_MouseDown(double x, double y)
{
    if (PageFermee())
        return;
    const ClicColoriage clic = godets_.Picture1_MouseDown(x, y);
    Montre();
    if (clic == ClicColoriage::Peint) {
        Btn_Défaire->setEnabled(true);
        JoueWav(Son(QStringLiteral("pointe")), 1);
        Etiq_Commentaire->hide();
    } else {
        JoueWav(Son(QStringLiteral("possib")), 1);
    }
}

void ExoColoriage::Btn_Défaire_Click()
{
    JoueWav(Son(QStringLiteral("annule")), 1);
    AfficheImageDessin(Picture1, Page().image.chemin, static_cast<int>(kLargeurFenetre),
                       static_cast<int>(kLigneBasse));
    godets_.Btn_Défaire_Click();
    Picture1->update();
    Btn_Défaire->setEnabled(false);
}

void ExoColoriage::VisualisationRapide()
{
    if (vuesRestantes_ <= 0 || PageFermee() || !Page().estExercice())
        return;
    Icones_Actives(false);
    Picture1->setEnabled(false);
    Btn_Vérifier->setEnabled(false);
    RechargeDessin();
    godets_.ColorierImage(godets_.Liste_Points());
    Montre();
    --vuesRestantes_;
    FixeBulleAide();
    JoueWav(Son(QStringLiteral("possib")), 1);
    Timer1->start(static_cast<int>(godets_.Liste_Points().size()) * 50 + 500);
}

void ExoColoriage::Timer1_Timer()
{
    Timer1->stop();
    if (PageFermee())
        return;
    RechargeDessin();
    godets_.RejouePlaces();
    Montre();
    Icones_Actives(true);
    Picture1->setEnabled(true);
    Btn_Vérifier->setEnabled(true);
    JoueWav(Son(QStringLiteral("annule")), 1);
}

void ExoColoriage::Vérifier(ModeVerification mode)
{
    if (PageFermee())
        return;
    Timer1->stop();
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    Icones_Actives(false);
    Picture1->setEnabled(false);
    QApplication::processEvents();

    const VerificationColoriage v = JugeColoriage(godets_, [this](const QString& region) {
        godets_.RemplitRegion(region, kCouleurErreur);
        Montre();
        JoueWav(Son(QStringLiteral("echec")), 0);
    });
    Montre();
    ComptePage& compte = Compte();
    compte.ATrouverPage = aColorier_;
    compte.TrouvesPage += v.trouves;
    compte.ErreursPage += v.erreurs;
    if (v.erreurs == 0 && compte.TrouvesPage == aColorier_)
        JoueWav(Son(QStringLiteral("reussi")), 1);

    if (mode == ModeVerification::Passer) {
        AjouteRapport(LigneAbandon());
        const QStringList manquantes = RegionsManquantes(godets_);
        for (const QString& region : manquantes) {
            godets_.RemplitRegion(region, godets_.CouleurDe(region));
            Montre();
            godets_.HachureRegion(region, Qt::white);
        }
        Montre();
        if (!manquantes.isEmpty())
            JoueWav(Son(QStringLiteral("echec")), 1);
    } else if (compte.TrouvesPage != aColorier_) {
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(aColorier_ - compte.TrouvesPage)
                                  + QStringLiteral(" à trouver"));
        Etiq_Commentaire->show();
        godets_.VidePlaces();
        QApplication::processEvents();
        Icones_Actives(true);
        Btn_Vérifier->show();
        Picture1->setEnabled(true);
        return;
    }
    DechargeGodets();
    FinDePage();
}

void ExoColoriage::MasqueEcran()
{
    Timer1->stop();
    Picture1->setEnabled(false);
    DechargeGodets();
    QApplication::processEvents();
    Picture1->hide();
}
