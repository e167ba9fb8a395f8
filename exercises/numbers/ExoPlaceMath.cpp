/*
 * Runs a drag-and-drop page in which modele_ decides and the window follows. LitEcran keeps the
 * settings, AfficheEcranType builds one element per vignette, and Btn_Commencer_ClickType shuffles
 * them and opens the picture to the mouse. Drags change the model, and Montre redraws vignettes,
 * zones and cross from it. Element i on screen and vignette i in the model are the same object, so
 * both lists must keep the same order. Checks and quick views disable the picture while they run;
 * a quick view also saves the model's state, which minuterie1_Timer puts back.
 */
#include "exercises/numbers/ExoPlaceMath.h"

#include "core/Accessibilite.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const FamilleVignettes kFamille{QRectF(3900, 1320, 4980, 3600), 6960, true, QStringLiteral("CURSEURSAISIR"),
                                QStringLiteral("Image à compléter")};
// The cross over a zone holding a wrong vignette: red lines 4 pixels wide.
const QColor kRougeCroix(255, 0, 0);
constexpr int kEpaisseurCroix = 4;

} // namespace

ExoPlaceMath::ExoPlaceMath(QWidget* parent)
    : ImageVignettes(*TraitsDuType(QStringLiteral("ExoPlaceMath")), kFamille, parent)
{
    minuterie1 = new QTimer(this);
    minuterie1->setObjectName(QStringLiteral("minuterie1"));
    minuterie1->setSingleShot(true);
    connect(minuterie1, &QTimer::timeout, this, [this] { minuterie1_Timer(); });
}

void ExoPlaceMath::PrépareFormulaire()
{
    vues_.MontreNombre();
}

void ExoPlaceMath::Icones_ActivesType(bool actif)
{
    if (!actif || !Page().estExercice())
        return;
    vues_.ActiveBouton();
    // The button can be null, hence the test. It stays disabled under the immediate check.
    if (Btn_Recommencer)
        Btn_Recommencer->setEnabled(!modele_.correction);
}

void ExoPlaceMath::EcranInitialiserType()
{
    // A quick view still running must not end on the next page, where its timeout would restore
    // the former page's vignettes.
    minuterie1->stop();
    // For both, -1 means none. Montre indexes the zones with croix_, so a value left from the
    // former page could point past the new page's zones.
    glissee_ = -1;
    croix_ = -1;
    avantVue_.clear();
    modele_.Vide();
    dessin_->VideDessinsVectoriels();
    ImageVignettes::EcranInitialiserType();
}

void ExoPlaceMath::LitEcran(const ClesPage& cles)
{
    liste_ = cles.Texte("Texte.ListeVignettes");
    bordures_ = cles.Booleen("Flag.BorduresVisibles");
    zonesInvisibles_ = cles.Entier("Flag.ZonesInvisibles") == 1;
    intrus_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Intrus")));
    modele_.correction = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Correction")));
    vues_.Fixe(cles.Compte(Cle(QString(), QStringLiteral("Data.Fugitives")), 0, kVuesMaxi));
}

void ExoPlaceMath::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    const CurseurAttente attente;
    MontreConsigne();
    vues_.MontreNombre();
    AfficheImageDessin();
    Evenements();

    const QStringList liste = ItemsListeVignettes(liste_);
    // The first item is the tray origin, not a vignette, so a list of fewer than two items creates
    // no element here.
    if (liste.size() >= 2) {
        const DescripteurVignette origine = DescripteurVignette::Lit(liste.first());
        QStringList items = liste.mid(1);
        if (items.size() > ModelePlacement::kVignettesMaxi) {
            RefusePage();
            return;
        }
        // Shuffled before the elements are created: the index i captured by the handlers below
        // then means the same item in items, in tailles, on screen and in the model.
        ModelePlacement::Melange(items);
        std::vector<QSizeF> tailles;
        for (int i = 0; i < items.size(); ++i) {
            ElementDessin* vignette = AjouteVignette(items[i]);
            if (!items[i].isEmpty())
                vignette->FixeImage(ImageVignette(DescripteurVignette::Lit(items[i]).image));
            if (bordures_)
                vignette->FixeBordure(Qt::black, 1);
            // Measured after the picture and border are set, so that Dispose lays out the
            // vignettes with the size they show.
            tailles.push_back(vignette->Rectangle().size());
            connect(vignette, &ElementDessin::Presse, this, [this, i](QPointF twips, Qt::MouseButton bouton) {
                if (bouton == Qt::LeftButton)
                    vignette_MouseDown(i, twips);
            });
            // A move reports the set of buttons held, so the left one is tested as a flag; a press
            // or release names a single button.
            connect(vignette, &ElementDessin::Deplace, this, [this, i](QPointF twips, Qt::MouseButtons boutons) {
                if (boutons & Qt::LeftButton)
                    vignette_MouseMove(i, twips);
            });
            connect(vignette, &ElementDessin::Relache, this, [this, i](QPointF, Qt::MouseButton bouton) {
                if (bouton == Qt::LeftButton)
                    vignette_MouseUp(i);
            });
        }
        Evenements();
        modele_.Dispose(items, tailles, QPointF(origine.x, origine.y), dessin_->LargeurTwips(), intrus_, EchelleEcran);
        if (!modele_.PlateauTient(dessin_->HauteurTwips())) {
            RefusePage();
            return;
        }
        for (size_t i = 0; i < modele_.Vignettes().size(); ++i)
            if (modele_.Vignettes()[i].devant)
                Vignettes()[i]->Monte();
    }
    // The solution is shown out of the mouse's reach until Btn_Commencer_ClickType shuffles the
    // vignettes and enables the picture.
    if (Page().montrer) {
        dessin_->setEnabled(false);
        modele_.AfficheCorrigé();
    }
    Montre();
}

