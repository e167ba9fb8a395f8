/*
 * Runs a page on which a hidden text is rebuilt by typing its words. texte_ holds the pieces of
 * the text and EtiqMot one label for each at the same index, so the two lists must stay the same
 * length. Vérifier gives the typed word to texte_, which reports each place found; a rejected word
 * goes to the trash list. Btn_Flash_Click shows the whole text for a while and minuterie_Timer
 * hides it again. RendMot sizes a label from what it shows, so PlaceMots must lay out all the
 * labels after a change.
 */
#include "exercises/words/ExoReconstitution.h"

#include "core/Couleurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/Saisies.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kYLigneEtiquettes = 1200;
constexpr int kYLigneBasse = 6960;
constexpr int kLargeurInterieure = 10485;
constexpr int kGaucheSaisie = 240;
constexpr int kHautSaisie = 740;
constexpr int kLargeurSaisie = 8100;
constexpr int kHauteurSaisie = 480;
constexpr int kGauchePoubelle = 7500;  // the text turns its lines 200 twips before the trash list
constexpr int kBasTexte = 6880;
constexpr int kXTexte = 300;
constexpr int kFlashsIllimites = 20;   // the counter shows once fewer flashes than this are left
constexpr int kFlashParMot = 200;
constexpr int kFlashMaximum = 3000;

int HautTexte()
{
    // 740 + 480 + 100 = 1320 twips, just under the typing bar.
    return Arrondi(kHautSaisie + double(kHauteurSaisie) + 100);
}

} // namespace

