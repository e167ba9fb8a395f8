/*
 * Runs a page of word assembly in one of two forms: pieces dragged onto destinations (types A, B
 * and C, held in plateau_) or a game of paired cards (type D, held in memory_). The models hold
 * the state; the labels sit in lists whose index matches the model's, and Rend() or RendMemory()
 * copies the model onto them. Drags, clicks and the timer change the model first, then redraw. A
 * page is emptied, read, built and started in that order. It ends through Vérifier() or Corrige(),
 * and enVerification_ keeps drags and further checks out while either is judging.
 */
#include "exercises/words/ExoAssemblage.h"

#include "core/Accessibilite.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/PagesExercice.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/frame/EtiquetteClic.h"
#include "exercises/frame/Glisseur.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Side of the sound icon in twips. The same value goes to the models as mesures_.hauteurIcone, so
// the room reserved for the icon and its drawn size agree.
constexpr int kCoteIcone = 480;

} // namespace

// The drag object only reports what the pointer or keys do; the three callbacks set here turn that
// into calls on plateau_, which decides whether a move counts. They find a piece or destination by
// its index in the label lists, so those lists must stay in step with the model.
ExoAssemblage::ExoAssemblage(QWidget* parent) : ExoCommun(*TraitsDuType(QStringLiteral("ExoAssemblage")), parent)
{
    EtiqConsigne = EtiquetteConsigne(this, 1920, 120, 7020, 555);
    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignCenter);
    PlaceCommentaireStatut(Etiq_Commentaire, 285);
    Etiq_Commentaire->show();

    // Times the delay during which a found pair stays in view. Minuterie_Timer() stops it on its
    // first tick, so it acts once per start.
    Minuterie = new QTimer(this);
    Minuterie->setObjectName(QStringLiteral("Minuterie"));
    connect(Minuterie, &QTimer::timeout, this, [this] { Minuterie_Timer(); });

    glisseur_ = new Glisseur(this);
    glisseur_->estCible = [this](QWidget* w) { return Etiq_Destination.contains(qobject_cast<QLabel*>(w)); };
    glisseur_->saisie = [this](QWidget* piece, QPoint dans) {
        // A widget that is not one of the pieces gives -1. A piece is not picked up either once
        // the page is closed or while a check or correction is running.
        const auto i = static_cast<int>(Etiq_AGlisser.indexOf(qobject_cast<QLabel*>(piece)));
        if (i < 0 || PageFermee() || enVerification_)
            return;
        plateau_.Saisit(i);
        // Where the piece was gripped, converted from pixels to twips. It is kept until the drop,
        // where DeposeSur() receives it along with the point reached in the destination.
        decalage_ = dans.x() * TwipsParPixel;
        Rend();
    };
    glisseur_->survol = [this](QWidget* cible, bool entre) {
        const auto d = static_cast<int>(Etiq_Destination.indexOf(qobject_cast<QLabel*>(cible)));
        // A closed destination keeps its colour, as does one that takes no drop; otherwise passing
        // over it would wipe its verdict or given look.
        if (d < 0 || plateau_.destinations[d].fermee() || !plateau_.destinations[d].depotPossible || PageFermee())
            return;
        plateau_.destinations[d].fond = entre ? FondDestination::Survol : FondDestination::Neutre;
        Rend();
    };
    glisseur_->depot = [this](QWidget* piece, QWidget* cible, QPoint dans) {
        // A drop has three outcomes: on a destination the model decides, over nothing (null cible)
        // the piece goes back to the background, and over some other widget nothing changes.
        const auto i = static_cast<int>(Etiq_AGlisser.indexOf(qobject_cast<QLabel*>(piece)));
        if (i < 0 || PageFermee() || enVerification_)
            return;
        const auto d = static_cast<int>(Etiq_Destination.indexOf(qobject_cast<QLabel*>(cible)));
        if (d >= 0) {
            // Any result other than Depot::Pose ends here, without the sound or the test for a
            // full page.
            if (plateau_.DeposeSur(i, d, dans.x() * TwipsParPixel, decalage_) != Depot::Pose)
                return;
            Rend();
            JoueWav(Son(QStringLiteral("accroc")), 1);
        } else if (!cible) {
            plateau_.DeposeFond(i);
            Rend();
            JoueWav(Son(QStringLiteral("annule")), 1);
        } else {
            return;  // released over another element: the piece stays where it was
        }
        // Needed after both kinds of drop: a piece put back on the background can leave a full
        // page incomplete, and the check button must then go.
        TesteFin();
    };
}

