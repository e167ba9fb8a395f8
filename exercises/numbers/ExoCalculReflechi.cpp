/*
 * Runs a page where an answer is typed into slots, with an optional picture that may be shown for
 * a limited time. At the start a blinking frame announces the picture, and the display timer is
 * armed, then launched by ApresSonsPage; when it fires, the picture is hidden and Btn_Flash can
 * bring it back at the cost of one help. Vérifier judges the typed writing through JugeEcriture,
 * then either reopens the input after a wrong try or shows the answer and ends the page. The
 * keyboard model holds the slots and the cursor, while dureeMs_ and minuterieDue_ govern the timed
 * display.
 */
#include "exercises/numbers/ExoCalculReflechi.h"

#include "core/Couleurs.h"
#include "core/HabilleFeuille.h"
#include "core/Nombres.h"
#include "core/ServiceSons.h"
#include "core/Textes.h"
#include "core/Twips.h"
#include "exercises/numbers/CadreArrondi.h"
#include "exercises/numbers/JugementEcriture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Palette colours of the frame.
constexpr int kBleu = 9;
constexpr int kVert = 10;
constexpr int kRouge = 12;
// A wrong try costs Int(slots to find / 3) + 1 errors.
constexpr int kDiviseurErreurs = 3;

} // namespace

ExoCalculReflechi::ExoCalculReflechi(QWidget* parent)
    : ExoLettres(*TraitsDuType(QStringLiteral("ExoCalculReflechi")), MembreClavier::CalculReflechi, parent)
{
    PlaceTwips(Dessin, 2640, 840, 0, 0);
    Etiq_Commentaire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(Etiq_Commentaire, 4800, 6540, 2895, 345);
    StyleCommentaire(Etiq_Commentaire);

    Cadre_Correction = new CadreArrondi(this, QStringLiteral("Cadre_Correction"));
    // Drawn around the picture.
    DeclareCalque(Cadre_Correction);

    Btn_Flash = BoutonTag(this, QStringLiteral("Btn_Flash"), QStringLiteral("Btn_Reveil"),
                          QStringLiteral("Afficher brièvement l'image"));
    PlaceTwips(Btn_Flash, 960, 120, 420, 435);
    Btn_Flash->setEnabled(false);
    connect(Btn_Flash, &QPushButton::clicked, this, [this] { Btn_Flash_Click(); });

    minuterie1 = new QTimer(this);
    minuterie1->setObjectName(QStringLiteral("minuterie1"));
    // One shot for each display: the picture is hidden once, and the next flash starts the timer
    // again.
    minuterie1->setSingleShot(true);
    connect(minuterie1, &QTimer::timeout, this, [this] { minuterie1_Timer(); });
}

bool ExoCalculReflechi::AvecImage() const
{
    return Page().estExercice() && Page().image.existe();
}

void ExoCalculReflechi::Icones_ActivesType(bool actif)
{
    const bool exercice = actif && Page().estExercice() && !PageFermee();
    if (Btn_Recommencer)
        Btn_Recommencer->setEnabled(exercice);
    // A page without a picture or without a display time has nothing to flash, so the button stays
    // disabled there.
    Btn_Flash->setEnabled(exercice && dureeMs_ > 0 && AvecImage());
}

void ExoCalculReflechi::EcranInitialiserType()
{
    // Stopped and disarmed before the base class resets the screen, so a delay left from the
    // previous page cannot hide the new page's picture.
    minuterie1->stop();
    minuterieDue_ = false;
    Cadre_Correction->hide();
    ExoLettres::EcranInitialiserType();
}

void ExoCalculReflechi::LitEcran(const ClesPage& cles)
{
    exercice_ = cles.Ligne("Texte.Exercice");
    clavierPage_ = LitClavier(cles);
    interprete_ = cles.Present("Flag.EvalInterprete");
    // Tenths of a second, made milliseconds once, rounded.
    dureeMs_ = std::max(0, EntierVerifie(ValeurNumerique(cles.Ligne(Cle(QString(), QStringLiteral("Data.DureeAffichage")))) * 100));
    chaine_ = LitSon(cles, QStringLiteral("Data.ChaineSonore"));
}

QString ExoCalculReflechi::Fn_SujetPage() const
{
    return Fn_PremSolution(exercice_);
}

SonPaquet ExoCalculReflechi::SonItem() const
{
    return Page().estExercice() ? chaine_ : SonPaquet{};
}

