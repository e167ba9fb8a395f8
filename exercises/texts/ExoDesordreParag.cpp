/*
 * Shows the paragraphs of a text as shuffled read-only boxes and lets the pupil restore their
 * order by swapping neighbours. ordre_ holds the answer: a move changes it at once, and the timer
 * then only slides the two boxes to the places it already gives them. Boxes and hauts_ are indexed
 * by paragraph, buttons and places_ by place on screen, and ordre_ translates between the two.
 * PrépareParagraphes builds both sides, Btn_Commencer_ClickType shuffles, and Vérifier or
 * VerificationFinale judges. The check, the give-up, the hiding and the clearing of a page call
 * FinitEchange first, so that none of them meets a box halfway.
 */
#include "exercises/texts/ExoDesordreParag.h"

#include "core/Accessibilite.h"
#include "core/Clavier.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/PagesExercice.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/frame/EtiquetteClic.h"
#include "exercises/texts/OutilsTexte.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {
// The window's design, in twips.
constexpr int kEcartPlaces = 60;
// The boxes stand under the instruction line (the frame's, at 720 and 30 thick), clear of it.
constexpr int kYLigneConsigne = 735;
constexpr int kPremierePlace = kYLigneConsigne + kEcartPlaces;
constexpr int kYLigneEtat = 6960;
constexpr int kHauteurBouton = 375;  // of a move-up button
constexpr int kGaucheBoite = 600;
constexpr int kLargeurBoite = 9375;
// The other box, narrowed on the left, ends at 600 + 4686 = 5286, one twip before this one starts,
// so the two pass each other without overlapping.
constexpr int kGaucheEchange = 5287;  // a box in motion stands on the right half...
constexpr int kLargeurEchange = 4686; // ...this wide
constexpr int kPas = 60;              // one step of the exchange
constexpr int kGaucheBouton = 180;
const QRect kCadreImage(420, 5100, 2415, 1815);
const QString kTagMonter = QStringLiteral("Btn_FlecheHautCourte");
const QString kAideClavier = QStringLiteral("Ctrl + flèche vers le haut ou vers le bas : déplacer ce paragraphe");

// A paragraph's box: it takes the focus by Tab and shows the dotted frame while it has it, so
// that the pupil sees which paragraph Ctrl and the up or down arrow move.
class BoiteParagraphe : public QPlainTextEdit {
public:
    explicit BoiteParagraphe(QWidget* parent) : QPlainTextEdit(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setToolTip(kAideClavier);
        setAccessibleDescription(kAideClavier);
    }

protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        // The text is painted first, then the frame over it, on the viewport because a scroll
        // area's paint events are for that widget.
        QPlainTextEdit::paintEvent(evenement);
        if (hasFocus())
            CadreFocus(viewport());
    }
    void focusInEvent(QFocusEvent* evenement) override
    {
        QPlainTextEdit::focusInEvent(evenement);
        // paintEvent draws the frame only while the box has the focus, so gaining or losing it
        // must ask for a repaint.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* evenement) override
    {
        QPlainTextEdit::focusOutEvent(evenement);
        viewport()->update();
    }
};
} // namespace

