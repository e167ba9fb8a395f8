/*
 * Runs one modal round of writing an arithmetic expression on a letter keyboard, with request and
 * answer both passed as text through TexteEchange. The constructor copies the request, builds the
 * controls and ends with EcranCharger, which gives the expression to the keyboard and opens input.
 * Btn_Vérifier and Btn_Passer both lead to Vérifier, which shuts input, has the slots judged, adds
 * the result to reponse_ and then reopens input, closes, or shows the text with Btn_Suite. While
 * it runs, verification_ turns the other handlers away and fermetureDemandee_ remembers a wish to
 * close. accept and reject both pass through done, which hands reponse_ back.
 */
#include "exercises/numbers/ExpressionCommune.h"

#include "core/DansEcran.h"
#include "core/Dialogue.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/frame/DeroulementExercice.h"
#include "exercises/numbers/JugementEcriture.h"
#include "exercises/words/ClavierLettres.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The window's design, in twips.
constexpr double kLargeur = 7005;
constexpr double kHauteur = 3315;
constexpr double kHautBarre = 60;
constexpr double kLargeurOutil = 420;
constexpr double kHauteurOutil = 435;
// A wrong try of the callers other than the balance costs Int(slots to find / 2) + 1 errors.
constexpr int kDiviseurErreurs = 2;

// Top and height are fixed here so that the tools stand on one row; a caller gives just the left
// edge and the width.
QPushButton* Outil(QWidget* parent, const QString& nom, const QString& tag, double gauche, double largeur,
                   const QString& bulle)
{
    QPushButton* bouton = BoutonTag(parent, nom, tag, bulle);
    PlaceTwips(bouton, gauche, kHautBarre, largeur, kHauteurOutil);
    return bouton;
}

// The window grows with its keys up to the height of the exercise windows.
constexpr double kHauteurMaxi = 7470;

// Shared by Tient and EcranCharger, so the fit test starts from the same font as the real
// keyboard.
QFont PoliceExpression()
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(18);
    police.setBold(true);
    return police;
}

// The lower limit is 7470 - 120 = 7350 twips: the tallest window less the 120 twips that
// EcranCharger keeps free under the buttons. A change to one of these margins must be made to the
// other.
PlaceClavier PlaceExpression()
{
    PlaceClavier place;
    place.largeurInterieure = kLargeur;
    place.hautCases = 840;
    place.gaucheFlecheGauche = 3000;
    place.gaucheFlecheDroite = 3540;
    place.largeurFleche = 540;
    place.hauteurFleches = kHauteurOutil;
    place.limiteBasse = kHauteurMaxi - 120;
    return place;
}

} // namespace

// Works on a throwaway model, so a caller can ask before any window exists. Font and layout are
// those of the real keyboard; no value from PoliceClavier means that nothing fits.
bool ExpressionCommune::Tient(const QString& expression, const QString& clavier)
{
    ModeleLettres modele(MembreClavier::Expression);
    modele.PrépareLettres(expression);
    modele.AjouteTouchesSupplementaires(clavier);
    return PoliceClavier(modele, PoliceExpression(), PlaceExpression()).has_value();
}

