/*
 * Runs a page on which arrow buttons move a figure over a picture, one step at a time or from a
 * program written first. The model holds the mode, the program and the state of the vignettes; it
 * calls back through the SceneDeplacement methods for drawing, sounds, stars and pixel colours.
 * LitEcran stores the page's keys, then AfficheEcranType checks them, builds the vignettes and
 * hands them to the model. Each click goes to the model, after which TesteBoutons sets the buttons
 * from its answer. A SequenceRythmee object lives as long as a run, and the click handlers test it
 * so that no second move starts meanwhile.
 */
#include "exercises/numbers/ExoDeplacement.h"

#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "core/Textes.h"
#include "core/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <climits>
#include <cmath>

namespace {

// The lower bound of the picture area; the program rows and the buttons lie below it.
constexpr double kYLine2 = 5760;
constexpr double kXLignes = 240;
constexpr double kLongueurLigne = 10005;
// The canvas keeps its place and size when a page has no picture: a white area, walled by its
// edges, on which the vignettes stand.
const FamilleVignettes kFamille{QRectF(300, 900, 9600, 4800), kYLine2, false, QStringLiteral("CURSEURDOIGTPOINTE"),
                                QStringLiteral("Labyrinthe")};
// A vignette without a picture.
constexpr double kLargeurVignette = 855;
constexpr double kHauteurVignette = 495;
constexpr double kHautBoutons = 6420;
constexpr double kCoteBouton = 420;
constexpr double kHauteurBouton = 435;

// The position in this array is the index given to Btn_Flèche_Click, which picks the letter of
// LettresDeplacement at the same place. The tags, the tooltips and the pictures in mobiles_ must
// therefore keep one order: up, left, right, down.
const char* const kTagsFleches[] = {"Btn_FlecheHaut", "Btn_FlecheGauche", "Btn_FlecheDroite", "Btn_FlecheBas"};
const char* const kBullesFleches[] = {"Vers le haut", "Vers la gauche", "Vers la droite", "Vers le bas"};

// Stars bursting, drawn once: the picture shown where the figure strikes.
QPixmap DessineEtoiles()
{
    const QSize taille(TwipsVersPixels(kLargeurEtoiles), TwipsVersPixels(kHauteurEtoiles));
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Joins ten points, 36 degrees apart, alternately at the full radius and at 0.45 of it, which
    // makes five branches. The angle starts at a quarter turn and the sine is subtracted because y
    // grows downwards, so the first point is at the top.
    auto etoile = [&p](QPointF centre, double rayon, const QColor& couleur) {
        QPainterPath chemin;
        for (int i = 0; i < 10; ++i) {
            const double angle = M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 == 0 ? rayon : rayon * 0.45;
            const QPointF point(centre.x() + r * std::cos(angle), centre.y() - r * std::sin(angle));
            i == 0 ? chemin.moveTo(point) : chemin.lineTo(point);
        }
        chemin.closeSubpath();
        p.setPen(QPen(QColor(200, 80, 0), 1));
        p.setBrush(couleur);
        p.drawPath(chemin);
    };
    const double h = taille.height();
    // The radius of 0.48 of the height, from a centre at 0.5, leaves 0.02 of the height above and
    // below for the outline. The two smaller stars are drawn later and so cover this one where
    // they meet.
    etoile(QPointF(taille.width() * 0.5, h * 0.5), h * 0.48, QColor(255, 215, 0));
    etoile(QPointF(taille.width() * 0.17, h * 0.3), h * 0.25, QColor(255, 140, 0));
    etoile(QPointF(taille.width() * 0.84, h * 0.68), h * 0.25, QColor(255, 90, 40));
    return image;
}

// Blanche leaves the switch instead of returning, so it shares the final colour with a value that
// has no case, and each path returns a colour.
QColor CouleurCellule(EtatCellule etat)
{
    switch (etat) {
    case EtatCellule::Jouee: return CouleurPalette(10);
    case EtatCellule::Heurtee: return CouleurPalette(12);
    case EtatCellule::Blanche: break;
    }
    return CouleurPalette(15);
}

} // namespace

