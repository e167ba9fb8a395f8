/*
 * Lets the pupil link labels with lines and judges the links. modele_ holds the labels and
 * segments and decides what a click means, while this class draws the result and plays the sounds.
 * The labels enter the model in the order of Vignettes(), so one index serves both, and traits_
 * follows the order of the segments in the same way. TraceSegments must therefore run after each
 * change to the list of segments. With correction_ on, a line is judged as soon as it is drawn;
 * otherwise Vérifier judges them together.
 */
#include "exercises/numbers/ExoRelieGraphique.h"

#include "core/Accessibilite.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Nombres.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// A missing picture leaves the canvas shown, empty, at its last size and place.
const FamilleVignettes kFamille{QRectF(300, 900, 9600, 6000), 6960, false, QStringLiteral("CURSEURDOIGTPOINTE"),
                                QStringLiteral("Éléments à relier")};
// The frame around the selected label: dark blue, 2 pixels, just outside the label.
const QColor kCouleurCadre(0, 0, 192);
constexpr double kMargeCadre = 30;

} // namespace

ExoRelieGraphique::ExoRelieGraphique(QWidget* parent)
    : ImageVignettes(*TraitsDuType(QStringLiteral("ExoRelieGraphique")), kFamille, parent)
{
    // The message stands beside the page counter, clear of the frame's buttons.
    PlaceCommentaireStatut(Etiq_Commentaire, 345);
}

void ExoRelieGraphique::Icones_ActivesType(bool actif)
{
    // Acts only when the buttons are being enabled: with correction_ on, lines are judged at once
    // and starting again stays off.
    if (Btn_Recommencer && actif && Page().estExercice())
        Btn_Recommencer->setEnabled(!correction_);
}

void ExoRelieGraphique::EcranInitialiserType()
{
    MontreCadre(-1);
    // The model is emptied before TraceSegments, which then only removes the old lines and looks
    // up no label.
    modele_.FixePage({});
    TraceSegments();
    solutionRouge_ = false;
    ImageVignettes::EcranInitialiserType();
}

void ExoRelieGraphique::LitEcran(const ClesPage& cles)
{
    liste_ = cles.Texte("Texte.ListeVignettes");
    bordures_ = cles.Booleen("Flag.BorduresVisibles");
    intrus_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Intrus")));
    correction_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Correction")));
    // Writes the colour only when the key is present; otherwise the member keeps the value it
    // holds.
    auto garde = [&cles](const char* cle, qint64& couleur) {
        if (const auto v = cles.Valeur(cle))
            couleur = NombreCouleur(*v);
    };
    garde("Data.CouleurG", couleurG_);
    garde("Data.CouleurD", couleurD_);
    garde("Data.CouleurS", couleurS_);
}

void ExoRelieGraphique::AfficheVignette(int index)
{
    if (index < 0 || index >= static_cast<int>(Vignettes().size()))
        return;
    ElementDessin* v = Vignettes()[index];
    // The label carries its own description in donnee, so its style can be worked out again from
    // the index alone.
    AfficheVignetteLien(v, StyleLien(DescripteurVignetteLien::Lit(v->donnee.toString()), couleurG_, couleurD_, intrus_,
                                     EchelleEcran),
                        bordures_);
}

void ExoRelieGraphique::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    MontreConsigne();
    AfficheImageDessin();
    Evenements();

    const QStringList items = ItemsListeVignettes(liste_);
    // Refused before any label is made.
    if (items.size() > kEtiquettesLienMaxi) {
        RefusePage();
        return;
    }
    std::vector<EtiquetteLien> etiquettes;
    for (const QString& item : items) {
        ElementDessin* v = AjouteVignette(item);
        // The new label is the last one. Its index is captured by value, so each click handler
        // keeps its own number as the list grows.
        const int i = static_cast<int>(Vignettes().size()) - 1;
        connect(v, &ElementDessin::Clique, this, [this, i](Qt::MouseButton bouton) {
            if (bouton == Qt::LeftButton)
                vignette_Click(i);
        });
        AfficheVignette(i);
        const DescripteurVignetteLien d = DescripteurVignetteLien::Lit(item);
        const QRectF r = v->Rectangle();
        // Codes are put in capitals, so "a" and "A" count as the same code. The centre uses whole
        // half-sizes: a left edge of 1000 and a width of 325 give 1000 + 162 = 1162.
        etiquettes.push_back({d.genre, d.codes.toUpper(),
                              QPointF(r.left() + std::floor(r.width() / 2), r.top() + std::floor(r.height() / 2))});
    }
    // The number of links is known only once every label has been read. On refusal the model has
    // not been given the labels.
    if (Fn_ATrouver(etiquettes) > kLiensMaxi) {
        RefusePage();
        return;
    }
    modele_.FixePage(std::move(etiquettes));
    // A label without words is a point to link, read by its place.
    NommeVignettes([this](int i) {
        const QString legende = Vignettes()[std::size_t(i)]->Texte().simplified();
        return legende.isEmpty() ? QStringLiteral("Point %1") : legende;
    });
    // The solution is shown on a disabled canvas, where vignette_Click ignores clicks, until
    // Btn_Commencer_ClickType enables it.
    if (Page().montrer) {
        dessin_->setEnabled(false);
        AfficheCorrigé();
    }
}

