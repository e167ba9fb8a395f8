/*
 * Shows a picture with clickable zones and leaves to zones_ what each click, quick view and check
 * does; the window is then redrawn from that state by MontreZones, or by MontreZone for a single
 * zone. AfficheEcranType creates one element per zone, Btn_Commencer_ClickType starts the page,
 * and Vérifier judges until no target remains or the pupil gives up. Bouton, nomsZones_,
 * dessinsZone_ and the model's zones share one index from 0 and must stay in step. Timer1 running
 * means a quick view is on, which blocks both a check and another view.
 */
#include "exercises/numbers/ExoPointe.h"

#include "core/Accessibilite.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/frame/Dessin.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The page picture of a document page.
constexpr double kGaucheImageDocument = 360;
constexpr double kHautImageDocument = 5100;
constexpr double kLargeurLecture = 435;
constexpr double kHauteurLecture = 375;
constexpr int kEpaisseurMarque = 4;  // pixels, marks and crosses alike

// Only a target found sounds like a success; every other verdict plays the failure sound.
QString SonJugement(Jugement jugement)
{
    return jugement == Jugement::Trouvee ? QStringLiteral("reussi") : QStringLiteral("echec");
}

// The vertical middle of a line of the window, in pixels.
int MilieuTrait(const QWidget* trait)
{
    return trait->geometry().center().y();
}

} // namespace