void ExoAssemblage::PrépareFormulaire()
{
    Btn_ConsigneOrale->setToolTip(QStringLiteral("Ecouter la consigne"));
}

// Empties the page before another is read. The timer stops first so that a pending pair delay
// cannot tick on an emptied game; labels and models are then cleared together, since their indexes
// must match.
void ExoAssemblage::EcranInitialiserType()
{
    Minuterie->stop();
    for (auto* liste : {&Etiq_AGlisser, &Etiq_Destination, &Aperçu, &Ico_Son, &Masque, &MasqueMot}) {
        // qDeleteAll frees the labels but leaves their pointers in the list, so the clear that
        // follows is what prevents later use of dead widgets.
        qDeleteAll(*liste);
        liste->clear();
    }
    plateau_.Vide();
    memory_.Vide();
    nomsDestinations_.clear();
    EtiqConsigne->clear();
    Etiq_Commentaire->clear();
    decalage_ = 0;
}

void ExoAssemblage::LitEcran(const ClesPage& cles)
{
    page_ = LitPageAssemblage(cles);
}

// Builds and shows the page read by LitEcran(). Font and measures are set before the switch
// because the three screen builders lay everything out from mesures_ and police_.
void ExoAssemblage::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    EtiqConsigne->setText(Page().consigne);
    QFont police(Page().police);
    police.setPointSize(Page().taille);
    police.setBold(Page().gras);
    police_ = police;
    const QFontMetricsF mesure(police);
    // Rounded up so that a fraction of a twip never cuts the text, then 60 twips are added. At 15
    // twips to a pixel, for instance, a height of 21.5 pixels gives 322.5, rounded to 323, then
    // 383.
    mesures_.hauteurPiece = static_cast<int>(std::ceil(mesure.height() * TwipsParPixel)) + 60;
    mesures_.hauteurIcone = kCoteIcone;
    mesures_.margePiece = 120;
    // The font is captured by copy: mesures_ keeps this function after the local variable is gone.
    mesures_.largeur = [police](const QString& texte) {
        return static_cast<int>(std::ceil(QFontMetricsF(police).horizontalAdvance(texte) * TwipsParPixel));
    };
    switch (page_.type) {
    case TypeAssemblage::A:
    case TypeAssemblage::B:
        EcranMotsGlisser();
        break;
    case TypeAssemblage::C:
        EcranReconstitueMot();
        break;
    case TypeAssemblage::D:
        EcranMémory();
        break;
    case TypeAssemblage::Aucun:
        break;
    }
    // EcranMotsGlisser() may have refused the page, in which case there is no solution to show and
    // nothing to draw.
    if (PageRefusee())
        return;
    if (Page().montrer)
        plateau_.MontreSolution();
    Rend();
}

// Types A and B. The height is tested twice: first with a bound that needs no shuffle, then with
// the rows actually obtained, because the order of the pieces affects how they break into rows.
void ExoAssemblage::EcranMotsGlisser()
{
    // Pieces in rows that would run below the line over the status row: the page is refused,
    // before their shuffle when their widths alone show it.
    const int limite = PixelsVersTwips(Line1->y());
    if (BasPiecesMinimal(page_, mesures_) > limite) {
        RefusePage();
        return;
    }
    plateau_.Construit(page_, mesures_, MelangeEntiers);
    if (plateau_.BasPieces() > limite) {
        // The model is emptied before the refusal; otherwise it would hold pieces that no label
        // stands for, and EtatReponse() reads the model directly.
        plateau_.Vide();
        RefusePage();
        return;
    }
    Compte().ATrouverPage = plateau_.ATrouver();
    CreeControles();
}

// Type C. No shuffle function is given to the model here, and the bottom of the pieces is not
// tested against the status line.
void ExoAssemblage::EcranReconstitueMot()
{
    plateau_.Construit(page_, mesures_, {});
    Compte().ATrouverPage = plateau_.ATrouver();
    CreeControles();
}