// The traits are looked up by name and dereferenced at once, so TraitsDuType must know this exact
// type name.
ExoDeplacement::ExoDeplacement(QWidget* parent)
    : ImageVignettes(*TraitsDuType(QStringLiteral("ExoDeplacement")), kFamille, parent)
{
    // The stars are a child of the canvas, so MontreEtoiles can move them with coordinates
    // measured from the canvas's own corner. They let the mouse through to whatever lies under
    // them.
    Etoiles = new QLabel(dessin_);
    Etoiles->setObjectName(QStringLiteral("Etoiles"));
    Etoiles->setPixmap(DessineEtoiles());
    Etoiles->setAttribute(Qt::WA_TransparentForMouseEvents);
    Etoiles->resize(Etoiles->pixmap().size());
    Etoiles->hide();

    Line2 = TraitNomme(this, QStringLiteral("Line2"), kXLignes, kYLine2, kLongueurLigne);

    auto* cellule = EtiquetteNommee(this, QStringLiteral("Etiqu_Programme"));
    Etiqu_Programme << cellule;

    for (int i = 0; i < 4; ++i) {
        Btn_Flèche[i] = BoutonTag(this, QStringLiteral("Btn_Flèche"), QString::fromLatin1(kTagsFleches[i]),
                                  QString::fromUtf8(kBullesFleches[i]));
        // The arrows start at 8040, 8520, 9000 and 9480 twips. The fourteenth count button starts
        // at 1020 + 480 * 13 = 7260 and ends at 7680, so the two groups share the row without
        // touching; a wider step or one more count would close that gap.
        PlaceTwips(Btn_Flèche[i], 8040 + 480 * i, kHautBoutons, kCoteBouton, kHauteurBouton);
        Btn_Flèche[i]->setEnabled(false);
        connect(Btn_Flèche[i], &QPushButton::clicked, this, [this, i] { Btn_Flèche_Click(i); });
    }
    QFont chiffres(QStringLiteral("Arial"), 12);
    chiffres.setBold(true);
    // Entry 0 of Btn_Chiffre stays null so that the index equals the count on the button. Loops
    // over this array must start at 1.
    for (int k = 1; k <= 14; ++k) {
        auto* bouton = new QPushButton(QString::number(k), this);
        bouton->setObjectName(QStringLiteral("Btn_Chiffre"));
        bouton->setFont(chiffres);
        bouton->setAutoDefault(false);
        PlaceTwips(bouton, 1020 + 480 * (k - 1), kHautBoutons, kCoteBouton, kHauteurBouton);
        bouton->hide();
        bouton->setEnabled(false);
        connect(bouton, &QPushButton::clicked, this, [this, k] { Btn_Chiffre_Click(k); });
        Btn_Chiffre[k] = bouton;
    }
    Btn_Effacer = BoutonTag(this, QStringLiteral("Btn_Effacer"), QStringLiteral("Btn_FlecheRetour"),
                            QStringLiteral("Efface la dernière case"));
    PlaceTwips(Btn_Effacer, 300, kHautBoutons, kCoteBouton, kHauteurBouton);
    Btn_Effacer->hide();
    connect(Btn_Effacer, &QPushButton::clicked, this, [this] { Btn_Effacer_Click(); });

    // The hints stand beside the page counter, clear of the frame's buttons.
    PlaceCommentaireStatut(Etiq_Commentaire, 345);
}

ExoDeplacement::~ExoDeplacement() = default;

// The restart button is active only on an exercise page whose program has at least one cell. The
// arrow and count handlers also enable it directly, without this test, as soon as a click is
// accepted.
void ExoDeplacement::Icones_ActivesType(bool actif)
{
    if (Btn_Recommencer)
        Btn_Recommencer->setEnabled(actif && Page().estExercice() && !modele_.Programme().empty());
}