ExoReconstitution::ExoReconstitution(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoReconstitution")), parent)
{
    EtiqConsigne = EtiquetteConsigne(this, 1920, 60, 7020, 600);

    Dessin = EtiquetteNommee(this, QStringLiteral("Dessin"));
    Dessin->setScaledContents(true);

    // The typing bar: flash, its counter, the caption, the word typed and its validation.
    Support_Saisie = new QFrame(this);
    Support_Saisie->setObjectName(QStringLiteral("Support_Saisie"));
    Support_Saisie->setAutoFillBackground(true);
    PlaceTwips(Support_Saisie, kGaucheSaisie, kHautSaisie, kLargeurSaisie, kHauteurSaisie);
    Support_Saisie->hide();
    Btn_Flash = new QPushButton(Support_Saisie);
    Btn_Flash->setObjectName(QStringLiteral("Btn_Flash"));
    Btn_Flash->setToolTip(QStringLiteral("Affiche le texte pendant un court instant"));
    Btn_Flash->setAccessibleName(Btn_Flash->toolTip());
    Btn_Flash->setIcon(IconeOeil());
    Btn_Flash->setIconSize(QSize(32, 20));
    // A click on the flash does not take the keyboard focus.
    Btn_Flash->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(Btn_Flash, 60, 22, 765, 435);
    connect(Btn_Flash, &QPushButton::clicked, this, [this] { Btn_Flash_Click(); });
    Etiq_NombreFlash = EtiquetteNommee(Support_Saisie, QStringLiteral("Etiq_NombreFlash"));
    PlaceTwips(Etiq_NombreFlash, 870, 97, 700, 285);
    Etiq_NombreFlash->show();
    auto* legende = EtiquetteNommee(Support_Saisie, QStringLiteral("Etiq_Saisie"));
    legende->setText(QStringLiteral("Saisissez un mot du texte :"));
    legende->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(legende, 1600, 97, 2700, 285);
    legende->show();
    Saisie_Mot = new QLineEdit(Support_Saisie);
    Saisie_Mot->setObjectName(QStringLiteral("Saisie_Mot"));
    NommePar(Saisie_Mot, legende);
    LimiteAuxCaracteres1252(Saisie_Mot);
    // Lets eventFilter catch the space key before the field types it.
    Saisie_Mot->installEventFilter(this);
    PlaceTwips(Saisie_Mot, 4380, 60, 1600, 360);
    // The frame's check button moves into the typing bar and so hides with it. Qt hides a widget
    // given a new parent, which is why Icones_ActivesType shows it explicitly.
    Btn_Vérifier->setParent(Support_Saisie);
    FixeTag(Btn_Vérifier, QStringLiteral("BtnT_Placer"));
    PlaceTwips(Btn_Vérifier, 6045, 22, 1995, 435);

    // The text's labels lie on a sheet that scrolls when the text is longer than its area.
    ZoneTexte = new QScrollArea(this);
    ZoneTexte->setObjectName(QStringLiteral("ZoneTexte"));
    ZoneTexte->setAccessibleName(QStringLiteral("Texte"));
    ZoneTexte->setFrameShape(QFrame::NoFrame);
    ZoneTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet's size is set by PlaceMots and not by the scroll area.
    ZoneTexte->setWidgetResizable(false);
    ZoneTexte->viewport()->setAutoFillBackground(false);
    // 7440 twips wide and 5560 high (6880 - 1320), stopping 60 short of the trash list.
    PlaceTwips(ZoneTexte, 0, HautTexte(), kGauchePoubelle - 60, kBasTexte - HautTexte());
    contenu_ = new QWidget;
    contenu_->setObjectName(QStringLiteral("ContenuTexte"));
    contenu_->setAutoFillBackground(false);
    // The scroll area takes ownership of the sheet, which was created without a parent.
    ZoneTexte->setWidget(contenu_);

    ImagePoubelle = EtiquetteNommee(this, QStringLiteral("ImagePoubelle"));
    ImagePoubelle->setToolTip(QStringLiteral("Mots qui ont été rejetés"));
    PlaceTwips(ImagePoubelle, kGauchePoubelle, 3420, 600, 600);
    Etiq_NbMotsRejetés = EtiquetteNommee(this, QStringLiteral("Etiq_NbMotsRejetés"));
    PlaceTwips(Etiq_NbMotsRejetés, kGauchePoubelle + 700, 3570, 900, 285);
    Liste_poubelle = new QListWidget(this);
    Liste_poubelle->setObjectName(QStringLiteral("Liste_poubelle"));
    Liste_poubelle->setAccessibleName(ImagePoubelle->toolTip());
    QFont barre = Liste_poubelle->font();
    barre.setStrikeOut(true);
    Liste_poubelle->setFont(barre);
    FixeCouleurTexte(Liste_poubelle, QColor(128, 0, 0));
    PlaceTwips(Liste_poubelle, kGauchePoubelle, 4080, kLargeurInterieure - 240 - kGauchePoubelle, 2700);
    Liste_poubelle->hide();

    minuterie = new QTimer(this);
    minuterie->setObjectName(QStringLiteral("minuterie"));
    minuterie->setSingleShot(true);
    connect(minuterie, &QTimer::timeout, this, [this] { minuterie_Timer(); });
}

void ExoReconstitution::PrépareFormulaire()
{
    ImagePoubelle->setPixmap(QPixmap::fromImage(ChargeImage(DossierRessources + QStringLiteral("Btn_Poubelle.gif"))));
}

void ExoReconstitution::Icones_ActivesType(bool actif)
{
    // The typing bar shows only on an exercise page with the tools active, so hiding the tools
    // during a flash also stops the typing.
    const bool saisie = actif && Page().estExercice();
    // Checked each time the tools come back, so the button stays disabled after the last flash.
    Btn_Flash->setEnabled(saisie && flashsUtilises_ < page_.flashs);
    Support_Saisie->setVisible(saisie);
    if (saisie) {
        Btn_Vérifier->show();
        // The next word can be typed without a click in the field.
        Saisie_Mot->setFocus();
    }
}

void ExoReconstitution::EcranInitialiserType()
{
    // A flash still running must not time out on the labels deleted below.
    minuterie->stop();
    EtiqConsigne->clear();
    Dessin->clear();
    Dessin->hide();
    // The labels are deleted, then the list is emptied; otherwise it would keep dangling pointers
    // for PlaceMots and MasqueEcran.
    qDeleteAll(EtiqMot);
    EtiqMot.clear();
    texte_ = {};
    Saisie_Mot->clear();
    Liste_poubelle->clear();
    Etiq_NbMotsRejetés->clear();
    MontrePoubelle(false);
    flashsUtilises_ = 0;
    dureeFlash_ = 0;
    contenu_->resize(0, 0);
}

void ExoReconstitution::LitEcran(const ClesPage& cles)
{
    page_ = LitPageReconstitution(cles);
    // The counter stays blank until Btn_Flash_Click finds few enough flashes left.
    Etiq_NombreFlash->clear();
}

void ExoReconstitution::AfficheEcranType()
{
    if (!Page().estExercice()) {
        AfficheImageDessin(Dessin, Page().image.chemin, kLargeurInterieure, kYLigneBasse, ImageAbsente::Cachee);
        return;
    }
    EtiqConsigne->setText(Page().consigne);
    QFont police(Page().police);
    police.setPointSize(Page().taille);
    police.setBold(Page().gras);
    // Set on the sheet: the word labels are its children and inherit the font, so their measured
    // sizes follow it.
    contenu_->setFont(police);
    const int droite = kLargeurInterieure - 240;
    // Keeps the frame's size and aligns its right edge at 10245: a frame 3000 wide starts at 7245.
    // The top is at 1200 + 240 = 1440.
    cadre_image = QRect(droite - cadre_image.width(), kYLigneEtiquettes + 240, cadre_image.width(), cadre_image.height());
    AfficheImage(Page().image.chemin);

    texte_.Prepare(page_.texte);
    // Tested before the labels are made, so an oversized text costs no widgets.
    if (texte_.mots.size() > kMorceauxTexteMaxi) {
        RefusePage();
        return;
    }
    Compte().ATrouverPage = texte_.ATrouver();
    AjouteItems(texte_.ATrouver());
    EtiqMot.reserve(texte_.mots.size());
    for (int i = 0; i < texte_.mots.size(); ++i) {
        auto* etiquette = new QLabel(contenu_);
        etiquette->setObjectName(QStringLiteral("EtiqMot"));
        // A word holding characters such as < or & is shown as written and not read as markup.
        etiquette->setTextFormat(Qt::PlainText);
        EtiqMot.append(etiquette);
    }
    // The text is laid out once: shown first with its words, or hidden when the page starts at
    // once (Btn_Commencer_ClickType lays it out).
    if (Page().montrer)
        PlaceMots(true);
}

void ExoReconstitution::RendMot(int index, bool montrer)
{
    QLabel* etiquette = EtiqMot[index];
    const AffichageMot a = Affichage(texte_.mots[index], montrer, page_.nombreLettres);
    etiquette->setText(a.texte);
    FixeCouleurTexte(etiquette, CouleurPalette(a.couleur));
    // PlaceMots reads these sizes to turn the lines. Called alone, this may make a label wider
    // without moving its neighbours until the next layout.
    etiquette->adjustSize();
}

// Writes all the labels, then places them in one or two passes: the first at full width, the
// second only if the text is too tall and a scroll bar needs room.
void ExoReconstitution::PlaceMots(bool montrer)
{
    for (int i = 0; i < EtiqMot.size(); ++i)
        RendMot(i, montrer);
    // The first label gives the line height for the whole text; an empty text gives 0 and avoids
    // reading a label that does not exist.
    const int h = EtiqMot.isEmpty() ? 0 : EtiqMot[0]->height() * TwipsParPixel;
    const auto dispose = [this, h](int limite) {
        return DisposeMots(
            static_cast<int>(EtiqMot.size()), [this](int i) { return EtiqMot[i]->width() * TwipsParPixel; },
            [this](int i) { return texte_.mots[i].genre == GenreMot::Saut; }, h, kXTexte, 0, limite);
    };
    // The sheet's height: the lowest label, and a little room under it.
    const auto bas = [this](const QList<QRect>& places) {
        int b = 0;
        // Pieces with a null rectangle take no place on the sheet and do not count in its height.
        for (int i = 0; i < EtiqMot.size(); ++i)
            if (!places[i].isNull())
                b = std::max(b, TwipsVersPixels(places[i].top()) + EtiqMot[i]->height() + 4);
        return b;
    };
    // The lines turn at 7500 - 200 = 7300 twips.
    QList<QRect> places = dispose(kGauchePoubelle - 200);
    // A text taller than its area scrolls: the scroll bar takes its room at the right, and the
    // lines turn before it.
    const bool defile = bas(places) > ZoneTexte->height();
    const int barre = defile ? ZoneTexte->verticalScrollBar()->sizeHint().width() : 0;
    // The bar's width is in pixels and the limit in twips, hence the conversion. Shorter lines can
    // make the text taller, so the sheet's height is computed again from the final places below.
    if (defile)
        places = dispose(kGauchePoubelle - 200 - PixelsVersTwips(barre));
    for (int i = 0; i < EtiqMot.size(); ++i) {
        const QRect& r = places[i];
        if (r.isNull()) {
            EtiqMot[i]->hide();
            continue;
        }
        EtiqMot[i]->move(TwipsVersPixels(r.left()), TwipsVersPixels(r.top()));
        EtiqMot[i]->show();
    }
    // At least as high as the visible area, and narrower by the scroll bar so that nothing lies
    // beneath it.
    contenu_->resize(ZoneTexte->width() - barre, std::max(bas(places), ZoneTexte->height()));
}

void ExoReconstitution::Btn_Commencer_ClickType()
{
    PlaceMots(false);
}

void ExoReconstitution::MontrePoubelle(bool visible)
{
    Liste_poubelle->setVisible(visible);
    ImagePoubelle->setVisible(visible);
    Etiq_NbMotsRejetés->setVisible(visible);
}

void ExoReconstitution::Btn_Flash_Click()
{
    // The same limit disables the button; tested again here so that a flash can never exceed the
    // page's number.
    if (PageFermee() || enVerification_ || flashsUtilises_ >= page_.flashs)
        return;
    // The typing bar goes away while the text is readable, so the words cannot simply be copied
    // from the screen.
    Icones_Actives(false);
    ++flashsUtilises_;
    // With 30 flashes allowed, the tenth leaves 20 and shows nothing; the eleventh leaves 19 and
    // shows 11/30.
    if (page_.flashs - flashsUtilises_ < kFlashsIllimites)
        Etiq_NombreFlash->setText(QStringLiteral("%1/%2").arg(flashsUtilises_).arg(page_.flashs));
    PlaceMots(true);
    // In milliseconds, from the words still to find: 4 give 800, 15 reach the ceiling of 3000, and
    // more add nothing. The flash gets shorter as the text is rebuilt.
    dureeFlash_ = std::min(kFlashParMot * texte_.Restants(), kFlashMaximum);
    minuterie->start(dureeFlash_);
}

void ExoReconstitution::minuterie_Timer()
{
    minuterie->stop();
    // A page closed during the flash keeps what it shows and its tools are not brought back.
    if (PageFermee())
        return;
    PlaceMots(false);
    Icones_Actives(true);
}

void ExoReconstitution::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        VerificationFinale();
        return;
    }
    if (PageFermee() || enVerification_ || !Page().estExercice())
        return;
    const QString saisie = Saisie_Mot->text();
    // An empty or blank entry is no error: nothing is counted and the focus returns to the field.
    if (saisie.trimmed().isEmpty()) {
        Icones_Actives(true);
        return;
    }
    // The sounds below are waited for, so a click or a space may arrive meanwhile; the flash and
    // both checks return while this is set.
    enVerification_ = true;
    Icones_Actives(false);
    // The function runs once for each place where the word is found: a word present three times is
    // revealed three times, with three sounds, and adds 3 to TrouvesPage.
    const Validation v = texte_.Valide(saisie, page_.toleranceMajuscules, page_.toleranceAccents, [this](int i) {
        RendMot(i, false);
        MontreEtape();
        JoueWav(Son(QStringLiteral("reussi")), 0);
        ++Compte().TrouvesPage;
    });
    if (v.rejete) {
        Liste_poubelle->addItem(saisie.trimmed());
        // Rows count from 0, so with three words the new one is row 2; selecting it scrolls it
        // into view.
        Liste_poubelle->setCurrentRow(Liste_poubelle->count() - 1);
        Etiq_NbMotsRejetés->setText(NombreSigne(Liste_poubelle->count()));
        MontrePoubelle(true);
        MontreEtape();
        JoueWav(Son(QStringLiteral("echec")), 0);
        ++Compte().ErreursPage;
    }
    // Revealed words may have changed width, so the lines are laid out again. A word neither found
    // nor rejected reaches this point with no tally changed.
    PlaceMots(false);
    Saisie_Mot->clear();
    // Lowered before the end of the page or the return of the tools, so that the next entry is
    // accepted.
    enVerification_ = false;
    // The page ends by itself on the last place found, whatever the number of rejected words.
    if (Compte().TrouvesPage == Compte().ATrouverPage) {
        FinDePage();
        LignesFinPage();
        return;
    }
    Icones_Actives(true);
}

