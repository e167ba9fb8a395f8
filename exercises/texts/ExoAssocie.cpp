/*
 * Runs a page where items are drawn one at a time and filed into category lists. LitEcran stores
 * the page's data, AfficheEcranType lays out the categories and hands their tables to tri_, and
 * Btn_Commencer_ClickType starts the drawing. From then on tri_ holds the state and the lists are
 * refilled from it after each change. A category button files the current item and draws the next,
 * a click in a list takes one back, and the check appears once nothing is left to draw. verrou_
 * blocks both moves while a solution is shown or a check runs.
 */
#include "exercises/texts/ExoAssocie.h"

#include "core/Aleatoire.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/texts/EtiquettesMots.h"
#include "exercises/texts/OutilsTexte.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {
// The window's design, in twips.
constexpr int kYLigneConsigne = 660;
// 660 + 480 = 1140, the height at which Ligne2 is placed.
constexpr int kBande = 480;  // the item band, between the instruction line and Ligne2
constexpr int kGaucheMots = 300;
// Wrapped lines start further left than the first one.
constexpr int kRetourMots = 200;
const QColor kCouleurMots(0, 0, 192);
const QColor kCouleurListes(128, 0, 128);

QFrame* Ligne(QWidget* parent, const QString& nom, int y)
{
    return TraitNomme(parent, nom, 300, y, 9600);
}

void FondListe(QListWidget* liste, const QColor& fond)
{
    QPalette p = liste->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Text, kCouleurListes);
    liste->setPalette(p);
}
} // namespace