void ExoDeplacement::EcranInitialiserType()
{
    ImageVignettes::EcranInitialiserType();
    Btn_Effacer->hide();
    // The model is emptied before ActualiseProgramme, which redraws the cells from it. The picture
    // cache is dropped too, while the solution, the direction pictures, the target and the mode
    // key's effect are not reset here.
    modele_.Vide();
    Etoiles->hide();
    ActualiseProgramme();
    images_.clear();
}

void ExoDeplacement::LitEcran(const ClesPage& cles)
{
    listeVignettes_ = cles.Texte("Texte.ListeVignettes");
    bordures_ = cles.Booleen("Flag.BorduresVisibles");
    // Kept from one page to the next when a page does not give them; each on one line.
    if (const auto v = cles.Valeur("Texte.Corrige"))
        corrige_ = PremiereLigne(*v);
    const char* const sens[] = {"Texte.MobileH", "Texte.MobileG", "Texte.MobileD", "Texte.MobileB"};
    for (int i = 0; i < 4; ++i)
        if (const auto v = cles.Valeur(sens[i]))
            mobiles_[i] = PremiereLigne(*v);
    // Reset for each page, so a page without a target is not refused for an unreadable one before
    // it. An unreadable target sets the value to 0, and AfficheEcranType refuses the page.
    cibleLisible_ = true;
    if (const auto v = cles.Valeur("Data.ValeurCible")) {
        const std::optional<int> cible = EntierBorne(PremiereLigne(*v), INT_MIN, INT_MAX);
        cibleLisible_ = cible.has_value();
        valeurCible_ = cible.value_or(0);
    }
    // Presence is tested first, so that a page without the key keeps the earlier setting instead
    // of taking whatever an absent key reads as.
    if (cles.Present(Cle(QString(), QStringLiteral("Flag.MonoPasse"))))
        monoPasse_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.MonoPasse")));
    // The mode keys of the run's level, in the order the page gives them: a key of value 0 (or
    // one that names no mode) leaves the mode as it was.
    const QString niveau = Deroulement().NiveauExercice;
    for (const CleXml& cle : cles.Liste()) {
        for (int k = 1; k <= 3; ++k) {
            if (cle.nom != QStringLiteral("Flag.Mode%1").arg(k) + niveau)
                continue;
            // The key's number multiplies its value: Flag.Mode3 with value 1 gives mode 3, while
            // Flag.Mode2 with value 2 gives 4, which the range test drops. When several keys give
            // a mode, the last one in the page's order wins.
            const int mode = EntierVerifie(ValeurNumerique(PremiereLigne(cle.valeur)) * k);
            if (mode >= 1 && mode <= 3)
                modele_.mode = mode;
        }
    }
}

// A picture that cannot be read is stored as a null pixmap, so it is tried only once a page. The
// reference points into the hash: use it or copy it before asking for another name, as an
// insertion may move the entries.
const QPixmap& ExoDeplacement::Image(const QString& nom)
{
    auto it = images_.find(nom);
    if (it == images_.end())
        it = images_.insert(nom, ImageVignette(nom));
    return *it;
}