void ExoCalculReflechi::AfficheEcranType()
{
    if (!Page().estExercice()) {
        // Line1 gives its place in pixels, hence the conversion to the twips used for the height
        // available. The picture may reach down to that line because this page has no slots.
        AfficheImageDessin(Dessin, Page().image.chemin, static_cast<int>(kLargeurInterieure),
                           Line1->y() * TwipsParPixel, ImageAbsente::Cachee);
        return;
    }
    Clavier()->Modele().options.interprete = interprete_;
    // A page whose slots cannot be prepared is refused before its picture is loaded.
    if (!PrepareLettres(exercice_, clavierPage_, false)) {
        RefusePage();
        return;
    }
    AfficheImageDessin(Dessin, Page().image.chemin, static_cast<int>(kLargeurInterieure), static_cast<int>(kHautCases),
                       ImageAbsente::Cachee);
    // The constructor gives the picture no size, so the frame is fitted once the image has been
    // displayed.
    Cadre_Correction->Entoure(Dessin);
}

void ExoCalculReflechi::MontreClavier(bool visible)
{
    // The keys come back only when the page has some; the two arrows follow the request alone,
    // since they serve to move between slots in either case.
    for (int k = 0; k < Clavier()->NombreTouches(); ++k)
        Clavier()->Btn_clavier(k)->setVisible(visible && !Clavier()->Modele().Touches().isEmpty());
    Clavier()->Btn_FlècheGauche->setVisible(visible);
    Clavier()->Btn_FlècheDroite->setVisible(visible);
}

// Shows the picture and blinks the frame around it twice, with a sound at each step. It ends with
// the frame hidden and the picture still shown, ready for LanceMinuterie.
void ExoCalculReflechi::CompteARebours()
{
    Dessin->show();
    Cadre_Correction->FixeCouleur(kBleu);
    const struct { bool visible; const char* son; } pas[] = {
        {true, "pointe"}, {false, "pointe"}, {true, "pointe"}, {false, "accroc"}};
    for (const auto& p : pas) {
        Cadre_Correction->setVisible(p.visible);
        // Paints at once instead of waiting for the event loop, so that each state of the frame is
        // seen before the next one replaces it.
        Cadre_Correction->repaint();
        JoueWav(Son(QString::fromLatin1(p.son)), 0);
    }
}

void ExoCalculReflechi::LanceMinuterie()
{
    // With a duration of 0 the picture is not timed and stays shown. The test on the page also
    // prevents a countdown that outlived its page from starting a delay.
    if (dureeMs_ > 0 && !PageFermee())
        minuterie1->start(dureeMs_);
}

void ExoCalculReflechi::Btn_Commencer_ClickType()
{
    // Taken before any typing: this count is the basis for the cost of a wrong try and for the cap
    // on errors at the end.
    Compte().ATrouverPage = Clavier()->Modele().ATrouver();
    // The display time starts once the page's sounds have started (ApresSonsPage): a spoken
    // instruction waited for before the item sound then never shortens it.
    if (AvecImage() && dureeMs_ > 0) {
        CompteARebours();
        minuterieDue_ = true;
    }
    Clavier()->Commence();
    Clavier()->ActiveSaisie(true);
}

void ExoCalculReflechi::ApresSonsPage()
{
    if (minuterieDue_) {
        // Cleared before the launch, so a later call for the same page does not start the display
        // time again.
        minuterieDue_ = false;
        LanceMinuterie();
    }
}

void ExoCalculReflechi::minuterie1_Timer()
{
    minuterie1->stop();
    if (PageFermee())
        return;
    Dessin->hide();
    Cadre_Correction->hide();
    // The flash button follows the give-up button: if the page's controls are disabled when the
    // time runs out, it stays disabled too.
    Btn_Flash->setEnabled(Btn_Abandonner->isEnabled());
}

void ExoCalculReflechi::Btn_Flash_Click()
{
    if (PageFermee() || !AvecImage())
        return;
    Btn_Vérifier->hide();
    MontreClavier(false);
    // A delay still running from an earlier display would otherwise hide the picture in the middle
    // of the new countdown.
    minuterie1->stop();
    CompteARebours();
    LanceMinuterie();
    ++Deroulement().NbAides;
    MontreClavier(true);
    // The check button returns only if the model reports the writing as finished, whatever its
    // state was before the flash.
    Btn_Vérifier->setVisible(Clavier()->Modele().Fn_IsTerminé());
}