// Type D. Picture card i and word card i both belong to word i of the page; the shuffles only
// change where they lie, so a pair is recognised by equal indexes.
void ExoAssemblage::EcranMémory()
{
    QStringList mots;
    for (const MotAssemblage& mot : std::as_const(page_.mots))
        mots.append(mot.texte);
    // The pictures and the words are shuffled each on its own.
    const int dernier = static_cast<int>(mots.size()) - 1;
    const QList<int> ordreImages = MelangeNumeros(dernier, 0);
    memory_.Construit(mots, ordreImages, MelangeNumeros(dernier, 0), mesures_);
    Compte().ATrouverPage = memory_.Paires();

    const QImage son = ChargeImage(DossierRessources + QStringLiteral("Btn_Cassette.gif"));
    const QPixmap dos = QPixmap::fromImage(ChargeImage(DossierRessources + QStringLiteral("Masque.gif")));
    const QPixmap dosMot = QPixmap::fromImage(ChargeImage(DossierRessources + QStringLiteral("MasqueMot.gif")));
    // A card turns by a click, or by Enter or Space when it has the focus.
    const auto carte = [this](const QString& nom, const QPixmap& image) {
        auto* w = new EtiquetteClic(this);
        w->setObjectName(nom);
        w->hide();
        w->setPixmap(image);
        w->setScaledContents(true);
        w->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
        // The card's kind and index are looked up at the click, not captured, because the card
        // joins its list only after this function has returned it.
        connect(w, &EtiquetteClic::clique, this, [this, w] {
            const bool image = Masque.contains(w);
            TourneCarte(image, static_cast<int>(image ? Masque.indexOf(w) : MasqueMot.indexOf(w)));
        });
        return w;
    };
    // The labels of pair i are all appended before PlaceImage() and PlaceMot() run, since both
    // reach them by index.
    for (int i = 0; i < memory_.Paires(); ++i) {
        Aperçu.append(EtiquetteNommee(this, QStringLiteral("Aperçu")));
        auto* mot = EtiquetteNommee(this, QStringLiteral("Etiq_Destination"));
        mot->setFont(police_);
        mot->setText(memory_.Mot(i));
        // Gives the label the size of its text, which PlaceMot() needs to centre it.
        mot->adjustSize();
        Etiq_Destination.append(mot);
        AjouteIconeSon(son);
        Masque.append(carte(QStringLiteral("Masque"), dos));
        MasqueMot.append(carte(QStringLiteral("MasqueMot"), dosMot));
        PlaceImage(i, memory_.images[i].place);
        PlaceMot(i, memory_.cartesMots[i].place);
    }
    NommeControles();
}

// The back, the picture and the icon share one frame, with the icon in its lower left corner. For
// a card at y 1000 that is 2000 high, the icon starts at 1000 + 2000 - 480 = 2520 and ends at
// 3000, the card's lower edge.
void ExoAssemblage::PlaceImage(int index, QPoint coin)
{
    PlaceTwips(Masque[index], coin.x(), coin.y(), mesures_.largeurCadre, mesures_.hauteurCadre);
    AfficheImage(index, page_.mots[index].image.chemin);
    PlaceTwips(Ico_Son[index], coin.x(), coin.y() + mesures_.hauteurCadre - kCoteIcone, kCoteIcone, kCoteIcone);
}

void ExoAssemblage::PlaceMot(int index, QPoint coin)
{
    PlaceTwips(MasqueMot[index], coin.x(), coin.y(), mesures_.largeurCadre, mesures_.hauteurCadre);
    // The word is centred on its card, beneath the back.
    QLabel* mot = Etiq_Destination[index];
    // Centring works in pixels on the back's real geometry, so the back must be placed first. A
    // card 200 pixels wide and a word of 80 leave 60 on each side; a word wider than the card
    // sticks out equally on both.
    const QRect carte = MasqueMot[index]->geometry();
    mot->move(carte.left() + (carte.width() - mot->width()) / 2, carte.top() + (carte.height() - mot->height()) / 2);
}