void ExoDeplacement::AfficheEcranType()
{
    // A document page shows none of the buttons under the picture.
    for (QPushButton* fleche : Btn_Flèche)
        fleche->setVisible(Page().estExercice());
    for (int k = 1; k <= 14; ++k)
        Btn_Chiffre[k]->setVisible(Page().estExercice() && modele_.mode == 3);
    if (!Page().estExercice())
        return;
    MontreConsigne();
    AfficheImageDessin();
    Evenements();

    // A picture's size in twips; a vignette without one keeps the size of an empty vignette.
    auto taille = [this](const QString& nom) {
        const QPixmap& image = Image(nom);
        const QPointF twips = ::Dessin::EnTwips(QPointF(image.width(), image.height()));
        return image.isNull() ? QSizeF(kLargeurVignette, kHauteurVignette) : QSizeF(twips.x(), twips.y());
    };
    const QStringList items = ItemsListeVignettes(listeVignettes_);
    // The limit and the readable numbers are checked before the loop that adds vignettes, so a
    // page refused here has added none and never reaches FixePage.
    if (items.size() > kVignettesDeplacementMaxi) {
        RefusePage();
        return;
    }
    if (!cibleLisible_ || !ValeursCollectablesLisibles(items)) {
        RefusePage(RefusPage::NombreIllisible);
        return;
    }
    std::vector<VignetteDeplacement> vignettes;
    for (const QString& item : items) {
        const DescripteurVignette d = DescripteurVignette::Lit(item);
        VignetteDeplacement v;
        v.genre = d.GenreMajuscule();
        v.valeur = ValeurNumerique(d.valeur);
        v.depart = PositionEcran(d.x, d.y, EchelleEcran);
        // An unreadable picture is recorded as an empty name, which AfficheVignette turns into an
        // empty pixmap; the size then comes from the empty vignette, 855 by 495 twips.
        v.image = Image(d.image).isNull() ? QString() : d.image;
        v.tailleImage = taille(d.image);
        // The model's vignettes and the drawn elements are created in the same pass and the same
        // order, because AfficheVignette uses one index for both lists.
        vignettes.push_back(v);
        ElementDessin* element = AjouteVignette(item);
        element->FixeBordure(bordures_ ? QColor(Qt::black) : QColor(), bordures_ ? 1 : 0);
    }
    std::array<ImageSens, 4> mobiles;
    // A direction whose picture cannot be read keeps a default ImageSens.
    for (int i = 0; i < 4; ++i)
        if (!Image(mobiles_[i]).isNull())
            mobiles[i] = {mobiles_[i], taille(mobiles_[i])};
    // The local vector is moved away here, so later code reads the vignettes from the model.
    modele_.FixePage(std::move(vignettes), corrige_, mobiles, valeurCible_, ::Dessin::Echelle(1.0));
    // The vignettes just added are newer children of the canvas and would otherwise lie above the
    // stars.
    Etoiles->raise();
    // Read as what they are on the maze.
    NommeVignettes([this](int i) {
        switch (modele_.Vignettes()[std::size_t(i)].genre.unicode()) {
        case 'D': return QStringLiteral("Personnage");
        case 'A': return QStringLiteral("Arrivée");
        case 'P': return QStringLiteral("Objet à ramasser %1");
        case 'E': return QStringLiteral("Ennemi %1");
        default: return QStringLiteral("Image %1");
        }
    });

    dessin_->setEnabled(true);
    Icones_Actives(true);
    ActiveBoutons(true);
    // This comes last because it replaces the button states set by ActiveBoutons, which knows only
    // whether there is a figure, with those the model works out.
    TesteBoutons();
}

// Copies the model's present position, size, picture and visibility to the drawn element, so it
// serves during a run as well as at the start. The index is checked against both lists, and one
// outside either of them changes nothing.
void ExoDeplacement::AfficheVignette(int index)
{
    if (index < 0 || index >= static_cast<int>(Vignettes().size()) || index >= static_cast<int>(modele_.Vignettes().size()))
        return;
    const VignetteDeplacement& v = modele_.Vignettes()[index];
    ElementDessin* element = Vignettes()[index];
    element->Place(v.position);
    element->Dimensionne(v.taille);
    element->FixeImage(v.imageCourante.isEmpty() ? QPixmap() : Image(v.imageCourante));
    element->setVisible(v.visible);
}

void ExoDeplacement::Actualise()
{
    // A run or a replay past the pace of its sequence moves on without drawing each step; its
    // end is drawn once.
    if (SequenceRythmee::Rythmee())
        Dessine();
}

void ExoDeplacement::Dessine()
{
    for (int i = 0; i < static_cast<int>(Vignettes().size()); ++i)
        AfficheVignette(i);
    ActualiseProgramme();
}

