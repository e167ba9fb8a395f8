/*
 * Runs a colouring page from the reading of its keys to its end. LitEcran stores the page's texts
 * and flags, AfficheEcranType hands them to godets_ and keeps the number of regions to paint in
 * aColorier_, and Vérifier compares that goal with what the checks have found so far. A quick view
 * switches the tools off, paints the model over the drawing and leaves it to Timer1 to bring the
 * pupil's paint back. The timer is therefore stopped wherever the page is reset, checked or
 * masked, so that a late timeout cannot redraw over what follows.
 */
#include "exercises/numbers/ExoColoriage.h"

#include "core/BoiteImage.h"
#include "core/Curseurs.h"
#include "core/Nombres.h"
#include "core/ServiceSons.h"
#include "exercises/numbers/JugementColoriage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

ExoColoriage::ExoColoriage(QWidget* parent)
    : ExoGodets(*TraitsDuType(QStringLiteral("ExoColoriage")), PolitiqueColoriage(), parent)
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void ExoColoriage::PrépareFormulaire()
{
    ExoGodets::PrépareFormulaire();
    Btn_Aide->setToolTip(QStringLiteral(" Aide ou visualisation rapide"));
}

void ExoColoriage::Icones_ActivesType(bool actif)
{
    ExoGodets::Icones_ActivesType(actif);
    // Comes after the base call, so that what vues_ sets on the help button is applied last.
    if (actif && Page().estExercice())
        vues_.ActiveBouton();
}

void ExoColoriage::EcranInitialiserType()
{
    Timer1->stop();
    aColorier_ = 0;
    ExoGodets::EcranInitialiserType();
    QApplication::processEvents();
}

void ExoColoriage::LitEcran(const ClesPage& cles)
{
    listePoints_ = cles.Texte("Texte.ListePoints");
    listeInitiaux_ = cles.Texte("Texte.ListePointsInitiaux");
    sansConsigne_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Consigne")));
    vues_.Fixe(cles.Compte(Cle(QStringLiteral("Data.NombreAideFugitives"), QStringLiteral("Data.Fugitives")), 0, kVuesMaxi));
}

void ExoColoriage::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    CurseurAttente attente;
    MontreConsigne(sansConsigne_);
    vues_.MontreNombre();
    godets_.RemplitPoints(listePoints_, listeInitiaux_);
    if (!godets_.Liste_Points().isEmpty()) {
        aColorier_ = ChargeGodetsFenetre();
        // A negative count means the pots could not be loaded. The goal goes back to 0 before the
        // refusal, so that no negative number can reach the items or the score.
        if (aColorier_ < 0) {
            aColorier_ = 0;
            RefusePage();
            return;
        }
    }
    RechargeDessin();
    if (Page().montrer)
        godets_.ColorierImage(godets_.Liste_Points());
    Montre();
}

void ExoColoriage::Btn_Commencer_ClickType()
{
    // The model was painted on the drawing itself, so it has to be taken off before the pupil
    // starts.
    if (Page().montrer)
        godets_.InitialiserImage();
    Picture1->update();
    Picture1->setEnabled(true);
    Btn_Vérifier->show();
    AjouteItems(aColorier_);
}

void ExoColoriage::VisualisationRapide()
{
    if (vues_.Restantes() <= 0 || PageFermee() || !Page().estExercice())
        return;
    Icones_Actives(false);
    Picture1->setEnabled(false);
    Btn_Vérifier->setEnabled(false);
    RechargeDessin();
    godets_.ColorierImage(godets_.Liste_Points());
    Montre();
    // The view lasts longer when there is more to look at: 20 points give 20 * 50 + 500 = 1500.
    // The product is made in 64 bits, so a long list cannot overflow it.
    vues_.Debute(Timer1, qint64{godets_.Liste_Points().size()} * 50 + 500, Son(QStringLiteral("possib")));
}

void ExoColoriage::Timer1_Timer()
{
    Timer1->stop();
    if (PageFermee())
        return;
    // The drawing is reloaded to remove the model, then the places kept in godets_ are painted
    // again. In the other order the reload would wipe them out.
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
    // Waiting clicks are delivered here, which is why the buttons and the picture are switched off
    // first.
    QApplication::processEvents();

    const VerificationColoriage v = JugeColoriage(godets_, [this](const QString& region) {
        godets_.RemplitRegion(region, kCouleurErreur);
        Montre();
        JoueWav(Son(QStringLiteral("echec")), 0);
    });
    Montre();
    ComptePage& compte = Compte();
    // The goal is set while found and errors add up from one check to the next. With 8 regions, a
    // first check finding 5 with 2 errors leaves 3 to find; a second one finding 3 reaches 8 and
    // closes the page.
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
        // What these places brought is already in TrouvesPage, so they are emptied before the
        // pupil paints again.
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
    ExoGodets::MasqueEcran();
}