void ExoReconstitution::LignesFinPage()
{
    if (!Page().estComptee())
        return;
    // The words are read back from the list widget, so this must run before MasqueEcran or
    // EcranInitialiserType empties it.
    QStringList poubelle;
    for (int i = 0; i < Liste_poubelle->count(); ++i)
        poubelle.append(Liste_poubelle->item(i)->text());
    AjouteRapport(LigneListe(PrefixeErreurs, poubelle));
    // No line is written when the text was never flashed. The RTF codes put the number in colour
    // 1, then return to colour 0.
    if (flashsUtilises_ > 0)
        AjouteRapport(QStringLiteral("===> Nombre de visualisations du texte :\\cf1  ") + NombreSigne(flashsUtilises_)
                      + QStringLiteral("\\cf0") + FinParagrapheRTF);
}

void ExoReconstitution::VerificationFinale()
{
    if (PageFermee() || enVerification_ || !Page().estExercice())
        return;
    // Otherwise a flash in progress could end by hiding the text that is about to be shown in
    // full.
    minuterie->stop();
    Icones_Actives(false);
    const QStringList oublis = texte_.Abandonne();
    // Each missed word counts as an error: 4 words left add 4.
    Compte().ErreursPage += static_cast<int>(oublis.size());
    PlaceMots(true);
    FinDePage();
    // The rejected words and the flashes are reported first, then the give-up and the missed
    // words.
    LignesFinPage();
    if (Page().estComptee()) {
        AjouteRapport(LigneAbandon());
        AjouteRapport(LigneListe(PrefixeOublis, oublis));
    }
}