// Reuses the labels already made: going from five cells to two deletes the last three, and a
// longer program adds only what is missing. One label is kept even for an empty program, then
// cleared and hidden at the end.
void ExoDeplacement::ActualiseProgramme()
{
    const std::vector<CelluleProgramme>& programme = modele_.Programme();
    const int n = std::max<int>(1, static_cast<int>(programme.size()));
    while (Etiqu_Programme.size() > n)
        delete Etiqu_Programme.takeLast();
    while (Etiqu_Programme.size() < n) {
        auto* cellule = EtiquetteNommee(this, QStringLiteral("Etiqu_Programme"));
        Etiqu_Programme << cellule;
    }
    std::vector<double> largeurs;
    std::vector<bool> comptes;
    for (int i = 0; i < static_cast<int>(programme.size()); ++i) {
        const CelluleProgramme& c = programme[i];
        QLabel* cellule = Etiqu_Programme[i];
        const bool fleche = c.EstFleche();
        // The arrows of the program's font are small glyphs: a larger size gives them the weight
        // of the counts beside them.
        QFont police(QStringLiteral("Arial"), fleche ? 16 : 12);
        police.setBold(true);
        cellule->setFont(police);
        // The letter's place in LettresDeplacement selects the glyph in FlechesDeplacement, so
        // both constants must have the same order. The Tag property keeps the letter itself.
        cellule->setText(fleche ? QString(FlechesDeplacement[LettresDeplacement.indexOf(c.instruction)])
                                : c.instruction);
        cellule->setAlignment(Qt::AlignCenter);
        cellule->setStyleSheet(QStringLiteral("background-color: %1; color: black; border: 1px solid #808080;")
                                   .arg(CouleurCellule(c.etat).name()));
        cellule->setProperty("Tag", c.instruction);
        // The 8 pixels leave room for the one-pixel border and three pixels of margin on each side
        // of the text.
        largeurs.push_back(PixelsVersTwips(QFontMetrics(police).horizontalAdvance(cellule->text()) + 8));
        comptes.push_back(!fleche);
    }
    // Placing needs a second pass because PlaceCellules takes the widths of the whole program at
    // once, along with which cells are counts.
    const std::vector<QPointF> places = PlaceCellules(largeurs, comptes, modele_.mode == 3);
    for (int i = 0; i < static_cast<int>(programme.size()); ++i) {
        PlaceTwips(Etiqu_Programme[i], places[i].x(), places[i].y(), largeurs[i], kHauteurCellule);
        Etiqu_Programme[i]->show();
    }
    if (programme.empty()) {
        Etiqu_Programme[0]->clear();
        Etiqu_Programme[0]->setProperty("Tag", QString());
        Etiqu_Programme[0]->hide();
    }
}

// Events are handled only while the sequence keeps its pace, under the same condition as the
// drawing in Actualise.
void ExoDeplacement::Evenements()
{
    if (SequenceRythmee::Rythmee())
        ImageVignettes::Evenements();
}

// The name "silence" is taken straight from the resources folder; other names are resolved by Son.
void ExoDeplacement::JoueSon(const QString& prefixe, bool attendu)
{
    const QString fichier = prefixe == QLatin1String("silence") ? DossierRessources + QStringLiteral("silence3ms.wav")
                                                                : Son(prefixe);
    JoueWav(fichier, attendu ? 0 : 1);
}

void ExoDeplacement::MontreEtoiles(QPointF gaucheHaut)
{
    Etoiles->move(::Dessin::EnPixels(gaucheHaut).toPoint());
    Etoiles->raise();
    Etoiles->show();
}

void ExoDeplacement::CacheEtoiles()
{
    Etoiles->hide();
}

// Without a figure, Mobile() is negative and the buttons stay disabled whatever is asked. The
// count buttons are touched only in mode 3. Handling events at the end can run other handlers, so
// a caller starting a run creates its SequenceRythmee before calling this.
void ExoDeplacement::ActiveBoutons(bool actif)
{
    const bool mobile = modele_.Mobile() >= 0;
    for (QPushButton* fleche : Btn_Flèche)
        fleche->setEnabled(actif && mobile);
    if (modele_.mode == 3)
        for (int k = 1; k <= 14; ++k)
            Btn_Chiffre[k]->setEnabled(actif && mobile);
    QApplication::processEvents();
}

