/*
 * Implements the frame's hooks with next to no behaviour, so that a test can compare the journal
 * with the order of calls it expects. The values travel through three of them: LitEcran stores the
 * page's figures, Btn_Commencer_ClickType announces the items, and Vérifier turns the figures into
 * the page's count.
 */
#include "ExoEssai.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TraitsType ExoEssai::TraitsEssai()
{
    TraitsType t;
    t.nom = "ExoEssai";
    t.suffixe = " - Essai";
    t.sons = "reussi echec transi";
    t.choixNiveau = true;
    t.litImage = true;
    t.litMontrer = true;
    t.litMontrerNiveau = true;
    t.recommencer = Recommencer::CadreSiMontrer;
    t.fleches = Fleches::Quatre;
    return t;
}

ExoEssai::ExoEssai(QWidget* parent, const TraitsType& traits)
    : ExoCommun(traits, parent)
{
    Saisie_Essai = new QLineEdit(this);
    Saisie_Essai->setObjectName(QStringLiteral("Saisie_Essai"));
    Saisie_Essai->setGeometry(20, 100, 200, 24);
    Liste_Essai = new QListWidget(this);
    Liste_Essai->setObjectName(QStringLiteral("Liste_Essai"));
    Liste_Essai->addItems({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    Liste_Essai->setGeometry(20, 140, 200, 80);
    // A row is current from the start, so an untouched form answers with an empty text and "0".
    Liste_Essai->setCurrentRow(0);
}

void ExoEssai::PrépareFormulaire()
{
    journal << QStringLiteral("PrépareFormulaire");
}

void ExoEssai::Icones_ActivesType(bool actif)
{
    journal << QStringLiteral("Icones_Actives %1").arg(actif);
}

void ExoEssai::EcranInitialiserType()
{
    journal << QStringLiteral("EcranInitialiser");
}

void ExoEssai::LitEcran(const ClesPage& cles)
{
    items_ = cles.Entier("Data.Essai.Items");
    trouves_ = cles.Entier({QStringLiteral("Data.Essai.Trouves"), QStringLiteral("Data.Essai.Trouves")});
    exercice_ = cles.Texte("Texte.Exercice");
    son_ = LitSon(cles, QStringLiteral("Data.Essai.Son"));
    // The journal shows one less than NumeroEcran: a value of 1 is written as "LitEcran 0".
    journal << QStringLiteral("LitEcran %1").arg(Deroulement().NumeroEcran - 1);
}

QString ExoEssai::Fn_SujetPage() const
{
    return exercice_;
}

void ExoEssai::AfficheEcranType()
{
    journal << QStringLiteral("AfficheEcran");
}

void ExoEssai::Btn_Commencer_ClickType()
{
    journal << QStringLiteral("Commencer");
    // Items are added at the start click, so a page that is read but not started adds none here.
    AjouteItems(items_);
    Btn_Vérifier->show();
}

void ExoEssai::Vérifier(ModeVerification mode)
{
    const bool passer = mode == ModeVerification::Passer;
    journal << (passer ? QStringLiteral("Vérifier Passer") : QStringLiteral("Vérifier"));
    Btn_Vérifier->hide();
    Icones_Actives(false);
    // With 5 items and 4 found, a check counts {5, 4, 0} and a give-up {5, 0, 0}. The count and
    // the give-up line are set before FinDePage ends the page.
    Compte() = {items_, passer ? 0 : trouves_, 0};
    if (passer)
        AjouteRapport(LigneAbandon());
    FinDePage();
    if (suiteDansVerifier)
        AppuieSuite();
}

void ExoEssai::VerificationFinale()
{
    journal << QStringLiteral("VerificationFinale");
    // The override hides the frame's own version, so it has to pass the call on.
    ExoCommun::VerificationFinale();
}

void ExoEssai::MasqueEcran()
{
    journal << QStringLiteral("MasqueEcran");
}

void ExoEssai::Recommence()
{
    journal << QStringLiteral("Recommence");
}

QStringList ExoEssai::EtatReponse() const
{
    // The row is -1 when the list has no current item.
    return {Saisie_Essai->text(), QString::number(Liste_Essai->currentRow())};
}