// Each card is in one of three states: face down shows its back, face up shows its picture or
// word, and a removed card shows nothing.
void ExoAssemblage::RendMemory()
{
    // During a pair's delay the backs take no click (the game refuses them) but keep their look.
    for (int i = 0; i < memory_.Paires(); ++i) {
        const CarteMemory& image = memory_.images[i];
        const CarteMemory& mot = memory_.cartesMots[i];
        const bool faceImage = image.face && !image.retiree;
        Masque[i]->setVisible(!image.face && !image.retiree);
        Masque[i]->raise();
        Aperçu[i]->setVisible(faceImage && !Aperçu[i]->pixmap().isNull());
        // The icon needs only a sound named in the page; whether the file exists is tested at the
        // click, in eventFilter().
        Ico_Son[i]->setVisible(faceImage && page_.sons && page_.mots[i].son.fichier.nomme);
        Ico_Son[i]->raise();
        MasqueMot[i]->setVisible(!mot.face && !mot.retiree);
        MasqueMot[i]->raise();
        Etiq_Destination[i]->setVisible(mot.face && !mot.retiree);
    }
}

// Turns one card through the model, which may refuse it. Only a completed pair leads on to
// TesteMémory(); after another accepted turn there is nothing more to do here.
void ExoAssemblage::TourneCarte(bool image, int index)
{
    if (PageFermee())
        return;
    const TourMemory tour = image ? memory_.TourneImage(index) : memory_.TourneMot(index);
    if (tour == TourMemory::Refuse)
        return;
    RendMemory();
    // Paints at once instead of waiting for the event loop, so the card is seen turned when its
    // sound starts.
    repaint();
    JoueWav(Son(image ? QStringLiteral("accroc") : QStringLiteral("pointe")), 0);
    if (tour == TourMemory::Paire)
        TesteMémory();
}

// Counts the pair as soon as it is found, though its cards stay in view until Minuterie_Timer()
// removes them.
void ExoAssemblage::TesteMémory()
{
    // The pair is found: no card takes a click until the delay has run.
    Compte().TrouvesPage = memory_.Trouvees();
    RendMemory();
    JoueWav(Son(QStringLiteral("reussi")), 0);
    if (PageFermee())
        return;
    // The delay depends on the length of the word found, read from the picture card still turned;
    // the pair must therefore not have been removed yet.
    Minuterie->start(DelaiPaireMs(memory_.Mot(memory_.ImageTournee()).size()));
}

// Ends the delay: the pair is removed, which lets play go on, and the removal of the last pair
// starts the check without the button.
void ExoAssemblage::Minuterie_Timer()
{
    Minuterie->stop();
    if (PageFermee())
        return;
    const bool derniere = memory_.RetirePaire();
    RendMemory();
    if (derniere)
        Vérifier(ModeVerification::Verifier);
}

// Nothing is judged here: the game has counted finds and errors as the cards were turned, and
// these totals replace the page's counts before it ends.
void ExoAssemblage::VerifieMemory()
{
    Minuterie->stop();
    Icones_Actives(false);
    Etiq_Commentaire->clear();
    Btn_Vérifier->hide();
    Compte().TrouvesPage = memory_.Trouvees();
    Compte().ErreursPage = memory_.Erreurs();
    RendMemory();
    FinDePage();
}