std::optional<QRgb> ExoDeplacement::Couleur(QPointF twips) const
{
    if (dessin_->AImage())
        return dessin_->CouleurEn(twips);
    // Without a picture the canvas is a white area at its last size, walled by its edges.
    if (twips.x() < 0 || twips.y() < 0 || twips.x() >= dessin_->LargeurTwips() || twips.y() >= dessin_->HauteurTwips())
        return std::nullopt;
    return qRgb(255, 255, 255);
}

// Applies the model's verdict on which buttons and hint to show. Call it after a change to the
// program or the run's state, since the buttons do not follow the model by themselves.
void ExoDeplacement::TesteBoutons()
{
    const EtatBoutons e = modele_.TesteBoutons();
    Btn_Vérifier->setVisible(e.verifierVisible);
    Btn_Effacer->setVisible(e.effacerVisible);
    Btn_Effacer->setEnabled(e.effacerActif);
    for (QPushButton* fleche : Btn_Flèche)
        fleche->setEnabled(e.flechesActives);
    for (int k = 1; k <= 14; ++k)
        Btn_Chiffre[k]->setEnabled(e.chiffresActifs);
    Etiq_Commentaire->setText(e.commentaire);
    Etiq_Commentaire->setVisible(e.commentaireVisible);
}

void ExoDeplacement::Btn_Flèche_Click(int index)
{
    // Events are handled during a run, so a click can arrive in the middle of one; it is dropped
    // here before it reaches the model.
    if (SequenceRythmee::EnCours() || PageFermee() || index < 0 || index > 3)
        return;
    if (Btn_Recommencer)
        Btn_Recommencer->setEnabled(true);
    const QString lettre = LettresDeplacement.mid(index, 1);
    if (modele_.mode == 1) {
        // In mode 1 the arrow is carried out at once under its own sequence. A win ends the page
        // and an accident puts it back at its start; otherwise the figure waits for the next
        // arrow.
        const SequenceRythmee course(this, [this] { FermeParEchap(); });
        modele_.Interprète(lettre);
        if (modele_.Statut() == StatutDeplacement::Termine)
            Bilan(QStringLiteral("vérifier"));
        else if (modele_.Statut() == StatutDeplacement::Accident)
            Reprendre();
    } else if (modele_.mode == 2 || modele_.mode == 3) {
        // In the program modes the arrow is only passed on as a cell; the figure does not move
        // until Btn_Vérifier_Click.
        modele_.AjouteCellule(lettre);
    }
    // Bilan may have ended the page, whose buttons must then stay as it left them.
    if (!PageFermee())
        TesteBoutons();
}

void ExoDeplacement::Btn_Chiffre_Click(int compte)
{
    if (SequenceRythmee::EnCours() || PageFermee() || compte < 1 || compte > 14 || modele_.mode != 3)
        return;
    if (Btn_Recommencer)
        Btn_Recommencer->setEnabled(true);
    modele_.AjouteCellule(QString::number(compte));
    TesteBoutons();
}

void ExoDeplacement::Btn_Effacer_Click()
{
    if (SequenceRythmee::EnCours() || PageFermee() || modele_.Programme().empty())
        return;
    // The cell is removed first, and the result chooses the sound: "annule" for true, "possib" for
    // false.
    JoueSon(modele_.EffaceCellule() ? QStringLiteral("annule") : QStringLiteral("possib"), false);
    TesteBoutons();
}

// Runs the written program with the controls switched off; mode 1 has nothing to run and returns
// at once. A win returns early through Bilan, so the controls are not switched on again. After an
// accident the page restarts, and a run that merely stops short leaves the figure where it is
// unless monoPasse_ is set.
void ExoDeplacement::Btn_Vérifier_Click()
{
    if (PageFermee() || (modele_.mode != 2 && modele_.mode != 3))
        return;
    // Clicks during the run are dropped by the sequence: nothing starts a second one.
    const SequenceRythmee course(this, [this] { FermeParEchap(); });
    Icones_Actives(false);
    Btn_Vérifier->hide();
    Btn_Effacer->hide();
    Etiq_Commentaire->clear();
    ActiveBoutons(false);
    modele_.ExecuteProgramme();
    // Drawn here without regard to pace, because Actualise may have skipped the last steps.
    Dessine();
    switch (modele_.Statut()) {
    case StatutDeplacement::Termine:
        Bilan(QStringLiteral("vérifier"));
        return;
    case StatutDeplacement::Accident:
        Reprendre();
        break;
    default:
        if (monoPasse_) {
            JoueSon(QStringLiteral("annule"), true);
            Reprendre();
        }
        break;
    }
    Icones_Actives(true);
    TesteBoutons();
}