ExpressionCommune::ExpressionCommune(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("ExpressionCommune"));
    // Copied at once because TexteEchange is reused: Btn_Abandonner2_Click puts its question
    // there, and done puts the answer there.
    demande_ = LitDemandeExpression(TexteEchange);
    // The report starts as the caller's text, so the lines added later follow it and the caller
    // gets the whole back.
    reponse_.rapport = demande_.rapport;
    FixeTailleInterieure(this, kLargeur, kHauteur);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(18);
    police.setBold(true);
    setFont(police);

    EtiqConsigne = new QLabel(this);
    EtiqConsigne->setObjectName(QStringLiteral("EtiqConsigne"));
    EtiqConsigne->setTextFormat(Qt::PlainText);
    EtiqConsigne->setWordWrap(true);
    QFont consigne(QStringLiteral("Arial"));
    consigne.setPointSize(12);
    consigne.setBold(true);
    EtiqConsigne->setFont(consigne);
    PlaceTwips(EtiqConsigne, 120, 60, 4995, 615);

    Btn_ConsigneOrale = Outil(this, QStringLiteral("Btn_ConsigneOrale"), QStringLiteral("Btn_Cassette"), 5580,
                              kLargeurOutil, QStringLiteral(" Ecouter la consigne "));
    Btn_Passer = Outil(this, QStringLiteral("Btn_Passer"), QStringLiteral("Btn_Passer"), 6000, kLargeurOutil,
                       QStringLiteral(" Langue au chat "));
    Btn_Abandonner = Outil(this, QStringLiteral("Btn_Abandonner"), QStringLiteral("Btn_Balance"), 6420, 480,
                           QStringLiteral(" Revenir à la pesée"));
    // Shares its left edge, 6420 twips, with Btn_Abandonner; the source of the request decides
    // below which of the two shows.
    Btn_Abandonner2 = Outil(this, QStringLiteral("Btn_Abandonner2"), QStringLiteral("Btn_Fermer"), 6420,
                            kLargeurOutil, QStringLiteral("Abandonner"));
    Btn_Vérifier = BoutonTag(this, QStringLiteral("Btn_Vérifier"), QStringLiteral("BtnT_Verifier"));
    Btn_Vérifier->setText(QStringLiteral("Vérifier"));
    Btn_Suite = BoutonTag(this, QStringLiteral("Btn_Suite"), QStringLiteral("BtnT_Suite"));
    Btn_Suite->setText(QStringLiteral("Suite"));
    for (QPushButton* bouton : {Btn_Vérifier, Btn_Suite, Btn_Abandonner, Btn_Abandonner2})
        bouton->hide();
    connect(Btn_ConsigneOrale, &QPushButton::clicked, this, [this] { Btn_ConsigneOrale_Click(); });
    connect(Btn_Passer, &QPushButton::clicked, this, [this] { Btn_Passer_Click(); });
    connect(Btn_Abandonner, &QPushButton::clicked, this, [this] { Btn_Abandonner_Click(); });
    connect(Btn_Abandonner2, &QPushButton::clicked, this, [this] { Btn_Abandonner2_Click(); });
    connect(Btn_Vérifier, &QPushButton::clicked, this, [this] { Btn_Vérifier_Click(); });
    connect(Btn_Suite, &QPushButton::clicked, this, [this] { Btn_Suite_Click(); });

    HotesClavier hotes;
    // The enabled state of Btn_Abandonner doubles as the keyboard's permission, even for callers
    // where that button stays hidden. Icones_Actives(false) therefore stops typing too.
    hotes.saisiePermise = [this] { return Btn_Abandonner->isEnabled() && !verification_; };
    hotes.montreVerifier = [this](bool visible) { Btn_Vérifier->setVisible(visible); };
    hotes.echap = [this] { Echap(); };
    hotes.apresDefaire = [this] { Icones_Actives(true); };
    // Built after Btn_Vérifier and Btn_Abandonner, which the callbacks above use through their
    // pointers.
    clavier_ = new ClavierLettres(this, MembreClavier::Expression, PlaceExpression(), std::move(hotes));
    FixeTag(clavier_->Btn_Défaire, QStringLiteral("Btn_Defaire"));
    clavier_->Btn_Défaire->setText(QString());
    PlaceTwips(clavier_->Btn_Défaire, 5160, kHautBarre, kLargeurOutil, kHauteurOutil);
    connect(clavier_->Btn_Défaire, &QPushButton::clicked, this, [this] { Icones_Actives(true); });

    // The common look, then the caption of this window.
    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Expression"));
    Place();
    Btn_Abandonner->setVisible(Balance());
    Btn_Abandonner2->setVisible(demande_.source == SourceRegroupeMath || demande_.source == SourceColorieMath);

    sonReussi_ = SonAleatoire(DossierRessources, QStringLiteral("reussi"));
    sonEchec_ = SonAleatoire(DossierRessources, QStringLiteral("echec"));
    sonTransi_ = SonAleatoire(DossierRessources, QStringLiteral("transi"));
    EcranInitialiser();
    Btn_ConsigneOrale->setEnabled(QFileInfo(demande_.consigneSonore).isFile());
    // Must follow EcranInitialiser, which clears this label.
    EtiqConsigne->setText(demande_.consigne);
    Btn_Passer->setEnabled(true);
    // Needed for every caller, hidden button or not, since saisiePermise reads this state.
    Btn_Abandonner->setEnabled(true);
    Btn_Abandonner2->setEnabled(true);

    // The window sees every key before its controls.
    qApp->installEventFilter(this);
    // Comes last: it may play sonTransi_, chosen above, and it opens input on a finished window.
    EcranCharger();
}