ExoPointe::ExoPointe(QWidget* parent) : ExoCommun(*TraitsDuType(QStringLiteral("ExoPointe")), parent)
{
    // Beside the frame's toolbar.
    EtiqConsigne = EtiquetteConsigne(this, 1920, 120, 6900, 600);

    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // In the status row, left of the check button, clear of the picture.
    PlaceCommentaireStatut(Etiq_Commentaire, 435);
    StyleCommentaire(Etiq_Commentaire);

    Illustration = EtiquetteNommee(this, QStringLiteral("Illustration"));
    Btn_LectureIllustration = BoutonTag(this, QStringLiteral("Btn_LectureIllustration"), QStringLiteral("Btn_Aide"),
                                        QStringLiteral(" Ecouter "));
    PlaceTwips(Btn_LectureIllustration, 0, 0, kLargeurLecture, kHauteurLecture);
    Btn_LectureIllustration->hide();
    connect(Btn_LectureIllustration, &QPushButton::clicked, this, [this] { Btn_LectureIllustration_Click(); });

    // Inside this class the member Dessin hides the class of the same name, hence ::Dessin
    // wherever the type is meant.
    Dessin = new ::Dessin(this);
    Dessin->setObjectName(QStringLiteral("Dessin"));
    Dessin->setAccessibleName(QStringLiteral("Image à pointer"));
    Dessin->hide();
    Dessin->setEnabled(false);
    connect(Dessin, &::Dessin::Clique, this, [this](QPointF, Qt::MouseButton bouton) {
        if (bouton == Qt::LeftButton)
            Dessin_Click();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot, so that isActive() is true exactly while a quick view is waiting to end;
    // VisualisationRapide and Vérifier both rely on it.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void ExoPointe::PrépareFormulaire()
{
    Dessin->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
}

void ExoPointe::Icones_ActivesType(bool actif)
{
    if (!actif)
        return;
    // The oral instruction is the spoken instruction alone, even where the illustration's sound
    // follows it when the page shows.
    Btn_ConsigneOrale->setEnabled(Page().consigneSonore.fichier.nomme && !Page().silence);
    if (Page().estExercice())
        vues_.ActiveBouton();
}

void ExoPointe::EcranInitialiserType()
{
    // Stopped before anything is emptied: a view ending later would redraw and enable a page that
    // is no longer there.
    Timer1->stop();
    Dessin->VideImage();
    Dessin->VideElements();
    Dessin->VideDessinsVectoriels();
    // These are plain pointers to the elements VideElements has just removed, so the list is
    // emptied before any event is processed.
    Bouton.clear();
    nomsZones_.clear();
    Dessin->hide();
    Dessin->setEnabled(false);
    Illustration->clear();
    Illustration->hide();
    Btn_LectureIllustration->hide();
    QApplication::processEvents();
    EtiqConsigne->clear();
    zones_ = PointageZones();
    sonApresConsigne_ = false;
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
    QApplication::processEvents();
}

void ExoPointe::LitEcran(const ClesPage& cles)
{
    listePoints_ = cles.Texte("Texte.ListePoints");
    illustration_ = cles.Fichier("Data.ImageInactiveFichier");
    dissocierSons_ = cles.Booleen("Flag.DissocierSons");
    consigneMasquee_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.ConsigneMasquee")));
    vues_.Fixe(cles.Compte(Cle(QStringLiteral("Data.NombreAideFugitives"), QStringLiteral("Data.Fugitives")), 0, kVuesMaxi));
}

void ExoPointe::AfficheEcranType()
{
    const CurseurAttente attente;
    QApplication::processEvents();
    if (!Page().estExercice()) {
        // A document page shows its page picture low on the page.
        const QImage image = Page().image.existe() ? ChargeImage(Page().image.chemin) : QImage();
        // A null image stands for a missing file as well as an unreadable one; the label then
        // stays hidden, as EcranInitialiserType left it.
        if (!image.isNull()) {
            Illustration->setPixmap(QPixmap::fromImage(image));
            Illustration->setGeometry(RectangleTwips(kGaucheImageDocument, kHautImageDocument,
                                                     PixelsVersTwips(image.width()), PixelsVersTwips(image.height())));
            Illustration->show();
        }
        return;
    }

    // Counted from the text itself, so an oversized list is refused before any zone is loaded or
    // element created.
    if (NombreZones(listePoints_) > kZonesMaxi) {
        RefusePage();
        return;
    }
    if (!consigneMasquee_) {
        EtiqConsigne->setText(QString(Page().consigne).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QFont police(Page().police);
        // QFont accepts only point sizes above 0, so a size of 0 or less becomes 1.
        police.setPointSize(std::max(1, Page().taille));
        police.setBold(Page().gras);
        EtiqConsigne->setFont(police);
    }
    vues_.MontreNombre();
    DisposeImages();
    QApplication::processEvents();

    zones_.Charge(listePoints_);
    for (int i = 0; i < int(zones_.Zones().size()); ++i) {
        // Names and Bouton_Click count from 1, the vectors from 0: zone 0 is "Bouton 1" and its
        // click calls Bouton_Click(1).
        ElementDessin* bouton = Dessin->AjouteElement(QStringLiteral("Bouton %1").arg(i + 1));
        Bouton.push_back(bouton);
        connect(bouton, &ElementDessin::Clique, this, [this, i](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                Bouton_Click(i + 1);
        });
        // The element must already be in Bouton: Place_XYLHG looks it up by index, and at() throws
        // when it is missing.
        Place_XYLHG(i);
    }
    // The zones are read by their places on the picture, whatever they hold.
    NommeSelonPlace({Bouton.begin(), Bouton.end()}, QStringLiteral("Zone %1"));
    // The bare names are kept because MontreZone adds the mark and cross to them; starting from
    // the current accessible name would pile up suffixes at each redraw.
    nomsZones_.clear();
    for (const ElementDessin* bouton : Bouton)
        nomsZones_.append(bouton->accessibleName());
    // Set in the model before the first drawing, so the targets appear together with the page.
    if (Page().montrer)
        zones_.MontreCibles();
    MontreZones();
}

// Centres the images across the window and spreads them between the two lines, with equal gaps
// above, between and below. Heights are summed first, since no vertical position is known until
// the gap is.
void ExoPointe::DisposeImages()
{
    const int haut = MilieuTrait(LigneConsigne);
    const int bas = MilieuTrait(Line1);
    int hauteurs = 0;
    int images = 0;

    const QImage illustration = illustration_.existe() ? ChargeImage(illustration_.chemin) : QImage();
    if (!illustration.isNull()) {
        Illustration->setPixmap(QPixmap::fromImage(illustration));
        Illustration->resize(illustration.size());
        Illustration->move((SurfaceFenetre(this)->width() - illustration.width()) / 2, Illustration->y());
        hauteurs += illustration.height();
        ++images;
    } else {
        Illustration->clear();
        Illustration->hide();
    }
    const bool dessin = Page().image.existe() && Dessin->ChargeImage(Page().image.chemin);
    if (dessin) {
        hauteurs += Dessin->height();
        ++images;
    } else {
        // Nothing to point at: no area either.
        Dessin->VideImage();
        Dessin->FixeTailleTwips(0, 0);
    }
    Dessin->move((SurfaceFenetre(this)->width() - Dessin->width()) / 2, Dessin->y());

    // With lines at 100 and 700 and two images of 300 and 180 pixels, the gap is (600 - 480) / 3 =
    // 40: the illustration starts at 140 and the picture at 480. Images taller than the room give
    // a gap of 0 and start at the upper line.
    const int ecart = std::max(0, Arrondi(double(bas - haut - hauteurs) / (images + 1)));
    if (images == 2) {
        Illustration->move(Illustration->x(), haut + ecart);
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the first
        // free one.
        Dessin->move(Dessin->x(), Illustration->geometry().bottom() + 1 + ecart);
        Illustration->show();
        // The button depends on a sound being named; whether its file exists is tested at the
        // click.
        if (Page().aideSonore.fichier.nomme && !Page().silence) {
            // Beside the illustration's top left corner, so that it covers none of it; over the
            // corner only when the illustration leaves no room on its left.
            const int gauche = Illustration->x() - Btn_LectureIllustration->width() - TwipsVersPixels(60);
            // With a button 29 pixels wide and a margin of 4, an illustration at x = 20 gives -13:
            // the button goes to 0 and overlaps the corner, which is then declared.
            Btn_LectureIllustration->move(std::max(0, gauche), Illustration->y());
            if (gauche < 0)
                DeclareCalque(Btn_LectureIllustration, Illustration);
            Btn_LectureIllustration->raise();
            Btn_LectureIllustration->show();
            sonApresConsigne_ = !dissocierSons_;
        }
    } else {
        // An illustration without a picture to point at is not shown.
        Illustration->hide();
        Dessin->move(Dessin->x(), haut + ecart);
    }
    Dessin->show();
}

void ExoPointe::Place_XYLHG(int index)
{
    const DescripteurZone& zone = zones_.Zones().at(index).zone;
    // Position and size go through the same scale, so that the zone keeps covering the same detail
    // of the picture.
    Bouton.at(index)->Place(QPointF(::Dessin::Echelle(zone.rectangle.left()), ::Dessin::Echelle(zone.rectangle.top())));
    Bouton.at(index)->Dimensionne(
        QSizeF(::Dessin::Echelle(zone.rectangle.width()), ::Dessin::Echelle(zone.rectangle.height())));
}

void ExoPointe::MontreZones()
{
    Dessin->VideDessinsVectoriels();
    // The drawings have just been erased, so their ids return to 0; otherwise MontreZone would ask
    // for the removal of drawings that are gone.
    dessinsZone_.assign(zones_.Zones().size(), {});
    for (int i = 0; i < int(zones_.Zones().size()); ++i)
        MontreZone(i);
    // The picture follows the model, except that a closed page keeps it disabled whatever the
    // model says.
    Dessin->setEnabled(zones_.DessinActif() && !PageFermee());
}

void ExoPointe::MontreZone(int index)
{
    // MontreZones sizes dessinsZone_, so an index asked for before the first full drawing is
    // ignored.
    if (index < 0 || index >= int(dessinsZone_.size()))
        return;
    DessinsZone& dessins = dessinsZone_[index];
    // Taken by address so that each id can be both erased from the canvas and reset. Removing the
    // old drawings first lets this method be called repeatedly for one zone without stacking
    // marks.
    for (int* id : {&dessins.Repère_gagné, &dessins.Repère_perduG, &dessins.Repère_perduD}) {
        if (*id != 0)
            Dessin->RetireDessinVectoriel(*id);
        *id = 0;
    }
    const EtatZone& z = zones_.Zones().at(index);
    ElementDessin* bouton = Bouton.at(index);
    // The zone is read with what is drawn on it.
    QString nom = nomsZones_.value(index);
    if (z.marque != Marque::Cachee)
        nom += QStringLiteral(" : entourée en ") + NomCouleurPalette(CouleurMarque(z.marque)).toLower();
    if (z.croix)
        nom += QStringLiteral(", barrée");
    bouton->setAccessibleName(nom);
    bouton->setVisible(!z.zone.vide());
    bouton->Active(z.active);
    // An empty zone is hidden and gets no drawing; the return comes after its old drawings are
    // removed.
    if (z.zone.vide())
        return;
    // The mark and the cross take the zone's rectangle: its diagonals for the cross.
    const QRectF r = bouton->Rectangle();
    if (z.marque != Marque::Cachee)
        dessins.Repère_gagné = Dessin->AjouteForme(::Dessin::Forme::RectangleArrondi, r, CouleurMarque(z.marque), kEpaisseurMarque, QColor());
    if (z.croix) {
        const QColor rouge(255, 0, 0);
        dessins.Repère_perduG = Dessin->AjouteTrait(r.topLeft(), r.bottomRight(), rouge, kEpaisseurMarque);
        dessins.Repère_perduD = Dessin->AjouteTrait(r.topRight(), r.bottomLeft(), rouge, kEpaisseurMarque);
    }
}

void ExoPointe::Btn_Commencer_ClickType()
{
    zones_.Commence(Page().montrer);
    AjouteItems(zones_.Cibles());
    if (zones_.Cibles() > 0) {
        // Shown from the start, whether or not a zone is marked yet.
        Btn_Vérifier->show();
    } else {
        // Nothing to find: the page ends at once, through the frame's end of page.
        FinDePage();
        if (Btn_Passer)
            Btn_Passer->setEnabled(false);
    }
    // Drawn last, so that a page FinDePage has just closed gets its picture disabled.
    MontreZones();
}

void ExoPointe::Bouton_Click(int index)
{
    if (PageFermee())
        return;
    // The index comes from 1 and the model counts from 0. The model has already changed when the
    // sound is chosen.
    switch (zones_.Clique(index - 1)) {
    case ClicZone::Marque:
        JoueWav(Son(QStringLiteral("annule")), 1);
        break;
    case ClicZone::Demarque:
        JoueWav(Son(QStringLiteral("pointe")), 1);
        break;
    case ClicZone::Dehors:
        JoueWav(Son(QStringLiteral("possib")), 1);
        break;
    case ClicZone::Rien:
        // No zone changed, so there is neither sound nor redraw.
        return;
    }
    MontreZones();
}

void ExoPointe::Dessin_Click()
{
    if (PageFermee())
        return;
    // No redraw is needed: a click beside the zones does not alter their marks.
    if (zones_.ClicImage() == ClicZone::Dehors)
        JoueWav(Son(QStringLiteral("possib")), 1);
}

void ExoPointe::Btn_LectureIllustration_Click()
{
    const SonPaquet& son = Page().aideSonore;
    if (son.fichier.existe())
        Sons().JoueSon(son.fichier.chemin, son.volumeGauche, son.volumeDroit);
}

SonPaquet ExoPointe::SonItem() const
{
    // Once ApresSonsPage has lowered the flag this returns an empty sound, so replaying the
    // instruction later does not bring the illustration's sound along.
    return sonApresConsigne_ ? Page().aideSonore : SonPaquet();
}

void ExoPointe::ApresSonsPage()
{
    sonApresConsigne_ = false;
}

void ExoPointe::VisualisationRapide()
{
    // A view is refused while another runs, so DebutVue is not called again before FinVue. It is
    // also refused when the model holds the picture inactive.
    if (vues_.Restantes() <= 0 || PageFermee() || !Page().estExercice() || Timer1->isActive() || !zones_.DessinActif())
        return;
    Icones_Actives(false);
    Btn_Vérifier->setEnabled(false);
    // DebutVue switches the model to the view and returns its duration; the zones are redrawn
    // before the timer starts, so the pupil gets the full time.
    const int duree = zones_.DebutVue();
    MontreZones();
    vues_.Debute(Timer1, duree, Son(QStringLiteral("possib")));
}

void ExoPointe::Timer1_Timer()
{
    Timer1->stop();
    // On a closed page the toolbar and the check must stay disabled, so nothing is put back.
    if (PageFermee())
        return;
    zones_.FinVue();
    MontreZones();
    Icones_Actives(true);
    Btn_Vérifier->setEnabled(true);
}

void ExoPointe::Vérifier(ModeVerification mode)
{
    // During a quick view the model is in its viewing state, not the pupil's, so no check may
    // start.
    if (PageFermee() || Timer1->isActive())
        return;
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    Icones_Actives(false);
    Dessin->setEnabled(false);
    // Events are processed only after the controls are disabled, so a click still waiting cannot
    // change a zone about to be judged.
    QApplication::processEvents();

    const bool abandon = mode == ModeVerification::Passer;
    if (abandon)
        AjouteRapport(LigneAbandon());
    // Each zone judged shows its change and its sound, one after the other; past the pace of the
    // sequence the zones left show at once, when it ends.
    zones_.Juge(abandon, [this](int index, Jugement jugement) {
        if (SequenceRythmee::Rythmee()) {
            MontreZone(index);
            QApplication::processEvents();
        }
        JoueWav(Son(SonJugement(jugement)), 0);
    });

    // Giving up never takes this branch, however many targets remain: it goes straight on to the
    // end of the page.
    if (!abandon && zones_.Restantes() > 0) {
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(zones_.Restantes())
                                  + QStringLiteral(" à trouver"));
        Etiq_Commentaire->show();
        Icones_Actives(true);
        Btn_Vérifier->show();
        // Reprend comes before MontreZones, which reads from the model whether the picture and
        // each zone accept clicks again.
        zones_.Reprend();
        MontreZones();
        return;
    }
    ComptePage& compte = Compte();
    // Totals over all checks of the page, assigned and not added, and in place before FinDePage.
    compte.ATrouverPage = zones_.Cibles();
    compte.TrouvesPage = zones_.Trouves();
    compte.ErreursPage = zones_.Erreurs();
    FinDePage();
    if (Page().estComptee() && zones_.ClicsDehors() > 0)
        AjouteRapport(QStringLiteral("Clics en dehors des zones :") + NombreSigne(zones_.ClicsDehors())
                      + FinParagrapheRTF);
    MontreZones();
}

void ExoPointe::MasqueEcran()
{
    // Without this, a quick view ending after the picture is hidden could enable it again.
    Timer1->stop();
    Dessin->setEnabled(false);
    Dessin->hide();
}

QStringList ExoPointe::EtatReponse() const
{
    // One text per zone, in model order: state and mark as numbers, then the cross as 1 or 0, so
    // marking, unmarking or crossing a zone changes its text.
    QStringList etat;
    for (const EtatZone& zone : zones_.Zones())
        etat.append(QStringLiteral("%1 %2 %3").arg(int(zone.etat)).arg(int(zone.marque)).arg(zone.croix));
    return etat;
}