void ExoPlaceMath::NommePlateau()
{
    // Numbered by their places, wherever the pupil has put them.
    NommeVignettes([this](int i) {
        return modele_.Vignettes()[std::size_t(i)].mobile ? QStringLiteral("Image à placer %1") : QStringLiteral("Image %1");
    });
}

void ExoPlaceMath::Btn_Commencer_ClickType()
{
    modele_.MélangeVignettes();
    Montre();
    dessin_->setEnabled(true);
    AjouteItems(modele_.ATrouver());
    // Nothing to place: the page ends as a page without items does.
    if (modele_.ATrouver() == 0)
        FinDePage();
}

void ExoPlaceMath::Montre()
{
    const auto& modele = modele_.Vignettes();
    // Bounded by both lists: the elements are created before Dispose fills the model, and a redraw
    // in between must not index past the shorter one.
    for (size_t i = 0; i < modele.size() && i < Vignettes().size(); ++i) {
        ElementDessin* vignette = Vignettes()[i];
        vignette->Place(modele[i].position);
        vignette->setVisible(modele[i].visible);
        vignette->Active(modele[i].mobile);
    }
    NommePlateau();
    dessin_->VideDessinsVectoriels();
    // The zones drawn are read as the places still to fill, numbered by their places.
    QList<QRect> places;
    for (const ZonePlacement& zone : modele_.Zones())
        places.append(QRectF(Dessin::EnPixels(zone.rectangle.topLeft()), Dessin::EnPixels(zone.rectangle.bottomRight())).toRect());
    QList<ElementLu> lus;
    const QList<int> ordre = OrdreLecture(places);
    for (int k = 0; k < ordre.size(); ++k) {
        const ZonePlacement& zone = modele_.Zones()[std::size_t(ordre[k])];
        // Accepted zones are skipped only here, after the numbering, so a zone keeps its number as
        // others are filled: with three zones and the first accepted, the others are still read as
        // 2 and 3.
        if (!zonesInvisibles_ && !zone.acceptee)
            lus.append({QStringLiteral("Emplacement %1").arg(k + 1), places[ordre[k]], QAccessible::Graphic});
    }
    FixeElementsLus(dessin_, lus);
    if (!zonesInvisibles_) {
        const QColor fond = AssombritCouleur(palette().color(QPalette::Window), 8);
        for (const ZonePlacement& zone : modele_.Zones())
            if (!zone.acceptee)
                dessin_->AjouteForme(Dessin::Forme::Rectangle, zone.rectangle, QColor(), 0, fond);
    }
    // The strokes overrun the zone by 50 twips at the left and top and 100 at the right and
    // bottom. For a zone from (1000, 1000) to (1600, 1400), the first runs from (950, 950) to
    // (1700, 1500).
    if (croix_ >= 0) {
        const QRectF r = modele_.Zones()[croix_].rectangle;
        dessin_->AjouteTrait(QPointF(r.left() - 50, r.top() - 50), QPointF(r.right() + 100, r.bottom() + 100),
                             kRougeCroix, kEpaisseurCroix);
        dessin_->AjouteTrait(QPointF(r.right() + 100, r.top() - 50), QPointF(r.left() - 50, r.bottom() + 100),
                             kRougeCroix, kEpaisseurCroix);
    }
    dessin_->update();
}

void ExoPlaceMath::vignette_MouseDown(int index, QPointF twips)
{
    // A vignette that is not mobile never becomes glissee_, so the moves and release that follow
    // are ignored too.
    if (!modele_.Vignettes()[index].mobile)
        return;
    glissee_ = index;
    // The offset from the vignette's position to the pointer. Pressed at (1300, 900) on a vignette
    // at (1200, 800), it is (100, 100); each move subtracts it, so the vignette does not jump to
    // the pointer.
    prise_ = twips - modele_.Vignettes()[index].position;
    depart_ = modele_.Vignettes()[index].position;
}