ExpressionCommune::~ExpressionCommune()
{
    // The filter sits on the application, not on this window. It is taken off while the object is
    // still whole, so events sent during the teardown no longer come to eventFilter.
    qApp->removeEventFilter(this);
}

// Without a parent the position is left alone. The caller's picture is looked up by object name,
// so this class needs to know nothing of the caller's type; a missing or hidden picture leads to
// the centred position.
void ExpressionCommune::Place()
{
    QWidget* appelant = parentWidget();
    if (!appelant)
        return;
    const QString image = demande_.source == SourceColorieMath ? QStringLiteral("Picture1") : QStringLiteral("Dessin");
    const QWidget* dessin = appelant->findChild<QWidget*>(image);
    const bool surAppelant = (Balance() || demande_.source == SourceRegroupeMath || demande_.source == SourceColorieMath)
        && dessin && dessin->isVisible();
    const QRect cadre = appelant->window()->geometry();
    if (surAppelant)
        move(cadre.topLeft());
    else
        move(cadre.center() - QPoint(width() / 2, height() / 2));
}

void ExpressionCommune::EcranInitialiser()
{
    EtiqConsigne->clear();
    Btn_Vérifier->hide();
    clavier_->Reinitialise();
}

void ExpressionCommune::EcranCharger()
{
    clavier_->FixePolice(PoliceExpression());
    clavier_->Modele().options.interprete = demande_.interprete;
    // The caller refused a page whose expression cannot fit; a request written otherwise that
    // does not fit shows no slot.
    clavier_->PrépareClavier(demande_.expression, demande_.clavier);
    // Read once the slots are prepared; Vérifier works out the cost of a wrong try from it.
    reponse_.aTrouver = clavier_->Modele().ATrouver();
    clavier_->Commence();
    clavier_->ActiveSaisie(true);

    // The buttons stand on the arrows' line; the window grows when the keys take two rows.
    const int haut = clavier_->Btn_FlècheGauche->y();
    const int hauteur = TwipsVersPixels(kHauteurOutil);
    Btn_Vérifier->setGeometry(TwipsVersPixels(4800), haut, TwipsVersPixels(2055), hauteur);
    Btn_Suite->setGeometry(Btn_Vérifier->geometry());
    // The height needed is the arrows' top plus 435 for the buttons and 120 of margin, and it
    // never drops below the design's 3315 twips. Arrows at 2400 need 2955, so the window stays at
    // 3315; arrows at 3000 need 3555, so it grows.
    const int hauteurFenetre = std::max(TwipsVersPixels(kHauteur), haut + hauteur + TwipsVersPixels(120));
    FixeTailleFenetre(this, QSize(SurfaceFenetre(this)->width(), hauteurFenetre));

    if (QFileInfo(demande_.consigneSonore).isFile() && !demande_.silence)
        Sons().JoueSon(demande_.consigneSonore, demande_.volumeGauche, demande_.volumeDroit);
    else
        JoueWav(sonTransi_, 1);
}