ExoDesordreParag::ExoDesordreParag(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoDesordreParag")), parent)
{
    EtiqConsigne = CreeConsigne(this, QStringLiteral("EtiqConsigne"));
    Timer.setInterval(20);
    connect(&Timer, &QTimer::timeout, this, &ExoDesordreParag::Timer_Timer);
}

QPushButton* ExoDesordreParag::CreeBoutonMonter()
{
    // The button's index is the place it will take in Btn_Monter, so the caller must append it
    // before creating another; the click handler keeps that number for the button's whole life.
    const int index = static_cast<int>(Btn_Monter.size());
    // Reached by Tab and pressed by Space; the dotted frame shows the focus over its picture.
    QPushButton* bouton =
        HabilleBoutonTag(new BoutonCadre(this), QStringLiteral("Btn_Monter"), kTagMonter, QStringLiteral("Monter"));
    DonneImageBouton(bouton, ChargeImage(FichierImageTag(bouton->objectName(), kTagMonter)));
    bouton->hide();
    connect(bouton, &QPushButton::clicked, this, [this, index] { Btn_Monter_Click(index); });
    return bouton;
}

void ExoDesordreParag::EcranInitialiserType()
{
    // Must come before the boxes are deleted: it stops the timer, whose ticks use them, and its
    // last placing still needs the boxes, the buttons and ordre_.
    FinitEchange();
    EtiqConsigne->clear();
    Apercu->hide();
    qDeleteAll(Saisie_Paragraphe);
    Saisie_Paragraphe.clear();
    qDeleteAll(Btn_Monter);
    Btn_Monter.clear();
    paragraphes_.clear();
    ordre_ = OrdreParagraphes();
    places_.clear();
    hauts_.clear();
}

void ExoDesordreParag::LitEcran(const ClesPage& cles)
{
    texte_ = cles.Texte("Texte.Exercice");
}

void ExoDesordreParag::AfficheEcranType()
{
    CurseurAttente attente;
    // The picture comes before the paragraphs because PrépareParagraphes measures the room left
    // above Apercu.
    cadre_image = kCadreImage;
    AfficheImage(Page().image.chemin);
    if (!Page().estExercice())
        return;
    EtiqConsigne->setText(Page().consigne);
    if (!PrépareParagraphes()) {
        RefusePage();
        return;
    }
    if (paragraphes_.size() < 2) {
        // Nothing to reorder: the page is done as it stands.
        Page().montrer = false;
        FermePage();
        MontreMessage(MessageCommentaire(windowTitle(), QStringLiteral("Rien à remettre en ordre dans ce texte"), false));
        Compte() = {ordre_.Nombre(), ordre_.Nombre(), 0};
        FinDePage();
        return;
    }
    // The boxes still stand in the order of the text, as PrépareParagraphes placed them, so
    // showing them is enough to give the solution.
    if (Page().montrer) {
        for (int i = 0; i < Saisie_Paragraphe.size(); ++i) {
            Colore(i, Qt::black, CouleurPalette(14));
            Saisie_Paragraphe[i]->show();
        }
    }
}

bool ExoDesordreParag::PrépareParagraphes()
{
    paragraphes_ = PrepareParagraphes(texte_);
    const int n = static_cast<int>(paragraphes_.size());
    // isVisibleTo also answers rightly while the window itself is not on screen yet, which
    // isVisible would not.
    const int bas = Apercu->isVisibleTo(this) ? PixelsVersTwips(Apercu->y()) : kYLigneEtat;
    // Shares the room between the boxes, one gap counted for each. Without a picture, 4 paragraphs
    // give (6960 - 795 - 240) / 4 = 1481 twips; 14 give 380, and 15 give 351, which is less than a
    // button's 375 and refuses the page. An empty text gets height 0 and is not refused here.
    hauteur_ = n > 0 ? qRound(double(bas - kPremierePlace - kEcartPlaces * n) / n) : 0;
    const QFont police = PolicePage(Page().police, Page().taille, Page().gras);
    // Each box shows at least a line of its paragraph and holds its button: a page with more
    // paragraphs than that leaves room for is refused.
    if (n > 0 && hauteur_ < std::max(kHauteurBouton, HauteurTwips(police)))
        return false;
    // Items are counted only once the page is known to fit, so a refused page adds none.
    AjouteItems(n);
    Compte().ATrouverPage = n;
    ordre_ = OrdreParagraphes(n);
    int haut = kPremierePlace;
    for (int i = 0; i < n; ++i) {
        auto* boite = new BoiteParagraphe(this);
        boite->setObjectName(QStringLiteral("Saisie_Paragraphe"));
        // Being read-only also lets Tab move on to the next widget, where an editable
        // QPlainTextEdit would insert a tab.
        boite->setReadOnly(true);
        boite->setFrameShape(QFrame::NoFrame);
        boite->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        boite->setFont(police);
        boite->setPlainText(paragraphes_[i]);
        boite->hide();
        Saisie_Paragraphe.append(boite);
        // Both lists need their entry before PlaceBoite, which writes hauts_[i]. With 4 paragraphs
        // and no picture the places are 795, 2336, 3877 and 5418; places_ then stays fixed while
        // hauts_ follows the boxes.
        places_.append(haut);
        hauts_.append(haut);
        PlaceBoite(i, haut, false);
        Colore(i, Qt::black, Qt::white);
        QPushButton* bouton = CreeBoutonMonter();
        bouton->setAccessibleName(QStringLiteral("Monter la case %1").arg(i + 1));
        PlaceTwips(bouton, kGaucheBouton, haut, 315, kHauteurBouton);
        Btn_Monter.append(bouton);
        haut += hauteur_ + kEcartPlaces;
    }
    NommeBoites();
    return true;
}

void ExoDesordreParag::NommeBoites()
{
    NommeSelonPlace({Saisie_Paragraphe.begin(), Saisie_Paragraphe.end()}, QStringLiteral("Case %1"));
}

void ExoDesordreParag::PlaceBoite(int paragraphe, int haut, bool etroite)
{
    // hauts_ is the position in twips that the exchange counts with; reading it back from the
    // widget would bring in the rounding to pixels.
    hauts_[paragraphe] = haut;
    PlaceTwips(Saisie_Paragraphe[paragraphe], etroite ? kGaucheEchange : kGaucheBoite, haut,
               etroite ? kLargeurEchange : kLargeurBoite, hauteur_);
}

void ExoDesordreParag::Colore(int paragraphe, const QColor& texte, const QColor& fond)
{
    QPlainTextEdit* boite = Saisie_Paragraphe[paragraphe];
    QPalette p = boite->palette();
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::Base, fond);
    boite->setPalette(p);
}