void ExoRelieGraphique::Btn_Commencer_ClickType()
{
    // Removes the lines of a solution shown beforehand, so that the pupil starts from none.
    modele_.VideSegments();
    TraceSegments();
    dessin_->setEnabled(true);
    AjouteItems(modele_.aTrouver);
    if (modele_.aTrouver == 0) {
        // Nothing to link: the page ends at once, as a page without items.
        dessin_->setEnabled(false);
        Icones_Actives(false);
        Compte() = {};
        FinDePage();
        return;
    }
    // With correction_ on there is nothing to ask for: each line is judged as it is drawn, and the
    // last one found ends the page.
    Btn_Vérifier->setVisible(!correction_);
}

void ExoRelieGraphique::MontreCadre(int index)
{
    // 0 stands for no frame. The old frame goes before a new one is drawn, so there is at most
    // one, and an index of -1 just removes it.
    if (Cadre_Pointage != 0)
        dessin_->RetireDessinVectoriel(Cadre_Pointage);
    Cadre_Pointage = 0;
    if (index < 0 || index >= static_cast<int>(Vignettes().size()))
        return;
    // The frame passes 30 twips beyond each side: a label from 1000 to 1400 gets a frame from 970
    // to 1430.
    const QRectF r = Vignettes()[index]->Rectangle().adjusted(-kMargeCadre, -kMargeCadre, kMargeCadre, kMargeCadre);
    Cadre_Pointage = dessin_->AjouteForme(::Dessin::Forme::Rectangle, r, kCouleurCadre, 2, QColor());
}

ExoRelieGraphique::StyleSegment ExoRelieGraphique::Style(const Segment& s) const
{
    // solutionRouge_ comes before the state of the segment, so after a give-up even a right line
    // is drawn in this style.
    if (solutionRouge_ || s.etat == EtatSegment::Faux)
        return {CouleurPalette(12), 1, Qt::DotLine};
    if (s.etat == EtatSegment::Juste)
        return {CouleurPalette(2), 3, Qt::SolidLine};
    return {CouleurBGR(couleurS_), 2, Qt::SolidLine};
}

void ExoRelieGraphique::TraceSegments()
{
    // Every line goes in one pass, however many a page has.
    dessin_->RetireDessinsVectoriels(traits_);
    const std::vector<EtiquetteLien>& etiquettes = modele_.Etiquettes();
    std::vector<::Dessin::Trait> traits;
    traits.reserve(modele_.Segments().size());
    for (const Segment& s : modele_.Segments()) {
        const StyleSegment style = Style(s);
        traits.push_back({etiquettes[s.de].centre, etiquettes[s.a].centre, style.couleur, style.epaisseur, style.trait});
    }
    // The handles come back in the order of the segments; JugeAvecSon relies on this to restyle a
    // single line.
    traits_ = dessin_->AjouteTraits(traits);
    LitSegments();
}

void ExoRelieGraphique::LitSegments()
{
    const std::vector<EtiquetteLien>& etiquettes = modele_.Etiquettes();
    const auto legende = [this](int i) { return Vignettes()[std::size_t(i)]->accessibleName().simplified(); };
    QList<ElementLu> lus;
    for (const Segment& s : modele_.Segments()) {
        // Both names go into one arg call, so a "%2" inside the first label is not taken for a
        // place to fill.
        QString nom = QStringLiteral("Trait de « %1 » à « %2 »").arg(legende(s.de), legende(s.a));
        // The state of a line is told by its colour, which is added only when the palette has a
        // name for it.
        if (const QString couleur = NomCouleurPalette(Style(s).couleur); !couleur.isEmpty())
            nom += QStringLiteral(" : ") + couleur.toLower();
        const QPointF de = ::Dessin::EnPixels(etiquettes[std::size_t(s.de)].centre);
        const QPointF a = ::Dessin::EnPixels(etiquettes[std::size_t(s.a)].centre);
        // A line may run leftwards or upwards, and normalized() avoids a negative size: from (300,
        // 200) to (100, 50) gives a box at (100, 50), 200 wide and 150 high.
        lus.append({nom, QRectF(de, a).normalized().toAlignedRect(), QAccessible::Graphic});
    }
    FixeElementsLus(dessin_, lus);
}

