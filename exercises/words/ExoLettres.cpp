/*
 * Provides the steps that windows built on the letter keyboard put together. PrepareLettres makes
 * the slots and sets the number to find, which CommenceSaisie then counts, so it must come first.
 * A check runs through DebutVerification, then JugeCases, then RelanceSiIncomplet, whose false
 * result means that the caller goes on to the end of the page. The slots live in the keyboard's
 * model, the tallies in Compte(), and the keyboard reaches the window through the hooks set in the
 * constructor.
 */
#include "exercises/words/ExoLettres.h"

#include "core/Curseurs.h"
#include "core/HabilleFeuille.h"
#include "core/ServiceSons.h"
#include "core/Textes.h"
#include "core/Twips.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

ExoLettres::ExoLettres(const TraitsType& traits, MembreClavier membre, QWidget* parent)
    : ExoCommun(traits, parent)
{
    EtiqConsigne = EtiquetteConsigne(this, 1920, 120, 7020, 555);

    Dessin = EtiquetteNommee(this, QStringLiteral("Dessin"));
    Dessin->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
    Dessin->installEventFilter(this);

    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignCenter);
    PlaceTwips(Etiq_Commentaire, 240, 6480, 10005, 360);

    Support_Modèle = new QFrame(this);
    Support_Modèle->setObjectName(QStringLiteral("Support_Modèle"));
    Support_Modèle->setFrameShape(QFrame::Box);
    Support_Modèle->setAutoFillBackground(true);
    Support_Modèle->hide();
    // The model stands above the slots, over the picture's foot when the picture is tall.
    DeclareCalque(Support_Modèle);
    Etiq_Modèle = EtiquetteNommee(Support_Modèle, QStringLiteral("Etiq_Modèle"));
    Etiq_Modèle->setAlignment(Qt::AlignCenter);

    // The hooks capture this, so they are valid only while the window lives.
    HotesClavier hotes;
    hotes.verifier = [this] { Btn_Vérifier_Click(); };
    // Typing follows the give-up button: whatever disables that button also stops the keys.
    hotes.saisiePermise = [this] { return Btn_Abandonner->isEnabled() && !PageFermee(); };
    // Once the page is closed, the keyboard can no longer show or hide the check button.
    hotes.montreVerifier = [this](bool visible) {
        if (!PageFermee())
            Btn_Vérifier->setVisible(visible);
    };
    hotes.echap = [this] { FermeParEchap(); };
    hotes.joueSonAttente = [this](const QString& prefixe) { JoueWav(Son(prefixe), 0); };
    // Feeds the same two tallies as JugeCases, one slot at a time.
    hotes.noteAuto = [this](bool trouve) {
        if (trouve)
            ++Compte().TrouvesPage;
        else
            ++Compte().ErreursPage;
    };
    PlaceClavier place;
    place.largeurInterieure = kLargeurInterieure;
    place.hautCases = kHautCases;
    // The arrows' row stays above the line over the status row.
    place.limiteBasse = PixelsVersTwips(Line1->y());
    clavier_ = new ClavierLettres(this, membre, place, std::move(hotes));
}

ExoLettres::ClavierPage ExoLettres::LitClavier(const ClesPage& cles)
{
    ClavierPage c;
    // Without the flag, the extra keys stay empty even when the page gives some.
    if (cles.Booleen(Cle(QString(), QStringLiteral("Flag.Intrus"))))
        c.clavier = cles.Ligne("Texte.Clavier");
    c.majuscules = cles.Booleen("Flag.ClavierMajuscules");
    c.minuscules = cles.Booleen("Flag.MotMinuscules");
    c.tolerance = cles.Booleen(Cle(QString(), QStringLiteral("Flag.ToleranceMajuscules")));
    return c;
}

QFont ExoLettres::PolicePage() const
{
    QFont police(Page().police);
    police.setPointSize(Page().taille);
    police.setBold(Page().gras);
    return police;
}

