/*
 * Runs an exercise in which shuffled pictures are put back in order by clicking. modele_ holds the
 * places, markers and score: each action changes it, then Montre redraws the places from it, so
 * the screen keeps no order of its own. A page is built in the right order, shuffled at the start
 * button, then played through clicks and checks until modele_ reports the end. A quick view shows
 * the solution until Timer1 fires. While a check or a quick view runs, dessin_ is disabled, and
 * this is the lock that vignette_Click tests.
 */
#include "exercises/numbers/ExoOrdreGr.h"

#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/PagesExercice.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const FamilleVignettes kFamille{QRectF(300, 900, 9600, 6000), 6960, false, QString(),
                                QStringLiteral("Images à remettre en ordre")};
// A marker stands this far beyond its place, right and down.
constexpr double kDecalageMarqueur = 80;

QColor CouleurMarqueur(Marqueur marqueur)
{
    switch (marqueur) {
    case Marqueur::Vert:
        return CouleurPalette(2);
    case Marqueur::Rouge:
        return CouleurPalette(12);
    // White shares the last return, which also gives a result for a value outside the enumeration.
    case Marqueur::Blanc:
        break;
    }
    return CouleurPalette(15);
}

} // namespace

ExoOrdreGr::ExoOrdreGr(QWidget* parent)
    : ImageVignettes(*TraitsDuType(QStringLiteral("ExoOrdreGr")), kFamille, parent)
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void ExoOrdreGr::PrépareFormulaire()
{
    Btn_Aide->setToolTip(QStringLiteral(" Aide ou visualisation rapide"));
    dessin_->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
}

void ExoOrdreGr::Icones_ActivesType(bool actif)
{
    if (actif && Page().estExercice())
        vues_.ActiveBouton();
}

void ExoOrdreGr::EcranInitialiserType()
{
    Timer1->stop();
    Btn_Vérifier->setEnabled(false);
    modele_.Lit(QString(), EchelleEcran);
    clics_ = 0;
    // Places count from 0, so -1 means that none is flashing.
    eclair_ = -1;
    images_.clear();
    // Sizes are appended place by place and read by index, so leftovers from the last page would
    // shift them all.
    tailles_.clear();
    dessin_->VideDessinsVectoriels();
    ImageVignettes::EcranInitialiserType();
}

void ExoOrdreGr::LitEcran(const ClesPage& cles)
{
    liste_ = cles.Texte("Texte.ListeVignettes");
    bordures_ = cles.Booleen("Flag.BorduresVisibles");
    vues_.Fixe(cles.Compte("Data.NombreAideFugitives", 0, kVuesMaxi));
}

void ExoOrdreGr::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    const CurseurAttente attente;
    MontreConsigne();
    vues_.MontreNombre();
    AfficheImageDessin();

    modele_.Lit(liste_, EchelleEcran);
    // Tested before any thumbnail is made, so a refused page has none.
    if (modele_.N() > kPlacesMaxi) {
        RefusePage();
        return;
    }
    for (int k = 0; k < modele_.N(); ++k) {
        const QString& juste = modele_.Places()[k].juste;
        // A picture used in several places is loaded once: the list A, B, A needs two loads for
        // three places. Empty places load nothing.
        if (juste != kPlaceVide && !images_.contains(juste))
            images_.insert(juste, ImageVignette(juste));
        ElementDessin* vignette = AjouteVignette(juste);
        if (bordures_)
            vignette->FixeBordure(Qt::black, 1);
        // An empty place finds no picture and gets a null pixmap of width 0. Its size is still
        // appended, so that tailles_[k] matches place k.
        const QPixmap image = images_.value(juste);
        tailles_.push_back(QSizeF(PixelsVersTwips(image.width()), PixelsVersTwips(image.height())));
        connect(vignette, &ElementDessin::Clique, this, [this, k](Qt::MouseButton bouton) {
            if (bouton == Qt::LeftButton)
                vignette_Click(k);
        });
    }
    Montre();
    // The places do not move: each is read by its place on screen, whatever picture it shows.
    NommeVignettes([](int) { return QStringLiteral("Image %1"); });
}

void ExoOrdreGr::Btn_Commencer_ClickType()
{
    // A list that the pupil could not finish shows its pictures in order, and ends.
    if (!modele_.Jouable()) {
        Montre();
        FinDePage();
        return;
    }
    const int n = modele_.N();
    // The order given starts with n itself, followed by what MelangeNumeros returns for the
    // others: with four places, 4 leads and MelangeNumeros(3, 1) supplies the rest.
    modele_.Melange(QList<int>{n} + MelangeNumeros(n - 1, 1));
    Montre();
    dessin_->setEnabled(true);
    Btn_Vérifier->setEnabled(false);
    Btn_Vérifier->show();
    // Items are counted by picture, not by place, so empty places add nothing. With no picture at
    // all the page ends at once.
    AjouteItems(modele_.NbImages());
    if (modele_.NbImages() == 0)
        FinDePage();
}

