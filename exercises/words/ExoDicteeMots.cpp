/*
 * Plays a dictated text and has it written in letter slots, using the keyboard and judging of
 * ExoLettres. LitEcran reads the page's settings, AfficheEcranType builds the slots from
 * exercice_, and Vérifier judges them and closes the page. Automatic mode is held twice: autoPage_
 * keeps what the page asked for, while auto_ is the working state that a give-up switches off.
 */
#include "exercises/words/ExoDicteeMots.h"

#include "core/ServiceSons.h"
#include "core/Textes.h"
#include "core/Twips.h"

#include <QLabel>
#include <QPushButton>

ExoDicteeMots::ExoDicteeMots(QWidget* parent)
    : ExoLettres(*TraitsDuType(QStringLiteral("ExoDicteeMots")), MembreClavier::DicteeMots, parent)
{
}

void ExoDicteeMots::EcranInitialiserType()
{
    ExoLettres::EcranInitialiserType();
    // A give-up may have cleared auto_, so it is taken again from the page's setting.
    auto_ = autoPage_;
}

void ExoDicteeMots::LitEcran(const ClesPage& cles)
{
    exercice_ = cles.Texte("Texte.Exercice");
    chaineSonore_ = LitSon(cles, QStringLiteral("Data.ChaineSonore"));
    clavierPage_ = LitClavier(cles);
    modele_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Modele")));
    autoPage_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Auto")));
    auto_ = autoPage_;
}

QString ExoDicteeMots::Fn_SujetPage() const
{
    return NettoieTexte(exercice_, false);
}

void ExoDicteeMots::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    // This must come before PrepareLettres, which receives the mode along with the text.
    auto_ = autoPage_;
    if (!PrepareLettres(exercice_, clavierPage_, auto_)) {
        RefusePage();
        return;
    }
    AfficheImageDessin(Dessin, Page().image.chemin, static_cast<int>(kLargeurInterieure), static_cast<int>(kHautCases),
                       ImageAbsente::Cachee);
    // The model is the text without its markup, and it stays up because no timer hides it here.
    if (modele_) {
        PlaceModele(NettoieTexte(exercice_, false), 200, 0);
        Etiq_Modèle->show();
    }
    if (Page().montrer)
        Clavier()->MontreSolution();
}

void ExoDicteeMots::Btn_Commencer_ClickType()
{
    CommenceSaisie();
}

void ExoDicteeMots::Dessin_Click()
{
    if (chaineSonore_.fichier.existe())
        Sons().JoueSon(chaineSonore_.fichier.chemin, chaineSonore_.volumeGauche, chaineSonore_.volumeDroit);
}

void ExoDicteeMots::Vérifier(ModeVerification mode)
{
    if (PageFermee() || Clavier()->Occupe())
        return;
    if (mode == ModeVerification::Passer) {
        // The give-up ends automatic mode for the page; the cursor goes to slot 1, or to the only
        // slot of a page that has one (never to a slot that does not exist).
        auto_ = false;
        // The keyboard has its own copy of the mode, which must change together with auto_;
        // otherwise it would go on in automatic mode while Vérifier judges the slots itself.
        Clavier()->Modele().options.modeAuto = false;
        if (!Clavier()->Modele().Cases().isEmpty())
            Clavier()->FixeLettreCourante(Clavier()->Modele().Cases().size() > 1 ? 1 : 0);
    }
    DebutVerification();
    // In automatic mode the slots were judged as they were filled.
    if (!auto_)
        JugeCases(mode, clavierPage_.tolerance);
    if (mode == ModeVerification::Passer)
        AjouteRapport(LigneAbandon());
    // The order matters: the give-up is reported first, then an incomplete answer may send the
    // pupil back to the slots, before the full text is revealed.
    if (RelanceSiIncomplet(mode))
        return;
    MontreTexteFini(exercice_);
    // The success sound needs a counted page with nothing left to find and no error, so one wrong
    // letter is enough to silence it.
    if (Page().estComptee() && Compte().ATrouverPage == 0 && Compte().ErreursPage == 0)
        JoueWav(Son(QStringLiteral("reussi")), 1);
    FinDePage();
}