void ExoDesordreParag::Btn_Commencer_ClickType()
{
    if (PageFermee())
        return;
    // Only ordre_ is shuffled. Box i keeps the text of paragraph i and goes to the place ordre_
    // gives it: with the four places above, paragraph 0 at place 2 goes to 3877.
    ordre_.Melange(MelangeNumeros(ordre_.Nombre() - 1, 0));
    for (int i = 0; i < Saisie_Paragraphe.size(); ++i) {
        PlaceBoite(i, places_[ordre_.Place(i)], false);
        Colore(i, Qt::black, Qt::white);
        Saisie_Paragraphe[i]->show();
    }
    NommeBoites();
    OrdonneTabulation(this);
    MontreBoutons();
    Btn_Vérifier->show();
}

void ExoDesordreParag::MontreBoutons()
{
    // Starts at 1: button i lifts the paragraph at place i to place i - 1, and nothing is above
    // place 0, so its button stays hidden.
    for (int i = 1; i < Btn_Monter.size(); ++i) {
        Btn_Monter[i]->setVisible(!PageFermee());
        Btn_Monter[i]->setEnabled(!ordre_.MonteeBloquee(i));
    }
}

void ExoDesordreParag::Btn_Monter_Click(int index)
{
    // bas_, haut_ and their places describe a single exchange, so a second one may not start
    // before the first has ended.
    if (EchangeEnCours() || PageFermee())
        return;
    // Both paragraphs are read before Monte, which changes who stands at these two places.
    const int bas = ordre_.ParagrapheEn(index);
    const int haut = ordre_.ParagrapheEn(index - 1);
    if (!ordre_.Monte(index))
        return;
    // A move button pressed by Space loses the focus as the buttons hide: the window holds it
    // meanwhile, and the paragraph takes it back at the end (the button of its new place, or
    // its box where that button is not there or disabled).
    if (Btn_Monter.contains(focusWidget())) {
        setFocus(Qt::OtherFocusReason);
        rendFocus_ = true;
    }
    for (QPushButton* b : Btn_Monter)
        b->hide();
    bas_ = bas;
    placeBasse_ = places_[index];
    haut_ = haut;
    placeHaute_ = places_[index - 1];
    Timer.start();
}