void ExoOrdreGr::Montre()
{
    // Markers are plain shapes with no link to their place, so they are all removed and drawn
    // again each time.
    dessin_->VideDessinsVectoriels();
    // The second bound matters when modele_ holds more places than there are thumbnails, as on a
    // page refused before they were made.
    for (int k = 0; k < modele_.N() && k < static_cast<int>(Vignettes().size()); ++k) {
        const PlaceOrdre& place = modele_.Places()[k];
        ElementDessin* vignette = Vignettes()[k];
        const QString image = modele_.ImageMontree(k);
        vignette->Place(place.position);
        if (!image.isEmpty())
            vignette->FixeImage(images_.value(image));
        // A flashing place hides its picture so that the coloured rectangle below is seen whole,
        // even if its marker is not otherwise visible.
        vignette->setVisible(!image.isEmpty() && eclair_ != k);
        vignette->Active(place.active);
        if (place.marqueurVisible || eclair_ == k) {
            // The size is that of the picture that belongs here, whatever picture is shown now.
            // Shifted by 80 twips, the rectangle shows past a picture of that size as a band along
            // its right and bottom edges.
            const QRectF cadre(place.position + QPointF(kDecalageMarqueur, kDecalageMarqueur), tailles_[k]);
            const QColor couleur = CouleurMarqueur(place.marqueur);
            dessin_->AjouteForme(Dessin::Forme::Rectangle, cadre, couleur, 0, couleur);
        }
    }
    dessin_->update();
}

void ExoOrdreGr::vignette_Click(int k)
{
    if (PageFermee() || !dessin_->isEnabled())
        return;
    JoueWav(Son(QStringLiteral("pointe")), 1);
    // The model makes the move and answers whether a check is now possible, which sets the button
    // below.
    const bool verification = modele_.Deplace(k);
    Montre();
    Btn_Vérifier->setEnabled(verification);
    Etiq_Commentaire->clear();
}

void ExoOrdreGr::Dessin_Click()
{
    ImageVignettes::Dessin_Click();
    ++clics_;
}

void ExoOrdreGr::Vérifier(ModeVerification mode)
{
    if (PageFermee())
        return;
    Timer1->stop();
    Btn_Vérifier->hide();
    Icones_Actives(false);
    // Locked before the check because the flashes let waiting events through, and a click then
    // would move pictures in the middle of it.
    dessin_->setEnabled(false);
    SuiviOrdre suivi;
    suivi.rapport = [this](const QString& ligne) { AjouteRapport(ligne); };
    suivi.eclair = [this](int place, const QString& son) {
        // The place is set and drawn, events run so that the flash reaches the screen, and the
        // sound plays before the place returns to normal.
        eclair_ = place;
        Montre();
        Evenements();
        JoueWav(Son(son), 0);
        eclair_ = -1;
        Montre();
    };
    const bool finie = modele_.Verifie(mode == ModeVerification::Passer, suivi);
    Montre();
    if (!finie) {
        // With five pictures and three found, the number shown is 2. The locks set above are then
        // undone for another try.
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(modele_.NbImages() - modele_.Trouves())
                                  + QStringLiteral(" à trouver"));
        Etiq_Commentaire->show();
        Icones_Actives(true);
        Btn_Vérifier->setEnabled(true);
        Btn_Vérifier->show();
        dessin_->setEnabled(true);
        return;
    }
    ComptePage& compte = Compte();
    // The page's counts are filled in before FinDePage closes it.
    compte.ATrouverPage = modele_.NbImages();
    compte.TrouvesPage = modele_.Trouves();
    compte.ErreursPage = modele_.Erreurs();
    FinDePage();
    if (Page().estComptee() && clics_ > 0)
        AjouteRapport(QStringLiteral("Clics en dehors des zones :") + NombreSigne(clics_) + FinParagrapheRTF);
}

void ExoOrdreGr::VisualisationRapide()
{
    // A view is refused while another runs, during a check or before the start, all of which leave
    // Timer1 active or the drawing disabled.
    if (vues_.Restantes() <= 0 || PageFermee() || !Page().estExercice() || Timer1->isActive() || !dessin_->isEnabled())
        return;
    Icones_Actives(false);
    Btn_Vérifier->setEnabled(false);
    dessin_->setEnabled(false);
    modele_.MontreSolution();
    Montre();
    // The delay grows with the pictures: three give 3 x 100 + 500 = 800. The braces widen the
    // count to 64 bits before the multiplication.
    vues_.Debute(Timer1, qint64{modele_.NbImages()} * 100 + 500, Son(QStringLiteral("possib")));
}

void ExoOrdreGr::Timer1_Timer()
{
    Timer1->stop();
    if (PageFermee())
        return;
    // Ends what MontreSolution began, so it has to come before Montre for the pupil's own order to
    // be drawn again.
    modele_.FinSolution();
    Montre();
    dessin_->setEnabled(true);
    Icones_Actives(true);
    // The model is asked again, since the button was turned off for the view whatever its state.
    Btn_Vérifier->setEnabled(modele_.VerificationPossible());
}

void ExoOrdreGr::MasqueEcran()
{
    // Stopped first, as a late timeout would enable the drawing again on a page being hidden.
    Timer1->stop();
    dessin_->setEnabled(false);
    dessin_->hide();
}

QStringList ExoOrdreGr::EtatReponse() const
{
    QStringList etat;
    // One entry per place, in the order of the places: its tag, a space and its marker as a
    // number.
    for (const PlaceOrdre& place : modele_.Places())
        etat.append(place.tag + QLatin1Char(' ') + QString::number(int(place.marqueur)));
    return etat;
}