// Undo also depends on the pupil having begun, which is why the keyboard's undo callback calls
// this again: taking back the last letter must grey the button.
void ExpressionCommune::Icones_Actives(bool actif)
{
    Btn_Abandonner->setEnabled(actif);
    Btn_Passer->setEnabled(actif);
    Btn_ConsigneOrale->setEnabled(actif && !demande_.consigneSonore.trimmed().isEmpty() && !demande_.silence);
    clavier_->Btn_Défaire->setEnabled(actif && clavier_->Modele().fn_IsCommencé());
}

void ExpressionCommune::Btn_Vérifier_Click()
{
    if (verification_)
        return;
    // Set before judging, because a wrong try for the balance replaces it with "Erreur".
    reponse_.sortie = QStringLiteral("Répondu");
    Vérifier(ModeExpression::Verifier);
}

void ExpressionCommune::Btn_Passer_Click()
{
    // Once Btn_Suite shows, the result is settled; judging the same slots again would add to the
    // counters a second time.
    if (verification_ || Btn_Suite->isVisible())
        return;
    reponse_.sortie = QStringLiteral("Passer");
    Vérifier(ModeExpression::Passer);
}

// Judges a check and a give-up alike, so letters already right still count when the pupil passes.
// A wrong check closes the window for the balance and reopens input for the other callers; a right
// writing or a give-up ends the round with Btn_Suite.
void ExpressionCommune::Vérifier(ModeExpression mode)
{
    if (verification_)
        return;
    verification_ = true;
    const bool passer = mode == ModeExpression::Passer;
    Icones_Actives(false);
    Btn_Vérifier->hide();
    clavier_->ActiveSaisie(false);
    ModeleLettres& modele = clavier_->Modele();
    // The cursor's highlight is taken off before judging. The test is needed because the current
    // slot can be -1, which is no index.
    if (modele.CurseurValide())
        modele.Case(modele.LettreCourante()).fond = FondCase::Normal;
    clavier_->Rafraichit();
    // Painted at once, since judging goes on inside this same handler.
    repaint();

    // Called as slots are judged: the new look is painted first, then the sound plays, so that the
    // pupil sees what is being heard.
    const JugementEcriture j = JugeEcriture(modele, demande_.expression, demande_.interprete, [&](int, bool trouvee) {
        clavier_->Rafraichit();
        repaint();
        JoueWav(trouvee ? sonReussi_ : sonEchec_, 0);
    });
    // Added, not assigned, because a caller other than the balance may go through several tries in
    // one window.
    reponse_.trouves += j.trouves;
    if (!j.juste) {
        // With 5 slots to find, a wrong try costs Int(5 / 2) + 1 = 3 errors, and 1 for the
        // balance. A give-up on a wrong writing pays the same.
        reponse_.erreurs += Balance() ? 1 : CoutEssai(reponse_.aTrouver, kDiviseurErreurs);
        reponse_.rapport += LigneListe(PrefixeErreurs, {j.ecriture});
    }
    if (passer)
        reponse_.rapport += LigneAbandon(QStringLiteral("l'écriture mathématique"));
    // Cleared before input is reopened below, because saisiePermise refuses keys as long as it is
    // set.
    verification_ = false;

    if (!j.juste && !passer) {
        if (Balance()) {
            reponse_.sortie = QStringLiteral("Erreur");
            reject();
            return;
        }
        clavier_->ActiveSaisie(true);
        modele.FixeLettreCourante(-1);
        clavier_->PointeLettre(-1, true);
        Icones_Actives(true);
    } else {
        clavier_->Masque();
        // A pupil who passes on a right writing sees that writing; otherwise the first solution is
        // shown.
        clavier_->MontreTexte(j.juste ? j.ecriture : Fn_PremSolution(demande_.expression));
        Btn_Suite->show();
        Btn_Suite->setFocus();
    }
    // Carries out the close that Echap or closeEvent put off. reponse_ is complete by now, so the
    // caller still receives this try.
    if (fermetureDemandee_)
        reject();
}