void ExoDesordreParag::Timer_Timer()
{
    // -1 means that no exchange is set up, and there is nothing to slide.
    if (haut_ < 0) {
        Timer.stop();
        return;
    }
    // The upper box slides down on the right half, then the lower one slides up.
    if (hauts_[haut_] < placeBasse_) {
        Saisie_Paragraphe[haut_]->raise();
        // The lower box waits at its own height, narrowed to the left half, while the other comes
        // down on the right. For 1541 twips that takes 26 ticks of 20 ms, the last step cut short
        // by std::min to land exactly on the place.
        PlaceTwips(Saisie_Paragraphe[bas_], kGaucheBoite, hauts_[bas_], kLargeurEchange, hauteur_);
        PlaceBoite(haut_, std::min(hauts_[haut_] + kPas, placeBasse_), true);
        return;
    }
    Saisie_Paragraphe[bas_]->raise();
    // A step that would reach or pass the target is not made: FinitEchange sets the exact place
    // instead. From 2336 to 795 the box makes 25 steps, down to 836, and the next tick ends the
    // exchange.
    if (hauts_[bas_] - kPas > placeHaute_) {
        // PlaceBoite puts a narrow box on the right half, so the left-hand one is placed directly
        // and hauts_ has to be updated by hand.
        PlaceTwips(Saisie_Paragraphe[bas_], kGaucheBoite, hauts_[bas_] - kPas, kLargeurEchange, hauteur_);
        hauts_[bas_] -= kPas;
        return;
    }
    FinitEchange();
}

// Puts both boxes at full width on their final places, whatever the slide had reached, and brings
// the buttons back. It can be called at any time: without an exchange it only stops the timer and
// forgets the focus request.
void ExoDesordreParag::FinitEchange()
{
    Timer.stop();
    const bool rendFocus = std::exchange(rendFocus_, false);
    if (haut_ < 0)
        return;
    const int monte = bas_;
    PlaceBoite(haut_, placeBasse_, false);
    PlaceBoite(bas_, placeHaute_, false);
    // Cleared so that a later call finds no exchange to finish.
    haut_ = bas_ = -1;
    NommeBoites();
    OrdonneTabulation(this);
    MontreBoutons();
    // Unless the pupil went elsewhere meanwhile, or the page ended.
    if (rendFocus && focusWidget() == this && !PageFermee()) {
        const int place = ordre_.Place(monte);
        QPushButton* bouton = Btn_Monter.value(place);
        if (bouton && bouton->isVisibleTo(this) && bouton->isEnabled())
            bouton->setFocus(Qt::OtherFocusReason);
        else
            Saisie_Paragraphe[monte]->setFocus(Qt::OtherFocusReason);
    }
}

// Turns a key into a press of a move button. From place 1, up is button 1 and down is button 2,
// since moving down is the same swap as lifting the paragraph below. Up from place 0 gives index
// 0, refused below; down from the last place gives an index past the list, for which value()
// returns null. The running exchange has to end first, because the buttons are hidden during it
// and Btn_Monter_Click refuses to start another.
void ExoDesordreParag::DeplaceBoite(int paragraphe, bool versHaut)
{
    // A move still sliding ends at once: keys pressed in a row are all done.
    FinitEchange();
    const int place = ordre_.Place(paragraphe);
    const int index = versHaut ? place : place + 1;
    // As the button of that place would: only while it shows and is enabled.
    QPushButton* bouton = Btn_Monter.value(index);
    if (index < 1 || !bouton || !bouton->isVisibleTo(this) || !bouton->isEnabled())
        return;
    Btn_Monter_Click(index);
}

bool ExoDesordreParag::ToucheClavier(QKeyEvent* evenement)
{
    const int touche = evenement->key();
    if ((touche != Qt::Key_Up && touche != Qt::Key_Down) || !(evenement->modifiers() & Qt::ControlModifier))
        return false;
    // Gives -1 when the focus is not on a box, as when the window holds it during an exchange; the
    // key is then left to others.
    const int paragraphe = static_cast<int>(Saisie_Paragraphe.indexOf(focusWidget()));
    if (paragraphe < 0)
        return false;
    DeplaceBoite(paragraphe, touche == Qt::Key_Up);
    return true;
}

QString ExoDesordreParag::TexteErreur(int paragraphe) const
{
    // The dots are added even to a paragraph shorter than 50 characters.
    return paragraphes_[paragraphe].left(50) + QStringLiteral("....");
}

void ExoDesordreParag::Btn_Vérifier_Click()
{
    Vérifier(ModeVerification::Verifier);
}