void ExoRelieGraphique::JugeAvecSon(int index)
{
    const bool juste = modele_.JugeSegment(index);
    // Only the line judged changes its look.
    if (index >= 0 && index < static_cast<int>(traits_.size())) {
        // Style is asked after JugeSegment, so it sees the new state. The spoken list is rebuilt
        // as well, since it names the colour.
        const StyleSegment style = Style(modele_.Segments()[std::size_t(index)]);
        dessin_->StyleTrait(traits_[std::size_t(index)], style.couleur, style.epaisseur, style.trait);
        LitSegments();
    } else {
        TraceSegments();
    }
    // Lets the new look reach the screen before the sound starts.
    QApplication::processEvents();
    JoueWav(Son(juste ? QStringLiteral("reussi") : QStringLiteral("echec")), 0);
}

void ExoRelieGraphique::vignette_Click(int index)
{
    // JugeAvecSon handles events while it works, so a click can arrive in the middle of a
    // sequence; EnCours() turns it away.
    if (PageFermee() || SequenceRythmee::EnCours() || !dessin_->isEnabled() || index < 0
        || index >= static_cast<int>(Vignettes().size()))
        return;
    const ModeleRelie::Clic clic = modele_.ClicEtiquette(index);
    // Only a label just chosen gets the frame; each other outcome of the click removes it.
    MontreCadre(clic == ModeleRelie::Clic::Choisie ? index : -1);
    switch (clic) {
    case ModeleRelie::Clic::Choisie:
        JoueWav(Son(QStringLiteral("pointe")), 1);
        break;
    case ModeleRelie::Clic::Lachee:
        JoueWav(Son(QStringLiteral("annule")), 1);
        break;
    case ModeleRelie::Clic::Tracee:
        TraceSegments();
        if (!correction_) {
            JoueWav(Son(QStringLiteral("accroc")), 1);
            break;
        }
        {
            // Lives to the end of these braces, so it covers both the judgement and the end of the
            // page that may follow.
            const SequenceRythmee suspension(this, [this] { FermeParEchap(); });
            // The line just drawn is the last segment: with 4 segments, index 3.
            JugeAvecSon(static_cast<int>(modele_.Segments().size()) - 1);
            if (modele_.trouves >= modele_.aTrouver)
                Vérifier(ModeVerification::Verifier);
        }
        break;
    case ModeleRelie::Clic::Retiree:
        // The list of segments has changed, so the handles in traits_ have to be made anew.
        TraceSegments();
        JoueWav(Son(QStringLiteral("annule")), 1);
        break;
    case ModeleRelie::Clic::Refusee:
        break;
    }
}

void ExoRelieGraphique::AfficheCorrigé()
{
    modele_.AfficheCorrigé();
    TraceSegments();
}

void ExoRelieGraphique::Vérifier(ModeVerification mode)
{
    if (PageFermee() || !Page().estExercice())
        return;
    const SequenceRythmee suspension(this, [this] { FermeParEchap(); });
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    Icones_Actives(false);
    dessin_->setEnabled(false);
    // Segments judged at an earlier check are passed over, so an error is not counted again at
    // each new check.
    for (int i = 0; i < static_cast<int>(modele_.Segments().size()); ++i)
        if (modele_.Segments()[i].etat == EtatSegment::NonJuge)
            JugeAvecSon(i);

    if (mode == ModeVerification::Passer) {
        AjouteRapport(LigneAbandon());
        MontreCadre(-1);
        // Set before AfficheCorrigé, because Style reads it while the lines are being drawn.
        solutionRouge_ = true;
        AfficheCorrigé();
    } else if (modele_.trouves < modele_.aTrouver) {
        // With 5 links to find and 3 found, the message announces 2. The page then stays open and
        // the pupil can go on from the lines already there.
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(modele_.aTrouver - modele_.trouves)
                                  + QStringLiteral(" à trouver"));
        Etiq_Commentaire->show();
        Icones_Actives(true);
        dessin_->setEnabled(true);
        Btn_Vérifier->show();
        return;
    }
    // Without immediate correction, the labels of kind 'I' are taken off the picture at the end,
    // whether the page was solved or given up.
    if (!correction_) {
        for (ElementDessin* v : Vignettes())
            if (DescripteurVignetteLien::Lit(v->donnee.toString()).genre == QLatin1Char('I'))
                v->hide();
    }
    // The model keeps the running totals over all the checks, so they replace the page's counts
    // and are not added to them.
    Compte() = {modele_.aTrouver, modele_.trouves, modele_.erreurs};
    FinDePage();
}

void ExoRelieGraphique::MasqueEcran()
{
    dessin_->setEnabled(false);
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    dessin_->hide();
}


QStringList ExoRelieGraphique::EtatReponse() const
{
    QStringList etat;
    // One entry for each line, with its two label indexes and the number of its state: "0 3 1" is
    // a line from label 0 to label 3 in state 1.
    for (const Segment& s : modele_.Segments())
        etat.append(QStringLiteral("%1 %2 %3").arg(s.de).arg(s.a).arg(int(s.etat)));
    return etat;
}