void ExoReconstitution::MasqueEcran()
{
    minuterie->stop();
    Icones_Actives(false);
    EtiqConsigne->clear();
    // The labels are only hidden; EcranInitialiserType deletes them. as_const keeps the loop from
    // detaching the shared list.
    for (QLabel* etiquette : std::as_const(EtiqMot))
        etiquette->hide();
    Apercu->hide();
    Dessin->hide();
    Liste_poubelle->clear();
    Etiq_NbMotsRejetés->clear();
    MontrePoubelle(false);
    Support_Saisie->hide();
}

bool ExoReconstitution::eventFilter(QObject* objet, QEvent* evenement)
{
    // The space key validates the word typed; it is never typed itself.
    if (objet == Saisie_Mot && evenement->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Space) {
        // Asks whether the bar is shown within this window, whatever the state of the window
        // itself. With the bar hidden, the space is still swallowed but checks nothing.
        if (Support_Saisie->isVisibleTo(this)) {
            // A word found in many places shows each with its sound: a paced sequence.
            const SequenceRythmee sequence(this, [this] { FermeParEchap(); });
            // The sequence object lives until the end of this block, so it covers the whole check
            // and its waits.
            Vérifier(ModeVerification::Verifier);
        }
        return true;
    }
    return ExoCommun::eventFilter(objet, evenement);
}

QStringList ExoReconstitution::EtatReponse() const
{
    // The order is fixed: the text being typed, one entry per piece of the text, then the number
    // of rejected words.
    QStringList etat{Saisie_Mot->text()};
    for (const MotTexte& mot : texte_.mots)
        etat.append(QString::number(mot.trouve));
    etat.append(QString::number(Liste_poubelle->count()));
    return etat;
}