// Makes the labels for types A, B and C from a built plateau_. They are created without their
// final place or colours; Rend() sets those.
void ExoAssemblage::CreeControles()
{
    const QImage son = ChargeImage(DossierRessources + QStringLiteral("Btn_Cassette.gif"));
    for (int i = 0; i < plateau_.destinations.size(); ++i) {
        const MotAssemblage& mot = page_.mots[i];
        auto* apercu = EtiquetteNommee(this, QStringLiteral("Aperçu"));
        Aperçu.append(apercu);
        // Comes after the append, since AfficheImage() finds the label in Aperçu by its index.
        AfficheImage(i, mot.image.chemin);

        auto* destination = EtiquetteNommee(this, QStringLiteral("Etiq_Destination"));
        destination->setFont(police_);
        // A destination that takes a drop centres its text; one that only shows given text is set
        // to the left.
        destination->setAlignment(plateau_.destinations[i].depotPossible ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Etiq_Destination.append(destination);

        QLabel* icone = AjouteIconeSon(son);
        const QPoint coin = plateau_.destinations[i].icone;
        PlaceTwips(icone, coin.x(), coin.y(), kCoteIcone, kCoteIcone);
    }
    for (const PieceAssemblage& p : std::as_const(plateau_.pieces)) {
        auto* piece = new EtiquetteClic(this);
        piece->setObjectName(QStringLiteral("Etiq_AGlisser"));
        piece->hide();
        // A piece lies where it is dropped, on its destination or on another piece.
        DeclareCalque(piece);
        piece->setText(p.texte);
        piece->setFont(police_);
        piece->setAlignment(Qt::AlignCenter);
        piece->setCursor(CurseurPerso(QStringLiteral("CURSEURSAISIR")));
        glisseur_->Inscrit(piece);
        Etiq_AGlisser.append(piece);
    }
    NommeControles();
}

// Gives the controls accessible names that follow their position on the screen instead of the
// order of the words, so it must run once the places are known.
void ExoAssemblage::NommeControles()
{
    if (page_.type == TypeAssemblage::D) {
        // Both kinds of cards in one count: card i of each kind belongs to word i.
        QList<QWidget*> cartes;
        for (int i = 0; i < Masque.size(); ++i)
            cartes << Masque[i] << MasqueMot[i];
        NommeSelonPlace(cartes, QStringLiteral("Carte %1"));
        // A card turned shows its face where its back was: it keeps the back's name.
        for (int i = 0; i < Aperçu.size(); ++i) {
            // Must follow NommeSelonPlace(), which gives the backs the names copied here.
            Aperçu[i]->setAccessibleName(Masque[i]->accessibleName());
            Etiq_Destination[i]->setAccessibleName(MasqueMot[i]->accessibleName() + QStringLiteral(" : ")
                                                   + Etiq_Destination[i]->text());
        }
        return;
    }
    QList<QRect> places;
    QList<QRect> cadres;
    for (const DestinationAssemblage& d : std::as_const(plateau_.destinations)) {
        places.append(d.place);
        cadres.append(d.cadre);
    }
    // Indexed by destination though filled in reading order: if the second row starts with
    // destination 4, entry 4 becomes "Case 1 de la ligne 2". Rend() reads these names and adds the
    // text shown.
    nomsDestinations_ = QStringList(places.size(), QString());
    const QList<QList<int>> rangees = RangeesLecture(places);
    for (int r = 0; r < rangees.size(); ++r)
        for (int k = 0; k < rangees[r].size(); ++k)
            nomsDestinations_[rangees[r][k]] = QStringLiteral("Case %1 de la ligne %2").arg(k + 1).arg(r + 1);
    // The pictures are ranked by their own frames, so their numbers need not match those of the
    // destinations.
    const QList<int> images = OrdreLecture(cadres);
    for (int k = 0; k < images.size(); ++k)
        Aperçu[images[k]]->setAccessibleName(QStringLiteral("Image %1").arg(k + 1));
}

QLabel* ExoAssemblage::AjouteIconeSon(const QImage& image)
{
    auto* icone = EtiquetteNommee(this, QStringLiteral("Ico_Son"));
    icone->setPixmap(QPixmap::fromImage(image));
    icone->setScaledContents(true);
    icone->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
    icone->setToolTip(QStringLiteral("Écouter le mot"));
    icone->setAccessibleName(QStringLiteral("Ecouter"));
    // In the picture's corner, over it.
    DeclareCalque(icone);
    // The icon is a plain label with no click signal; eventFilter() catches the mouse release on
    // it.
    icone->installEventFilter(this);
    Ico_Son.append(icone);
    return icone;
}

// Fits a picture into the frame its model gives. In type D that frame is built from the card's
// corner and the common card size; otherwise it is the destination's own.
void ExoAssemblage::AfficheImage(int index, const QString& chemin)
{
    QLabel* apercu = Aperçu.value(index);
    if (!apercu)
        return;
    const QRect cadre = page_.type == TypeAssemblage::D
        ? QRect(memory_.images[index].place, QSize(mesures_.largeurCadre, mesures_.hauteurCadre))
        : plateau_.destinations[index].cadre;
    const bool charge = AjusteImageCadre(apercu, chemin, cadre);
    // The memory game's pictures stay under their cards.
    apercu->setVisible(charge && page_.type != TypeAssemblage::D);
}

// The neutral, waiting, hover and Sombre16 backs are shades of the window colour and follow the
// palette in use; solution, found and wrong take fixed colours.
QColor ExoAssemblage::Fond(FondDestination fond) const
{
    const QColor fenetre = palette().color(QPalette::Window);
    switch (fond) {
    case FondDestination::Neutre: return AssombritCouleur(fenetre, 8);
    case FondDestination::Attente: return AssombritCouleur(fenetre, 32);
    case FondDestination::Survol: return AssombritCouleur(fenetre, 48);
    case FondDestination::Sombre16: return AssombritCouleur(fenetre, 16);
    case FondDestination::Solution: return CouleurPalette(14);
    case FondDestination::Trouvee: return CouleurPalette(10);
    case FondDestination::Fausse: return CouleurPalette(12);
    }
    return fenetre;
}

// Copies the whole model onto the labels, so callers need not say what changed. It walks the label
// lists, and does nothing for a page that has none yet.
void ExoAssemblage::Rend()
{
    if (page_.type == TypeAssemblage::D) {
        RendMemory();
        return;
    }
    for (int d = 0; d < Etiq_Destination.size(); ++d) {
        const DestinationAssemblage& m = plateau_.destinations[d];
        QLabel* w = Etiq_Destination[d];
        PlaceTwips(w, m.place.left(), m.place.top(), m.place.width(), m.place.height());
        w->setText(m.legende);
        // What the destination shows is read after its place.
        w->setAccessibleName(m.legende.isEmpty() ? nomsDestinations_.value(d)
                                                 : nomsDestinations_.value(d) + QStringLiteral(" : ") + m.legende);
        w->setFrameShape(m.bordure ? QFrame::Box : QFrame::NoFrame);
        FixeCouleurs(w, Fond(m.fond), CouleurPalette(0));
        w->setEnabled(m.depotPossible);
        w->setVisible(m.visible);
        // Stacking is rebuilt at each call: destinations at the bottom, icons above them, then the
        // pieces, and the drag outline last. Where two pieces overlap, the one with the higher
        // index lies on top.
        w->lower();
        const SonPaquet& son = page_.mots[d].son;
        Ico_Son[d]->setVisible(m.visible && page_.sons && son.fichier.nomme);
        Ico_Son[d]->raise();
    }
    const QColor fondPiece = AssombritCouleur(palette().color(QPalette::Window), 8);
    for (int i = 0; i < Etiq_AGlisser.size(); ++i) {
        const PieceAssemblage& m = plateau_.pieces[i];
        QLabel* w = Etiq_AGlisser[i];
        PlaceTwips(w, m.place.left(), m.place.top(), m.place.width(), m.place.height());
        w->setFrameShape(m.bordure ? QFrame::Box : QFrame::NoFrame);
        FixeCouleurs(w, fondPiece, CouleurPalette(m.saisie ? 9 : 0));
        w->setEnabled(m.active);
        w->setVisible(m.visible);
        w->raise();
    }
    glisseur_->Contour()->raise();
}

// Both models are started without testing the type, as the one this page does not use is empty.
void ExoAssemblage::Btn_Commencer_ClickType()
{
    plateau_.Commence();
    memory_.Commence();
    Rend();
}

// The button is hidden first and shown again only if the page is still open and full, so taking a
// piece away withdraws it.
void ExoAssemblage::TesteFin()
{
    Btn_Vérifier->hide();
    if (!PageFermee() && plateau_.PageRemplie())
        Btn_Vérifier->show();
}

// Called by plateau_ for each verdict during a check or correction. The drawing comes before the
// sound so that the two go together.
void ExoAssemblage::JoueJugement(bool juste)
{
    Rend();
    MontreEtape();
    JoueWav(Son(juste ? QStringLiteral("reussi") : QStringLiteral("echec")), 0);
}

// Passer goes straight to Corrige(), which has its own guards. Otherwise type D only gathers its
// counts, while the other types judge their destinations and either hand the pieces back for
// another try or end the page.
void ExoAssemblage::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        Corrige();
        return;
    }
    if (PageFermee() || enVerification_)
        return;
    if (page_.type == TypeAssemblage::D) {
        VerifieMemory();
        return;
    }
    // From here until it is cleared, the drag callbacks, another check and Corrige() all return at
    // once.
    enVerification_ = true;
    Icones_Actives(false);
    Etiq_Commentaire->clear();
    plateau_.ActivePieces(false);
    Rend();
    repaint();
    Btn_Vérifier->hide();
    plateau_.Verifie(Compte(), [this](int, bool juste) { JoueJugement(juste); });
    enVerification_ = false;
    const ComptePage& c = Compte();
    // Something is still missing, so the page stays open: with 5 to find and 3 found, 2 are
    // announced and the pieces can be moved again.
    if (c.TrouvesPage != c.ATrouverPage) {
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(c.ATrouverPage - c.TrouvesPage)
                                  + QStringLiteral(" à trouver"));
        Icones_Actives(true);
        plateau_.ActivePieces(true);
        Rend();
        return;
    }
    plateau_.CachePieces();
    Rend();
    FinDePage();
}