void ExoDeplacement::Reprendre()
{
    // Tested again here because the page can close while a run is still unwinding towards this
    // call.
    if (PageFermee() || !Page().estExercice())
        return;
    modele_.Reprendre();
    Icones_Actives(true);
    TesteBoutons();
}

void ExoDeplacement::Bilan(const QString& comment)
{
    if (PageFermee() || !Page().estExercice())
        return;
    const SequenceRythmee course(this, [this] { FermeParEchap(); });
    // Kept as a lambda because the give-up needs it twice: Reprendre switches the controls back on
    // before the replay.
    auto eteint = [this] {
        Icones_Actives(false);
        Btn_Vérifier->hide();
        Btn_Effacer->hide();
        Etiq_Commentaire->clear();
        ActiveBoutons(false);
    };
    eteint();
    if (comment != QStringLiteral("vérifier")) {
        AjouteRapport(LigneAbandon());
        // The solution is a list of moves from the starting position, so the figure must be back
        // there before the replay.
        Reprendre();
        // The replay, then the mode of the page comes back for the next one.
        const int mode = modele_.mode;
        // Mode 4 exists only for the replay: LitEcran accepts 1 to 3. The page's mode must be put
        // back afterwards, as a later page that gives none keeps it.
        modele_.mode = 4;
        eteint();
        // With mode 4 set, ActiveBoutons skips the count buttons, which Reprendre may have enabled
        // again, so they are hidden to keep them out of reach during the replay.
        for (int k = 1; k <= 14; ++k)
            Btn_Chiffre[k]->hide();
        QApplication::processEvents();
        modele_.Interprète(modele_.Corrige());
        Dessine();
        modele_.mode = mode;
        // Cleared after the replay so that its moves earn nothing: giving up on a solution of 12
        // moves with 2 errors records 12, 0 and 2.
        modele_.trouves = 0;
    }
    // The counts are stored before FinDePage ends the page. They are set on uncounted pages too,
    // but only a counted page adds its items to the run.
    Compte() = {modele_.aTrouver, modele_.trouves, modele_.erreurs};
    if (Page().estComptee())
        AjouteItems(modele_.aTrouver);
    FinDePage();
}

void ExoDeplacement::Vérifier(ModeVerification mode)
{
    // The word passed only has to differ from "vérifier" for Bilan to take the give-up branch.
    if (mode == ModeVerification::Passer)
        Bilan(QStringLiteral("Passer"));
    else
        Btn_Vérifier_Click();
}

void ExoDeplacement::MasqueEcran()
{
    dessin_->setEnabled(false);
    Btn_Vérifier->hide();
    Btn_Effacer->hide();
    for (QPushButton* fleche : Btn_Flèche)
        fleche->hide();
    for (int k = 1; k <= 14; ++k)
        Btn_Chiffre[k]->hide();
    Etiq_Commentaire->hide();
    dessin_->hide();
}


// Lists the cells first, then the vignettes, in model order. A cell "H" whose state has the value
// 0 gives "H 0", and a visible vignette at 300, 900 gives "300 900 1".
QStringList ExoDeplacement::EtatReponse() const
{
    QStringList etat;
    for (const CelluleProgramme& cellule : modele_.Programme())
        etat.append(cellule.instruction + QLatin1Char(' ') + QString::number(int(cellule.etat)));
    for (const VignetteDeplacement& v : modele_.Vignettes())
        etat.append(QStringLiteral("%1 %2 %3").arg(v.position.x()).arg(v.position.y()).arg(v.visible));
    return etat;
}