// Makes the controls of all kCategories once and hidden; a page later shows only its first
// nombre_. TraitsDuType must know the name given here, as its result is dereferenced at once.
ExoAssocie::ExoAssocie(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoAssocie")), parent)
{
    etiqConsigne = CreeConsigne(this, QStringLiteral("etiqConsigne"));
    Ligne2 = Ligne(this, QStringLiteral("Ligne2"), 1140);
    Ligne3 = Ligne(this, QStringLiteral("Ligne3"), 6960);
    for (int k = 0; k < kCategories; ++k) {
        auto* bouton = new QToolButton(this);
        bouton->setObjectName(QStringLiteral("Btn_Ajout"));
        bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        bouton->setAccessibleName(QStringLiteral("Catégorie %1").arg(k + 1));
        bouton->hide();
        connect(bouton, &QPushButton::clicked, this, [this, k] { Btn_Ajout_Click(k); });
        Btn_Ajout[k] = bouton;
        auto* liste = new QListWidget(this);
        liste->setObjectName(QStringLiteral("Liste_Items"));
        liste->setAccessibleName(QStringLiteral("Liste %1").arg(k + 1));
        liste->hide();
        // The row is passed on rather than the item, because refilling the lists deletes the item
        // objects.
        connect(liste, &QListWidget::itemClicked, this,
                [this, k, liste](QListWidgetItem* item) { Liste_Items_Click(k, liste->row(item)); });
        Liste_Items[k] = liste;
    }
}

void ExoAssocie::Icones_ActivesType(bool actif)
{
    Q_UNUSED(actif)
}

void ExoAssocie::EcranInitialiserType()
{
    etiqConsigne->clear();
    InitialiseElément();
    // Goes over all categories, not just nombre_, so nothing remains from an earlier page that had
    // more of them.
    for (int k = 0; k < kCategories; ++k) {
        Btn_Ajout[k]->setText(QString());
        Btn_Ajout[k]->setIcon(QIcon());
        Btn_Ajout[k]->setAccessibleName(QStringLiteral("Catégorie %1").arg(k + 1));
        Liste_Items[k]->setAccessibleName(QStringLiteral("Liste %1").arg(k + 1));
        Btn_Ajout[k]->setEnabled(false);
        Btn_Ajout[k]->hide();
        Liste_Items[k]->clear();
        Liste_Items[k]->hide();
    }
    tri_ = TriCategories();
    verrou_ = false;
}

void ExoAssocie::LitEcran(const ClesPage& cles)
{
    tables_.clear();
    libelles_.clear();
    images_.clear();
    // The keys are numbered from 1 while the lists are indexed from 0. Every category is read,
    // since the number in use is only settled below.
    for (int k = 1; k <= kCategories; ++k) {
        const QString i = QString::number(k);
        tables_.append(cles.Texte(QStringLiteral("Texte.Table") + i));
        libelles_.append(cles.Texte(QStringLiteral("Texte.Libelle") + i));
        images_.append(cles.Fichier(QStringLiteral("Data.ImageFichier") + i));
    }
    const Cle colonnes(QString(), QStringLiteral("Data.NombreColonnes"));
    // An absent key is passed as nullopt, so that NombreCategories can tell it from a written 0.
    nombre_ = NombreCategories(cles.Present(colonnes) ? std::optional<int>(cles.Entier(colonnes)) : std::nullopt,
                               cles.Present("Data.NombreCategories") ? std::optional<int>(cles.Entier("Data.NombreCategories"))
                                                                     : std::nullopt);
    vertical_ = cles.Booleen("Flag.DispositionVerticale");
}

void ExoAssocie::AfficheEcranType()
{
    CurseurAttente attente;
    if (!Page().estExercice())
        return;
    etiqConsigne->setText(Page().consigne);
    police_ = PolicePage(Page().police, Page().taille, Page().gras);
    const PlacesCategories places = DisposeCategories(nombre_, vertical_);
    for (int k = 0; k < nombre_; ++k) {
        QToolButton* bouton = Btn_Ajout[k];
        bouton->setFont(police_);
        bouton->setText(libelles_[k]);
        // Without a caption, the numbered name given at initialisation stays, so the button and
        // its list still have something to be announced by.
        if (!libelles_[k].isEmpty()) {
            bouton->setAccessibleName(libelles_[k]);
            Liste_Items[k]->setAccessibleName(libelles_[k]);
        }
        const QImage image = images_[k].existe() ? ChargeImage(images_[k].chemin) : QImage();
        if (!image.isNull()) {
            // The picture above the caption, scaled down to the room the caption leaves.
            const int legende = libelles_[k].isEmpty() ? 0 : QFontMetrics(police_).height() + 6;
            const QSize place(TwipsVersPixels(places.boutons[k].width()) - 12,
                              TwipsVersPixels(places.boutons[k].height()) - 12 - legende);
            bouton->setIcon(QIcon(QPixmap::fromImage(image)));
            // boundedTo keeps a small picture from being enlarged. In a room of 200 x 200, a 400 x
            // 300 picture becomes 200 x 150, while one of 100 x 50 keeps its size.
            bouton->setIconSize(image.size().scaled(place.boundedTo(image.size()), Qt::KeepAspectRatio));
        }
        const QRect& b = places.boutons[k];
        PlaceTwips(bouton, b.x(), b.y(), b.width(), b.height());
        const QRect& l = places.listes[k];
        PlaceTwips(Liste_Items[k], l.x(), l.y(), l.width(), l.height());
        Liste_Items[k]->setFont(police_);
        bouton->show();
        Liste_Items[k]->show();
        Liste_Items[k]->setEnabled(true);
    }
    // Only the categories in use are passed on. The item count is known from here, so the totals
    // come after this call.
    tri_.Prepare(tables_.mid(0, nombre_), libelles_.mid(0, nombre_));
    AjouteItems(tri_.N());
    Compte().ATrouverPage = tri_.N();
    if (Page().montrer) {
        // The lists hold the solution now; the lock keeps clicks from taking items out of it until
        // Btn_Commencer_ClickType releases it.
        verrou_ = true;
        tri_.MontreSolution();
        RemplitListes();
        for (int k = 0; k < nombre_; ++k)
            FondListe(Liste_Items[k], CouleurPalette(14));
        ActiveBoutons(false);
    }
}

void ExoAssocie::Btn_Commencer_ClickType()
{
    tri_.Commence();
    // Refilled after Commence so that the lists show the state of the exercise and no longer a
    // solution shown before.
    RemplitListes();
    for (int k = 0; k < nombre_; ++k)
        FondListe(Liste_Items[k], CouleurPalette(15));
    ActiveBoutons(true);
    verrou_ = false;
    // With no item to file, no move would ever bring up the check, so it is offered at once.
    if (tri_.N() == 0)
        Btn_Vérifier->show();
    else
        TireItem();
}

void ExoAssocie::ActiveBoutons(bool actif)
{
    for (QToolButton* b : Btn_Ajout)
        b->setEnabled(actif);
}

// Rebuilds the lists from tri_ instead of editing them, so the screen cannot drift from the model.
// It deletes the old QListWidgetItem objects, and pointers to them must not be used afterwards.
void ExoAssocie::RemplitListes()
{
    for (int k = 0; k < tri_.NombreCategories(); ++k) {
        Liste_Items[k]->clear();
        Liste_Items[k]->addItems(tri_.Listes()[k]);
    }
}

void ExoAssocie::TireItem()
{
    // When nothing can be drawn, the screen and the buttons stay as they are.
    if (!tri_.Tire(TirageEntier(static_cast<int>(tri_.liste_Mélangée().size()))))
        return;
    AfficheMot(tri_.Courant());
    ActiveBoutons(true);
}

// Shows the item as one label per word, wrapped by hand because underlining changes from word to
// word. With a text height h of 240, the step is 240 + 30 = 270, the first line starts at 660 +
// (480 - 240) / 2 = 780, and a forced new line goes down 1.3 x 270 = 351.
void ExoAssocie::AfficheMot(const QString& item)
{
    Btn_Vérifier->hide();
    InitialiseElément();
    const int h = HauteurTwips(police_);
    const int pas = static_cast<int>(std::nearbyint(h + h / 8.0));
    int haut = static_cast<int>(std::nearbyint(kYLigneConsigne + (kBande - h) / 2.0));
    int gauche = kGaucheMots;
    const int limite = PixelsVersTwips(SurfaceFenetre(this)->width()) - 200;
    for (const MotItem& mot : MotsItem(item)) {
        if (mot.nouvelleLigne) {
            haut += static_cast<int>(std::nearbyint(1.3 * pas));
            gauche = kRetourMots;
        }
        auto* etiquette = new QLabel(this);
        etiquette->setObjectName(QStringLiteral("EtiqMot"));
        etiquette->setTextFormat(Qt::PlainText);
        QFont police = police_;
        police.setUnderline(mot.souligne);
        etiquette->setFont(police);
        QPalette p = etiquette->palette();
        p.setColor(QPalette::WindowText, kCouleurMots);
        etiquette->setPalette(p);
        etiquette->setText(mot.texte);
        if (mot.souligne)
            NommeMotVu(etiquette, {QStringLiteral("souligné")});
        const int largeur = LargeurTwips(police, mot.texte);
        // The word is measured before it is placed, so it moves down whole. One wider than the
        // line is still placed, at the left edge.
        if (gauche + largeur > limite) {
            gauche = kRetourMots;
            haut += pas;
        }
        PlaceTwips(etiquette, gauche, haut, largeur, h);
        etiquette->show();
        EtiqMot.append(etiquette);
        // No gap is added between labels: any blank has to be part of the word's own text.
        gauche += largeur;
    }
}

void ExoAssocie::InitialiseElément()
{
    // qDeleteAll frees the labels but leaves their pointers in the list, hence the clear() that
    // follows.
    qDeleteAll(EtiqMot);
    EtiqMot.clear();
}

void ExoAssocie::Btn_Ajout_Click(int k)
{
    if (verrou_ || tri_.Courant().isEmpty() || PageFermee())
        return;
    // TireItem enables the buttons again when it draws an item. After the last item they stay
    // disabled, and the check button takes over.
    ActiveBoutons(false);
    tri_.Ajoute(k);
    RemplitListes();
    InitialiseElément();
    JoueWav(Son(QStringLiteral("pointe")), 0);
    if (!tri_.liste_Mélangée().isEmpty())
        TireItem();
    else
        Btn_Vérifier->show();
}

void ExoAssocie::Liste_Items_Click(int k, int ligne)
{
    // Reprend changes the model, so it stands last: a locked or closed page stops the chain before
    // it runs.
    if (!verrou_ && !PageFermee() && tri_.Reprend(k, ligne)) {
        AfficheMot(tri_.Courant());
        RemplitListes();
        JoueWav(Son(QStringLiteral("annule")), 0);
        Btn_Vérifier->hide();
        ActiveBoutons(true);
    }
    // Done even when the click was refused, so that no row stays highlighted.
    Liste_Items[k]->clearSelection();
}

bool ExoAssocie::ToucheClavier(QKeyEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress || evenement->key() != Qt::Key_Space)
        return false;
    for (int k = 0; k < kCategories; ++k) {
        QListWidget* liste = Liste_Items[k];
        // The list must have the focus and a current row (currentRow() is -1 without one);
        // otherwise the key is reported as not handled.
        if (liste == focusWidget() && liste->currentRow() >= 0) {
            Liste_Items_Click(k, liste->currentRow());
            return true;
        }
    }
    return false;
}