void ExpressionCommune::Btn_ConsigneOrale_Click()
{
    Sons().JoueSon(demande_.consigneSonore, demande_.volumeGauche, demande_.volumeDroit);
}

void ExpressionCommune::Btn_Abandonner_Click()
{
    if (verification_)
        return;
    // The found count is dropped, but errors from earlier tries stay in the answer.
    reponse_.trouves = 0;
    reponse_.rapport += QStringLiteral("xxxxx Retour à la pesée.") + FinParagrapheRTF;
    reponse_.sortie = QStringLiteral("Abandon");
    reject();
}

void ExpressionCommune::Btn_Abandonner2_Click()
{
    if (verification_)
        return;
    TexteEchange = DemandeDialogue(QuestionConfirmation(QStringLiteral("Abandon"),
                                                         QStringLiteral("Vous voulez abandonner cette réponse ?")));
    {
        // The inner block destroys the dialog before its reply is read from TexteEchange.
        Dialogue question(this);
        question.exec();
    }
    // Any reply but "gauche" goes back to the exercise with reponse_ untouched.
    if (TexteEchange != QLatin1String("gauche"))
        return;
    reponse_.trouves = 0;
    reponse_.rapport += QStringLiteral("xxxxx Abandon sur l'expression.") + FinParagrapheRTF;
    reponse_.sortie = QStringLiteral("Abandon");
    reject();
}

void ExpressionCommune::Btn_Suite_Click()
{
    accept();
}

// Unlike the abandon buttons, this leaves the counters and reponse_.sortie as they are. During a
// check it just notes the request, for Vérifier to act on.
void ExpressionCommune::Echap()
{
    if (verification_) {
        fermetureDemandee_ = true;
        return;
    }
    hide();
    reject();
}

void ExpressionCommune::closeEvent(QCloseEvent* evenement)
{
    if (verification_) {
        fermetureDemandee_ = true;
        // Ignoring the event keeps the window alive until Vérifier, still running, has finished
        // with its members.
        evenement->ignore();
        return;
    }
    FenetreFixe::closeEvent(evenement);
}

// The answer must be in TexteEchange before the base class ends exec, as OuvreExpression reads it
// right afterwards.
void ExpressionCommune::done(int resultat)
{
    // Every way out writes the answer, once.
    if (!reponseEcrite_) {
        reponseEcrite_ = true;
        TexteEchange = EcritReponseExpression(reponse_);
    }
    FenetreFixe::done(resultat);
}

// Receives the events of the whole application, so it first drops what is not a key press for this
// window. Returning false lets an event go on its way; true stops it. Once the answer is written,
// the keyboard gets nothing more.
bool ExpressionCommune::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress || reponseEcrite_)
        return false;
    auto* controle = qobject_cast<QWidget*>(objet);
    if (!controle || controle->window() != this)
        return false;
    // Only the first delivery of a key: the focused control, or the window when none has it.
    QWidget* destinataire = focusWidget() ? focusWidget() : this;
    // A key that a control ignores is passed to its parents, and the filter sees each step;
    // without this test one press could be typed twice.
    if (controle != destinataire)
        return false;
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        // Enter moves the focus on, as Tab does: it never presses a key of the keyboard.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // This Tab comes back through the filter, where it is no Enter and goes to
        // clavier_->Touche, so there is no endless loop.
        QCoreApplication::sendEvent(destinataire, &tab);
        return true;
    }
    return clavier_->Touche(touche);
}

// Blocks until the window closes. done has filled TexteEchange by the time exec returns, so the
// window can be destroyed before the text is read.
ReponseExpression OuvreExpression(QWidget* appelant, const DemandeExpression& demande)
{
    TexteEchange = EcritDemandeExpression(demande);
    {
        ExpressionCommune fenetre(appelant);
        fenetre.exec();
    }
    return LitReponseExpression(TexteEchange);
}