// The final check gives no further try: it corrects and closes the page.
void ExoAssemblage::VerificationFinale()
{
    Corrige();
}

// Completes the page in the pupil's place and closes it. A closed page, or one being judged, is
// left alone, so the same page is not counted twice.
void ExoAssemblage::Corrige()
{
    if (PageFermee() || enVerification_)
        return;
    enVerification_ = true;
    // A pair delay still pending would otherwise remove cards, or start a check, in the middle of
    // the correction.
    Minuterie->stop();
    Btn_Vérifier->hide();
    plateau_.ActivePieces(false);
    Rend();
    if (page_.type == TypeAssemblage::D) {
        // Every card face up; each pair not found counts against the page.
        Compte().ErreursPage += memory_.Corrige();
        Compte().TrouvesPage = memory_.Trouvees();
        RendMemory();
    } else {
        plateau_.Corrige(Compte(), [this](int, bool juste) { JoueJugement(juste); });
    }
    Etiq_Commentaire->clear();
    Icones_Actives(false);
    Rend();
    FermePage();
    // A page that is not counted is corrected and closed in the same way, but adds nothing to the
    // run's results.
    if (Page().estComptee())
        FinDePageAbandon(Deroulement(), Compte());
    enVerification_ = false;
    MontreSuite();
}