void ExoPlaceMath::vignette_MouseMove(int index, QPointF twips)
{
    if (glissee_ != index)
        return;
    modele_.Glisse(index, twips - prise_, QSizeF(dessin_->LargeurTwips(), dessin_->HauteurTwips()));
    // Placed from the model, which has the last word on the position asked for. The full redraw
    // waits for the release.
    Vignettes()[index]->Place(modele_.Vignettes()[index].position);
}

void ExoPlaceMath::vignette_MouseUp(int index)
{
    if (glissee_ != index)
        return;
    // Cleared before the drop is handled: a check started there processes events, and a late move
    // must not drag the vignette again.
    glissee_ = -1;
    AjustePosition(index, modele_.Vignettes()[index].position != depart_);
    // Taking a vignette off a zone hides the button again. PageFermee() is read after the drop,
    // which may itself have run a check and ended the page.
    if (!modele_.correction && !PageFermee())
        Btn_Vérifier->setVisible(modele_.Fn_IsToutPlacé());
}

void ExoPlaceMath::AjustePosition(int index, bool deplacee)
{
    const ResultatDepot depot = modele_.AjustePosition(index, deplacee);
    Montre();
    for (const QString& son : depot.sons)
        JoueWav(Son(son), 1);
    if (depot.verifier) {
        // The check that the last object placed starts is a paced sequence.
        const SequenceRythmee sequence(this, [this] { FermeParEchap(); });
        Btn_Vérifier_Click();
    }
}

void ExoPlaceMath::AfficheCorrigé()
{
    modele_.AfficheCorrigé();
    Montre();
}

void ExoPlaceMath::Vérifier(ModeVerification mode)
{
    if (PageFermee())
        return;
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    Icones_Actives(false);
    dessin_->setEnabled(false);

    // With every zone already found there is nothing to judge, so neither cross nor sound comes
    // again. When the pupil gives up, placed vignettes are judged before the solution covers them.
    if (modele_.Trouves() < modele_.ATrouver()) {
        const bool aucunFaux = modele_.Juge([this](int zone) {
            // croix_ is set for this call only: the first Montre draws the cross, Evenements lets
            // it reach the screen, and the second Montre removes it after the sound.
            croix_ = zone;
            Montre();
            Evenements();
            JoueWav(Son(QStringLiteral("echec")), 0);
            croix_ = -1;
            Montre();
        });
        Montre();
        if (aucunFaux)
            JoueWav(Son(QStringLiteral("reussi")), 0);
    }
    if (mode == ModeVerification::Passer) {
        AjouteRapport(LigneAbandon());
        AfficheCorrigé();
    } else if (modele_.Trouves() < modele_.ATrouver()) {
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(modele_.ATrouver() - modele_.Trouves())
                                  + QStringLiteral(" à trouver"));
        Etiq_Commentaire->show();
        // Btn_Vérifier stays hidden; outside the immediate check, vignette_MouseUp shows it once
        // the zones are full again.
        Icones_Actives(true);
        dessin_->setEnabled(true);
        return;
    }
    modele_.CacheIntrus();
    Montre();
    ComptePage& compte = Compte();
    // Assigned, not added: the model's totals already run over all checks of the page. They must
    // be in place before FinDePage.
    compte.ATrouverPage = modele_.ATrouver();
    compte.TrouvesPage = modele_.Trouves();
    compte.ErreursPage = modele_.Erreurs();
    FinDePage();
}

void ExoPlaceMath::VisualisationRapide()
{
    // Refusing a view while one runs also protects avantVue_: a second save would record the
    // solution as the state to return to.
    if (vues_.Restantes() <= 0 || PageFermee() || !Page().estExercice() || minuterie1->isActive())
        return;
    dessin_->setEnabled(false);
    Icones_Actives(false);
    // The check waits for the end of the view: the solution stands on the picture meanwhile.
    Btn_Vérifier->setEnabled(false);
    avantVue_ = modele_.Sauve();
    AfficheCorrigé();
    // The time grows with the number to place: 4 vignettes give 4 * 300 + 500 = 1700 ms.
    vues_.Debute(minuterie1, qint64{modele_.ATrouver()} * 300 + 500, Son(QStringLiteral("possib")));
}

void ExoPlaceMath::minuterie1_Timer()
{
    minuterie1->stop();
    if (PageFermee())
        return;
    modele_.Restaure(avantVue_);
    Montre();
    dessin_->setEnabled(true);
    Icones_Actives(true);
    Btn_Vérifier->setEnabled(true);
}

void ExoPlaceMath::MasqueEcran()
{
    // Stopped first, or the end of a quick view could enable the picture again after it is hidden.
    minuterie1->stop();
    dessin_->setEnabled(false);
    dessin_->hide();
}

QStringList ExoPlaceMath::EtatReponse() const
{
    // One text per vignette, position then visibility as 1 or 0, such as "1200 800 1".
    QStringList etat;
    for (const VignettePlacement& v : modele_.Vignettes())
        etat.append(QStringLiteral("%1 %2 %3").arg(v.position.x()).arg(v.position.y()).arg(v.visible));
    return etat;
}