void ExoDesordreParag::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        VerificationFinale();
        return;
    }
    if (PageFermee() || !Page().estExercice())
        return;
    FinitEchange();
    Icones_Actives(false);
    const ControleParagraphes c = ordre_.Verifie();
    const QColor fond = palette().color(QPalette::Window);
    // The newly accepted boxes turn green one by one, each painted before its sound. User input is
    // kept out of that event loop, so no click can change the order in the middle of the check.
    for (int i : c.nouveaux) {
        Colore(i, CouleurPalette(2), fond);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        JoueWav(Son(QStringLiteral("reussi")), 0);
    }
    ComptePage& compte = Compte();
    if (c.erreur >= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        JoueWav(Son(QStringLiteral("echec")), 0);
        ++compte.ErreursPage;
        if (Page().estComptee())
            AjouteRapport(LigneListe(PrefixeErreurs, {TexteErreur(c.erreur)}));
    }
    // The check may have accepted more paragraphs, so which moves are blocked is asked again.
    MontreBoutons();
    compte.TrouvesPage = c.trouves;
    if (c.trouves < ordre_.Nombre()) {
        Icones_Actives(true);
        return;
    }
    FermePage();
    for (QPushButton* b : Btn_Monter)
        b->hide();
    Btn_Vérifier->hide();
    FinDePage();
}

// Ends the page on a give-up. It does its own scoring and report and finishes with MontreSuite,
// where a page completed through Vérifier goes to FinDePage.
void ExoDesordreParag::VerificationFinale()
{
    if (PageFermee() || !Page().estExercice())
        return;
    FinitEchange();
    Btn_Vérifier->hide();
    Icones_Actives(false);
    const ControleParagraphes c = ordre_.Donne();
    const QColor fond = palette().color(QPalette::Window);
    for (int i = 0; i < ordre_.Nombre(); ++i) {
        Colore(i, ordre_.Accepte(i) ? CouleurPalette(2) : CouleurPalette(12), ordre_.Accepte(i) ? fond : Qt::white);
        // The place is the paragraph's own rank, which is the right order.
        PlaceBoite(i, places_[i], false);
    }
    NommeBoites();
    FermePage();
    // FinitEchange may have shown the buttons again, as the page was still open at that point.
    for (QPushButton* b : Btn_Monter)
        b->hide();
    const int n = ordre_.Nombre();
    ComptePage& compte = Compte();
    compte.TrouvesPage = c.trouves;
    // Replaces the errors counted by earlier checks: each paragraph not accepted is one error.
    // With 2 found out of 5, that is 3 errors and a score of 40.
    compte.ErreursPage = n - c.trouves;
    if (Page().estComptee() && n > 0) {
        // The give-up scores the share found, the errors not taken off.
        DeroulementExercice& run = Deroulement();
        run.NbJustes += compte.TrouvesPage;
        run.NbFaux += compte.ErreursPage;
        // The cast matters: as integers, 2 / 5 would be 0. The test on n above keeps the division
        // from zero.
        run.AjouteScore(double(c.trouves) / n * 100);
        if (c.erreur >= 0)
            AjouteRapport(LigneListe(PrefixeErreurs, {TexteErreur(c.erreur)}));
        AjouteRapport(LigneAbandon());
        AjouteRapport(LigneDecompte(compte));
    }
    MontreSuite();
}

void ExoDesordreParag::MasqueEcran()
{
    // Comes before the hiding, since ending an exchange can show the move buttons again.
    FinitEchange();
    Btn_Vérifier->hide();
    Apercu->hide();
    for (QPlainTextEdit* b : Saisie_Paragraphe)
        b->hide();
    for (QPushButton* b : Btn_Monter)
        b->hide();
}

QStringList ExoDesordreParag::EtatReponse() const
{
    // One entry per paragraph, in the order of the text: its place, then 1 if accepted. Paragraph
    // 0 at place 2 and not accepted gives "2 0". A move counts from its click, not from the end of
    // the slide.
    QStringList etat;
    for (int p = 0; p < ordre_.Nombre(); ++p)
        etat.append(QStringLiteral("%1 %2").arg(ordre_.Place(p)).arg(ordre_.Accepte(p)));
    return etat;
}