bool ExoLettres::PrepareLettres(const QString& texte, const ClavierPage& clavier, bool modeAuto)
{
    // Page texts may hold CR LF line ends; the label gets plain line feeds.
    EtiqConsigne->setText(QString(Page().consigne).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QFont police = PolicePage();
    Etiq_Modèle->setFont(police);
    clavier_->FixePolice(police);
    // A reference into the keyboard's model: the switches are set before PrépareClavier, so that
    // they are in place when the slots and keys are made.
    OptionsClavier& options = clavier_->Modele().options;
    options.majuscules = clavier.majuscules;
    options.minuscules = clavier.minuscules;
    options.modeAuto = modeAuto;
    // On failure the number to find is left unset, so the caller must not start the entry.
    if (!clavier_->PrépareClavier(texte, clavier.clavier))
        return false;
    Compte().ATrouverPage = clavier_->Modele().ATrouver();
    return true;
}

void ExoLettres::PlaceModele(const QString& texte, double marge, double hauteurSupport)
{
    Etiq_Modèle->setText(texte);
    const QFontMetricsF mesure(Etiq_Modèle->font());
    // The advance width is in pixels and is turned into twips; the 60 more leave a little room
    // around the text.
    const double largeurEtiquette = mesure.horizontalAdvance(texte) * TwipsParPixel + 60;
    const double hauteurEtiquette = mesure.height() * TwipsParPixel;
    const double largeur = largeurEtiquette + marge;
    const double hauteur = std::max(hauteurSupport, hauteurEtiquette);
    // Centred, with its foot fixed at 4320 - 300 = 4020 whatever its height: a frame 600 high
    // starts at 3420. A width of 2485 puts its left at (10485 - 2485) / 2 = 4000.
    PlaceTwips(Support_Modèle, (kLargeurInterieure - largeur) / 2, kHautCases - kHautModele - hauteur, largeur, hauteur);
    // The label is a child of the frame, so its position counts from the frame's corner.
    PlaceTwips(Etiq_Modèle, (largeur - largeurEtiquette) / 2, (hauteur - hauteurEtiquette) / 2, largeurEtiquette,
               hauteurEtiquette);
    Support_Modèle->show();
}

void ExoLettres::CommenceSaisie()
{
    clavier_->Commence();
    clavier_->ActiveSaisie(true);
    AjouteItems(Compte().ATrouverPage);
}

void ExoLettres::DebutVerification()
{
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    Icones_Actives(false);
    clavier_->ActiveSaisie(false);
}

JugementCases ExoLettres::JugeCases(ModeVerification mode, bool tolerance)
{
    ModeleLettres& modele = clavier_->Modele();
    // Takes the cursor's highlight off its slot before judging. The test comes first because
    // without a valid cursor there is no slot to index.
    if (modele.CurseurValide())
        modele.Case(modele.LettreCourante()).fond = FondCase::Normal;
    const JugementCases j = clavier_->Juge(mode == ModeVerification::Passer, tolerance);
    // Added to the tallies, not assigned, because a page can be checked several times.
    Compte().TrouvesPage += j.trouves;
    Compte().ErreursPage += j.erreurs;
    if (j.erreurs > 0)
        AjouteRapport(LigneListe(PrefixeErreurs, {j.tape}));
    return j;
}

bool ExoLettres::RelanceSiIncomplet(ModeVerification mode)
{
    const ComptePage& c = Compte();
    // Retries only after the pupil's own check: any other mode, or all slots found, lets the
    // caller finish. With 5 to find and 3 found, the comment says 2.
    if (mode != ModeVerification::Verifier || c.TrouvesPage == c.ATrouverPage)
        return false;
    Etiq_Commentaire->setText(QStringLiteral("Il en reste %1 à trouver").arg(c.ATrouverPage - c.TrouvesPage));
    Etiq_Commentaire->show();
    Icones_Actives(true);
    clavier_->ActiveSaisie(true);
    // Starting from -1, before slot 0, lets the first slot be chosen as well.
    clavier_->PointeLettre(-1, true);
    return true;
}

void ExoLettres::MontreTexteFini(const QString& marque)
{
    clavier_->MontreTexte(NettoieTexte(marque, false));
}

void ExoLettres::EcranInitialiserType()
{
    EtiqConsigne->clear();
    Dessin->clear();
    Dessin->hide();
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
    Support_Modèle->hide();
    Etiq_Modèle->clear();
    Etiq_Modèle->hide();
    clavier_->Reinitialise();
}

void ExoLettres::MasqueEcran()
{
    clavier_->Masque();
    Dessin->hide();
    Support_Modèle->hide();
}

bool ExoLettres::ToucheClavier(QKeyEvent* evenement)
{
    return clavier_->Touche(evenement);
}

QStringList ExoLettres::EtatReponse() const
{
    QStringList etat;
    // Each entry joins what the slot shows and its state number by a line feed: "a" in state 2
    // gives "a", a line feed, then "2".
    for (const CaseLettre& c : clavier_->Modele().Cases())
        etat.append(c.affiche + QLatin1Char('\n') + QString::number(int(c.etat)));
    return etat;
}

bool ExoLettres::eventFilter(QObject* objet, QEvent* evenement)
{
    // Reacts to the release of whichever mouse button, and consumes it.
    if (objet == Dessin && evenement->type() == QEvent::MouseButtonRelease) {
        Dessin_Click();
        return true;
    }
    return ExoCommun::eventFilter(objet, evenement);
}