void ExoCalculReflechi::Recommence()
{
    if (!Page().estComptee() || PageFermee() || Clavier()->Occupe())
        return;
    Clavier()->Modele().Defaire();
    // On a page without a picture this returns at once, leaving the undo and the cursor move. With
    // one, starting again shows the picture anew and counts as a help.
    Btn_Flash_Click();
    Clavier()->PointeLettre(-1, true);
}

void ExoCalculReflechi::Dessin_Click()
{
    if (chaine_.fichier.existe())
        Sons().JoueSon(chaine_.fichier.chemin, chaine_.volumeGauche, chaine_.volumeDroit);
}

void ExoCalculReflechi::Vérifier(ModeVerification mode)
{
    if (PageFermee() || Clavier()->Occupe())
        return;
    const bool passer = mode == ModeVerification::Passer;
    ModeleLettres& modele = Clavier()->Modele();
    if (passer && Clavier()->NombreLettres() > 0)
        Clavier()->FixeLettreCourante(0);
    // No flash may be asked for and no delay may hide the picture while the writing is judged.
    Btn_Flash->setEnabled(false);
    minuterie1->stop();
    DebutVerification();
    if (modele.CurseurValide())
        modele.Case(modele.LettreCourante()).fond = FondCase::Normal;
    Clavier()->Rafraichit();

    bool juste = false;
    bool faux = false;
    QString ecriture = EcritureTapee(modele);
    // Giving up on an interpreted writing skips the judgement: juste and faux both stay false, so
    // no error is added and the first solution is shown below.
    if (!(interprete_ && passer)) {
        const JugementEcriture j = JugeEcriture(modele, exercice_, interprete_, [&](int i, bool trouvee) {
            Clavier()->Rafraichit();
            if (i < 0) {
                Cadre_Correction->FixeCouleur(kRouge);
                if (AvecImage()) {
                    Cadre_Correction->show();
                    if (!passer)
                        Btn_Flash_Click();
                }
            }
            JoueWav(Son(trouvee ? QStringLiteral("reussi") : QStringLiteral("echec")), 0);
        });
        ecriture = j.ecriture;
        juste = j.juste;
        faux = !j.juste;
        Compte().TrouvesPage += j.trouves;
        if (faux && interprete_ && AvecImage()) {
            Cadre_Correction->FixeCouleur(kRouge);
            Cadre_Correction->show();
            if (!passer)
                Btn_Flash_Click();
        }
    }
    // Tested again because the page may have closed while the judgement played its sounds and its
    // countdown.
    if (PageFermee())
        return;
    if (faux) {
        AjouteRapport(QStringLiteral(" \\cf1 ") + LigneListe(PrefixeErreurs, {ecriture}));
        // With 7 slots to find, the rule stated at kDiviseurErreurs gives 3 errors for this try.
        Compte().ErreursPage += CoutEssai(Compte().ATrouverPage, kDiviseurErreurs);
    }
    if (passer)
        AjouteRapport(LigneAbandon());
    // A wrong try leaves the page open: the number of slots still empty is displayed and the input
    // is enabled again. Giving up goes on to the answer instead.
    if (faux && !passer) {
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(modele.fn_CompteVide())
                                  + QStringLiteral(" à trouver"));
        Etiq_Commentaire->show();
        Icones_Actives(true);
        Clavier()->ActiveSaisie(true);
        modele.FixeLettreCourante(-1);
        Clavier()->PointeLettre(-1, true);
        return;
    }

    if (AvecImage())
        Dessin->show();
    if (juste) {
        Cadre_Correction->FixeCouleur(kVert);
        Cadre_Correction->setVisible(AvecImage());
    }
    MontreClavier(false);
    // A right answer is shown as the pupil wrote it, since several writings may be accepted;
    // otherwise the first solution is shown.
    Clavier()->MontreTexte(juste ? ecriture : Fn_PremSolution(exercice_));
    if (Page().estComptee()) {
        ComptePage& c = Compte();
        AjouteItems(c.ATrouverPage);
        // Repeated tries cannot cost more than the page holds: with 6 slots, three wrong tries at
        // 3 errors make 9, brought back to 6.
        c.ErreursPage = std::min(c.ErreursPage, c.ATrouverPage);
    }
    FinDePage();
}