void ExoAssocie::Btn_Vérifier_Click()
{
    Vérifier(ModeVerification::Verifier);
    // The check closes the page when it leaves nothing to draw. Otherwise the lock and the icons
    // it set are undone here and the next item is drawn.
    if (PageFermee())
        return;
    verrou_ = false;
    TireItem();
    Icones_Actives(true);
}

// Judges the filed items, either as a normal check or, with Passer, as a final one that ends the
// page whatever remains. A normal check with items left returns with the page open but locked, so
// its caller has to unlock it, as Btn_Vérifier_Click does.
void ExoAssocie::Vérifier(ModeVerification mode)
{
    if (PageFermee() || !Page().estExercice())
        return;
    const bool final = mode == ModeVerification::Passer;
    // Set before the judging loop, which processes events and could otherwise let another handler
    // change tri_ halfway.
    verrou_ = true;
    Btn_Vérifier->hide();
    Icones_Actives(false);
    InitialiseElément();
    ActiveBoutons(false);
    for (const JugementItem& j : tri_.Verifie(final)) {
        RemplitListes();
        // Lets the refilled lists repaint before the sound; user input is held back meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        JoueWav(Son(j.juste ? QStringLiteral("reussi") : QStringLiteral("echec")), 0);
    }
    // Needed when nothing was judged, as the loop body has then not run at all.
    RemplitListes();
    // Errors are reported at each check of a counted page, omissions and the give-up line only at
    // the final one.
    if (Page().estComptee()) {
        if (!tri_.TexteErreurs().isEmpty())
            AjouteRapport(LigneListe(PrefixeErreurs, {tri_.TexteErreurs()}));
        if (final) {
            if (!tri_.TexteOublis().isEmpty())
                AjouteRapport(LigneListe(PrefixeOublis, {tri_.TexteOublis()}));
            AjouteRapport(LigneAbandon());
        }
    }
    if (!final && !tri_.liste_Mélangée().isEmpty())
        return;
    ComptePage& compte = Compte();
    // The results are stored before the page is closed, so they are in place when FinDePage runs.
    compte.TrouvesPage = tri_.Trouves();
    compte.ErreursPage = tri_.Erreurs();
    FermePage();
    FinDePage();
}

void ExoAssocie::MasqueEcran()
{
    EcranInitialiserType();
}

QStringList ExoAssocie::EtatReponse() const
{
    QStringList etat;
    // An empty list still adds an empty string, so the position in the result remains the
    // category's index. Items not yet filed do not appear.
    for (const QStringList& liste : tri_.Listes())
        etat.append(liste.join(QLatin1Char('\n')));
    return etat;
}
