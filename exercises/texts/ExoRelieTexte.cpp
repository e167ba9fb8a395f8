/*
 * Runs a matching page, where the pupil joins texts of a left column to texts of a right one. The
 * rules live in plateau_, which says what a click does and which rows are right; this code turns
 * its answers into texts, places, colours and sounds. AfficheEcranType builds the rows,
 * Btn_Commencer shuffles them, clicks pass through Clic, and Vérifier judges. Label k of each
 * column shows row k of plateau_. Whether a row is joined is also read back from the positions of
 * its labels, so a change in plateau_ must be followed by AfficheRang.
 */
#include "exercises/texts/ExoRelieTexte.h"

#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/OutilsTexte.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>

namespace {
// The window's design, in twips.
constexpr int kLargeurEtiquette = 4815;
constexpr int kGaucheSepare = 240;
constexpr int kDroiteSepare = 5460;
constexpr int kDecalage = 300;        // a joined right label stands this much further left
constexpr int kEcartAccroche = 10;    // between the two labels of a joined row
constexpr int kHautPremierRang = 760;  // 100 under the instruction line
const QColor kFondSelection(128, 255, 255);

// Text colours (palette indexes) of a row.
constexpr int kSepare = 1;
constexpr int kAccroche = 9;
constexpr int kJuste = 2;
constexpr int kDonne = 12;

void Colore(QLabel* etiquette, int couleur)
{
    QPalette p = etiquette->palette();
    p.setColor(QPalette::WindowText, CouleurPalette(couleur));
    etiquette->setPalette(p);
}

void LaisseVivre()
{
    // Pending paints are carried out so that each step is seen before its sound. User input is
    // held back, not lost, so a click cannot re-enter a check or a join halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

ExoRelieTexte::ExoRelieTexte(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoRelieTexte")), parent)
{
    etiqConsigne = CreeConsigne(this, QStringLiteral("etiqConsigne"));
    // Row 0 exists from the start and is kept through every reset, so texte_gauche[0] and
    // texte_droit[0] can be used even when a page has no pairs.
    texte_gauche.append(CreeEtiquette(true, 0));
    texte_droit.append(CreeEtiquette(false, 0));
}

EtiquetteClic* ExoRelieTexte::CreeEtiquette(bool gauche, int rang)
{
    auto* etiquette = new EtiquetteClic(this);
    etiquette->setObjectName(gauche ? QStringLiteral("texte_gauche") : QStringLiteral("texte_droit"));
    etiquette->setAlignment((gauche ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    etiquette->setAutoFillBackground(true);
    // A small inner margin keeps the two texts of a joined row apart.
    etiquette->setContentsMargins(TwipsVersPixels(60), 0, TwipsVersPixels(60), 0);
    etiquette->setFont(police_);
    Selectionne(etiquette, false);
    etiquette->hide();
    // The row number is captured by value and stays right because labels never change rows; only
    // their texts do.
    if (gauche)
        connect(etiquette, &EtiquetteClic::clique, this, [this, rang] { texte_gauche_MouseDown(rang); });
    else
        connect(etiquette, &EtiquetteClic::clique, this, [this, rang] { texte_droit_MouseDown(rang); });
    return etiquette;
}

void ExoRelieTexte::PrépareFormulaire()
{
    Selectionne(texte_gauche[0], false);
    Selectionne(texte_droit[0], false);
}

void ExoRelieTexte::Icones_ActivesType(bool actif)
{
    // The check button does not follow actif: Btn_Commencer_ClickType and Clic decide when it
    // shows, and Vérifier hides it.
    Q_UNUSED(actif)
}

void ExoRelieTexte::EcranInitialiserType()
{
    etiqConsigne->clear();
    // Both columns shrink together, from the end, down to row 0, which keeps them the same length.
    while (texte_gauche.size() > 1) {
        delete texte_gauche.takeLast();
        delete texte_droit.takeLast();
    }
    for (EtiquetteClic* e : {texte_gauche[0], texte_droit[0]}) {
        e->clear();
        e->hide();
        Colore(e, kSepare);
        Selectionne(e, false);
    }
    plateau_.Prepare({});
}

void ExoRelieTexte::LitEcran(const ClesPage& cles)
{
    texteExercice_ = cles.Texte("Texte.Exercice");
}

void ExoRelieTexte::AfficheEcranType()
{
    CurseurAttente attente;
    AfficheImage(Page().image.chemin);
    if (!Page().estExercice())
        return;
    const QStringList paires = ListePaires(texteExercice_);
    etiqConsigne->setText(Page().consigne);
    // The rows stay above the line over the status row: the letters are made smaller while they
    // would not, and a page whose rows do not fit at a readable size is refused.
    const int basRangs = PixelsVersTwips(Line1->y());
    const auto n = static_cast<int>(paires.size());
    const std::optional<QFont> police =
        PoliceQuiTient(PolicePage(Page().police, Page().taille, Page().gras), [&](const QFont& f) {
            const int h = HauteurTwips(f) + 20;
            // The bottom of the last row must not pass Line1. For h = 350 the step is 350 + 50 =
            // 400, so five rows end at 760 + 1600 + 350 = 2710. The product is taken in qint64 so
            // that a very long list cannot overflow, and an empty list fits by definition.
            return n == 0 || kHautPremierRang + qint64(n - 1) * (h + h / 7) + h <= basRangs;
        });
    if (!police) {
        RefusePage();
        return;
    }
    police_ = *police;
    setFont(police_);
    // This height and the step of a seventh more must match the fitting test above, or rows that
    // passed it could still run over the line.
    const int hauteur = HauteurTwips(police_) + 20;
    plateau_.Prepare(paires);
    AjouteItems(static_cast<int>(paires.size()));
    Compte().ATrouverPage = static_cast<int>(paires.size());
    for (int k = 0; k < paires.size(); ++k) {
        if (k > 0) {
            texte_gauche.append(CreeEtiquette(true, k));
            texte_droit.append(CreeEtiquette(false, k));
        }
        const int haut = kHautPremierRang + k * (hauteur + hauteur / 7);
        for (EtiquetteClic* e : {texte_gauche[k], texte_droit[k]}) {
            e->setFont(police_);
            // Only the top and the size are settled here; AfficheRang sets the horizontal place
            // when the row is shown.
            PlaceTwips(e, PixelsVersTwips(e->x()), haut, kLargeurEtiquette, hauteur);
        }
    }
    // The solution is shown joined until the pupil starts. It cannot be clicked meanwhile, because
    // the click handlers ignore clicks while Btn_Commencer is visible.
    if (Page().montrer) {
        plateau_.MontreSolution();
        for (int k = 0; k < plateau_.NombreRangs(); ++k) {
            AfficheRang(k, kAccroche);
            texte_gauche[k]->show();
            texte_droit[k]->show();
        }
    }
}

void ExoRelieTexte::Btn_Commencer_ClickType()
{
    Mélange();
    // A page without pairs has no label to click, so Clic would never show the check button; it is
    // shown at once instead.
    Btn_Vérifier->setVisible(plateau_.NombreRangs() == 0);
}

void ExoRelieTexte::Mélange()
{
    plateau_.Melange(MelangeRelier(plateau_.NombreRangs()));
    for (int k = 0; k < plateau_.NombreRangs(); ++k) {
        AfficheRang(k, kSepare);
        texte_gauche[k]->show();
        texte_droit[k]->show();
    }
}

void ExoRelieTexte::AfficheRang(int rang, int couleur)
{
    const PlateauRelier::Rang& r = plateau_.Rangs()[rang];
    EtiquetteClic* gauche = texte_gauche[rang];
    EtiquetteClic* droite = texte_droit[rang];
    gauche->setText(r.gauche);
    droite->setText(r.droite);
    gauche->setAccessibleName(r.gauche);
    droite->setAccessibleName(r.droite);
    // Separated, the left label ends at 240 + 4815 = 5055 and the right one starts at 5460.
    // Joined, the right one moves to 5160 and the left one to 5160 - 4815 - 10 = 335, so it ends
    // at 5150.
    const int xDroite = r.accroche ? kDroiteSepare - kDecalage : kDroiteSepare;
    const int xGauche = r.accroche ? xDroite - kLargeurEtiquette - kEcartAccroche : kGaucheSepare;
    droite->move(TwipsVersPixels(xDroite), droite->y());
    gauche->move(TwipsVersPixels(xGauche), gauche->y());
    Colore(gauche, couleur);
    Colore(droite, couleur);
}

void ExoRelieTexte::Accroche(int rang)
{
    AfficheRang(rang, kAccroche);
    Selectionne(texte_gauche[rang], false);
    Selectionne(texte_droit[rang], false);
}

void ExoRelieTexte::Décroche(int rang)
{
    // This only redraws. The row must already be unjoined in plateau_, since AfficheRang takes the
    // places from there.
    AfficheRang(rang, kSepare);
}

bool ExoRelieTexte::fn_EstAccroché(int rang) const
{
    const QLabel* gauche = texte_gauche[rang];
    // The 100 of slack covers the gap of a joined row and pixel rounding: 5150 + 100 passes 5160,
    // while a separated row gives 5155, well short of 5460. Changing the column constants can
    // break this test.
    return PixelsVersTwips(gauche->x() + gauche->width()) + 100 > PixelsVersTwips(texte_droit[rang]->x());
}

bool ExoRelieTexte::fn_TesteFin() const
{
    for (int k = 0; k < plateau_.NombreRangs(); ++k)
        if (!fn_EstAccroché(k))
            return false;
    // True means that every row is joined, rightly or not; it is also true when there are no rows.
    return true;
}

void ExoRelieTexte::Selectionne(EtiquetteClic* etiquette, bool choisie)
{
    QPalette p = etiquette->palette();
    p.setColor(QPalette::Window, choisie ? kFondSelection : palette().color(QPalette::Window));
    etiquette->setPalette(p);
}

void ExoRelieTexte::texte_gauche_MouseDown(int rang)
{
    // Clicks count only between the start and the closing of the page. The test comes before
    // plateau_ is asked, because ClicGauche may already change its state.
    if (Btn_Commencer->isVisible() || PageFermee())
        return;
    Clic(plateau_.ClicGauche(rang), true);
}

void ExoRelieTexte::texte_droit_MouseDown(int rang)
{
    if (Btn_Commencer->isVisible() || PageFermee())
        return;
    Clic(plateau_.ClicDroit(rang), false);
}

void ExoRelieTexte::Clic(const ClicRelier& clic, bool gauche)
{
    QList<EtiquetteClic*>& colonne = gauche ? texte_gauche : texte_droit;
    switch (clic.effet) {
    case EffetClic::Rien:
        break;
    case EffetClic::Decroche:
        Décroche(clic.rang);
        JoueWav(Son(QStringLiteral("annule")), 1);
        break;
    case EffetClic::Selection:
        // A negative ancienneSelection means that nothing was selected in this column before.
        if (clic.ancienneSelection >= 0)
            Selectionne(colonne[clic.ancienneSelection], false);
        Selectionne(colonne[clic.rang], true);
        JoueWav(Son(QStringLiteral("pointe")), 1);
        break;
    case EffetClic::Accroche:
        for (EtiquetteClic* e : colonne)
            Selectionne(e, false);
        // The rows whose text changed place show their new texts; the row that received the
        // clicked text flashes the selection colour while it is joined.
        for (int k = 0; k < plateau_.NombreRangs(); ++k)
            if (!plateau_.Rangs()[k].accroche)
                AfficheRang(k, kSepare);
        Selectionne(colonne[clic.rang], true);
        // The loop above passes over joined rows, so this one is drawn by itself, first in the
        // unjoined colour; Accroche then recolours it and removes the highlight.
        AfficheRang(clic.rang, kSepare);
        LaisseVivre();
        JoueWav(Son(QStringLiteral("accroc")), 1);
        Accroche(clic.rang);
        break;
    }
    // This is evaluated after each click, so separating one row takes the check button away again.
    Btn_Vérifier->setVisible(fn_TesteFin());
}

void ExoRelieTexte::Btn_Vérifier_Click()
{
    Vérifier(ModeVerification::Verifier);
    // Vérifier turns the icons off and returns with them off when rows remain to be found, so they
    // are turned on again here for the next try.
    if (!PageFermee() && Compte().TrouvesPage != Compte().ATrouverPage)
        Icones_Actives(true);
}

void ExoRelieTexte::Vérifier(ModeVerification mode)
{
    if (PageFermee() || !Page().estExercice())
        return;
    const bool final = mode == ModeVerification::Passer;
    Icones_Actives(false);
    Btn_Vérifier->hide();
    ComptePage& compte = Compte();
    QString erreurs;
    QString oublis;
    const auto ligne = [](const PlateauRelier::Rang& r) {
        return QStringLiteral(" \\cf1 ") + TexteRapportSur(r.gauche) + TexteRapportSur(r.droite) + QStringLiteral("\\cf0")
             + FinParagrapheRTF;
    };
    // The wrong rows are listed as the pupil joined them, before the give-up completes them.
    QList<PlateauRelier::Rang> avant = plateau_.Rangs();
    // Verifie runs once, before the first pass of the loop, so plateau_ already holds the outcome
    // for all rows. That is why a wrong row is quoted from avant and a completed one from
    // plateau_.
    for (const JugementRang& j : plateau_.Verifie(final)) {
        switch (j.verdict) {
        case Verdict::Juste:
            ++compte.TrouvesPage;
            AfficheRang(j.rang, kJuste);
            LaisseVivre();
            JoueWav(Son(QStringLiteral("reussi")), 0);
            break;
        case Verdict::Faux:
            erreurs += ligne(avant[j.rang]);
            ++compte.ErreursPage;
            Décroche(j.rang);
            LaisseVivre();
            JoueWav(Son(QStringLiteral("echec")), 0);
            break;
        // A row completed by the give-up counts as an error and not as found, and its own colour
        // sets it apart from the pupil's right rows.
        case Verdict::Complete:
            oublis += ligne(plateau_.Rangs()[j.rang]);
            AfficheRang(j.rang, kDonne);
            LaisseVivre();
            ++compte.ErreursPage;
            JoueWav(Son(QStringLiteral("echec")), 0);
            break;
        }
    }
    // A text selected but not yet joined may still be highlighted when the check starts, so the
    // backgrounds are cleared on all rows.
    for (int k = 0; k < plateau_.NombreRangs(); ++k) {
        Selectionne(texte_gauche[k], false);
        Selectionne(texte_droit[k], false);
    }
    if (Page().estComptee()) {
        if (!erreurs.isEmpty())
            AjouteRapport(QStringLiteral(" ===> Erreur sur :") + FinParagrapheRTF + erreurs);
        if (final) {
            AjouteRapport(LigneAbandon());
            if (!oublis.isEmpty())
                AjouteRapport(QStringLiteral(" ===> Oublis sur :") + FinParagrapheRTF + oublis);
        }
    }
    // The page stays open after an ordinary check that leaves rows to find; a give-up always goes
    // on to close it.
    if (!final && compte.TrouvesPage != compte.ATrouverPage)
        return;
    FermePage();
    // With no pairs the loop above played nothing, so the success sound is played here.
    if (compte.ATrouverPage == 0 && compte.ErreursPage == 0)
        JoueWav(Son(QStringLiteral("reussi")), 0);
    FinDePage();
}

void ExoRelieTexte::MasqueEcran()
{
    // The loop follows the label lists and not plateau_, because the labels of row 0 exist even
    // when the board is empty.
    for (int k = 0; k < texte_gauche.size(); ++k) {
        texte_gauche[k]->hide();
        texte_droit[k]->hide();
    }
    Apercu->hide();
}

QStringList ExoRelieTexte::EtatReponse() const
{
    QStringList etat;
    // Each entry holds the left text, the right text and two digits on separate lines; a row
    // joined but not yet found ends in 10, and a joined row that was found ends in 11.
    for (const PlateauRelier::Rang& rang : plateau_.Rangs())
        etat.append(rang.gauche + QLatin1Char('\n') + rang.droite + QLatin1Char('\n') + QString::number(rang.accroche)
                    + QString::number(rang.trouve));
    return etat;
}