// Hides the labels without destroying them and leaves both models as they are;
// EcranInitialiserType() is what frees them.
void ExoAssemblage::MasqueEcran()
{
    Minuterie->stop();
    EtiqConsigne->clear();
    Etiq_Commentaire->clear();
    for (const auto* liste : {&Etiq_AGlisser, &Etiq_Destination, &Aperçu, &Ico_Son, &Masque, &MasqueMot})
        for (QLabel* w : *liste)
            w->hide();
}

// Plays a word when the mouse is released on its icon. Any other object gives index -1 and goes to
// the base class.
bool ExoAssemblage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonRelease) {
        const auto i = static_cast<int>(Ico_Son.indexOf(qobject_cast<QLabel*>(objet)));
        if (i >= 0) {
            const SonPaquet& son = page_.mots[i].son;
            if (son.fichier.existe())
                Sons().JoueSon(son.fichier.chemin, son.volumeGauche, son.volumeDroit);
            // The release is consumed even when the sound file does not exist.
            return true;
        }
    }
    return ExoCommun::eventFilter(objet, evenement);
}

bool ExoAssemblage::ToucheClavier(QKeyEvent* evenement)
{
    // A piece is dragged by the keys too; the drag holds them while it lasts.
    return glisseur_->Touche(focusWidget(), evenement);
}

// Describes the answer as it stands, in a fixed order: pieces, destinations, then cards. A visible
// piece at 1200, 3400 gives "1200 3400 1", so moving or hiding a piece, closing a destination or
// turning a card changes the list. The model the page does not use adds no entry.
QStringList ExoAssemblage::EtatReponse() const
{
    QStringList etat;
    for (const PieceAssemblage& piece : plateau_.pieces)
        etat.append(QStringLiteral("%1 %2 %3").arg(piece.place.x()).arg(piece.place.y()).arg(piece.visible));
    for (const DestinationAssemblage& destination : plateau_.destinations)
        etat.append(QString::number(destination.fermee()));
    for (const QList<CarteMemory>* cartes : {&memory_.images, &memory_.cartesMots})
        for (const CarteMemory& carte : *cartes)
            etat.append(QStringLiteral("%1 %2").arg(carte.face).arg(carte.retiree));
    return etat;
}
