/*
 * Cuts a sentence into word labels that the pupil clicks from a pool line to an answer line and
 * back, with possible intruders among them. phrase_ holds the state of the game (line, position
 * and verdict of each label), and AfficheEtiquettes redraws the widgets from it after each change.
 * EtiqMot[i] and phrase_.Etiquettes()[i] are the same word, so both lists are built and cleared
 * together. LitEcran reads the page, AfficheEcranType chooses the font and lays out the lines,
 * DécoupeEtiquettes makes the labels, and the start button shuffles them. Clicks and checks go
 * through phrase_ first and are shown afterwards.
 */
#include "exercises/texts/ExoDesordrePhrase.h"

#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/PagesExercice.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/OutilsTexte.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// The window's design, in twips.
constexpr int kYTrait = 1800;
// Used for both lines, so a word stands at the same distance under its rule in the pool and in the
// answer.
constexpr int kSousLigne = 45;  // labels stand this far below their line
constexpr int kFinLignes = 10245;  // where the window's own rules end
constexpr int kLargeurImage = 9975;
const QColor kCouleurLignes(128, 128, 255);
const QColor kCouleurModele(192, 0, 192);

QFrame* CreeLigne(QWidget* parent, const QString& nom, const QColor& couleur, int epaisseur)
{
    auto* ligne = new QFrame(parent);
    ligne->setObjectName(nom);
    ligne->setFrameShape(QFrame::NoFrame);
    ligne->setAutoFillBackground(true);
    QPalette p = ligne->palette();
    p.setColor(QPalette::Window, couleur);
    ligne->setPalette(p);
    ligne->setFixedHeight(epaisseur);
    ligne->hide();
    return ligne;
}

void PlaceLigne(QFrame* ligne, int y)
{
    // y is the middle of the rule, whose thickness is in pixels: a rule of 3 starts one pixel
    // above y, a rule of 1 on it.
    ligne->setGeometry(TwipsVersPixels(PhraseOrdre::kGauche), TwipsVersPixels(y) - ligne->height() / 2,
                       TwipsVersPixels(kFinLignes - PhraseOrdre::kGauche), ligne->height());
}

void ColoreEtiquette(QLabel* e, const QColor& texte, const QColor& fond)
{
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, texte);
    // The background colour shows only on a label that fills its background, as the word labels
    // are set to do.
    p.setColor(QPalette::Window, fond);
    e->setPalette(p);
}
} // namespace

ExoDesordrePhrase::ExoDesordrePhrase(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoDesordrePhrase")), parent)
{
    etiqConsigne = CreeConsigne(this, QStringLiteral("etiqConsigne"));
    LigneEtiquettes = CreeLigne(this, QStringLiteral("LigneEtiquettes"), kCouleurLignes, 1);
    Trait = CreeLigne(this, QStringLiteral("Trait"), QColor(128, 128, 128), 3);
    Trait2 = CreeLigne(this, QStringLiteral("Trait2"), QColor(128, 128, 128), 3);
    PlaceLigne(Trait, kYTrait);

    EtiqModèle = new QLabel(this);
    EtiqModèle->setObjectName(QStringLiteral("EtiqModèle"));
    // Without this, QLabel would guess the format and could take a text holding tags for rich
    // text.
    EtiqModèle->setTextFormat(Qt::PlainText);
    ColoreEtiquette(EtiqModèle, kCouleurModele, Qt::transparent);
    EtiqModèle->hide();

    Etiq_Commentaire = new QLabel(this);
    Etiq_Commentaire->setObjectName(QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setTextFormat(Qt::PlainText);
    Etiq_Commentaire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // On the status row between the page count and the check button, where a bold face would
    // cut a two-digit count.
    StyleCommentaire(Etiq_Commentaire);
    PlaceCommentaireStatut(Etiq_Commentaire, 435);
}

void ExoDesordrePhrase::Icones_ActivesType(bool actif)
{
    // Btn_Recommencer can be null here, and it stays disabled on a page that is not an exercise.
    if (Btn_Recommencer)
        Btn_Recommencer->setEnabled(actif && Page().estExercice());
}

void ExoDesordrePhrase::EcranInitialiserType()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Trait, Trait2, LigneEtiquettes, EtiqModèle, Apercu})
        w->hide();
    EtiqModèle->clear();
    etiqConsigne->clear();
    Etiq_Commentaire->clear();
    qDeleteAll(EtiqMot);
    EtiqMot.clear();
    // Emptied along with EtiqMot, so that no index of the old page remains on either side.
    phrase_ = PhraseOrdre();
}

void ExoDesordrePhrase::LitEcran(const ClesPage& cles)
{
    texte_ = cles.Texte("Texte.Exercice");
    intrus_ = cles.Ligne("Texte.Intrus");
    modele_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Modele")));
    imageMasquee_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.ImageMasquee")));
    sansIntrus_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.SansIntrus")));
}

QString ExoDesordrePhrase::Fn_SujetPage() const
{
    // Works on a copy and keeps texte_ with its slashes for DecoupeElements: "Le /chat /dort"
    // becomes "Le chat dort".
    return QString(texte_).remove(QLatin1Char('/'));
}

void ExoDesordrePhrase::AfficheEcranType()
{
    CurseurAttente attente;
    if (!Page().estExercice()) {
        // A page without an exercise has no lines to avoid: its picture gets a fixed frame and is
        // shown whatever Flag.ImageMasquee says.
        cadre_image = QRect(420, 5100, 2400, 1800);
        AfficheImage(Page().image.chemin);
        return;
    }
    etiqConsigne->setText(Page().consigne);
    // Every label stands on the one line of the pool: the letters are made smaller while they
    // would run past its end, and a sentence that does not fit at a readable size is refused.
    const QStringList textes = DecoupeElements(texte_) + Intrus();
    const std::optional<QFont> police =
        PoliceQuiTient(PolicePage(Page().police, Page().taille, Page().gras), [&textes](const QFont& f) {
            // The intruders count too, as all the labels share the pool line. Three labels of 1000
            // twips need 3000 plus two gaps.
            qint64 largeur = qint64(PhraseOrdre::kEcart) * (textes.size() - 1);
            for (const QString& t : textes)
                largeur += LargeurTwips(f, t);
            return largeur <= kFinLignes - PhraseOrdre::kGauche;
        });
    if (!police) {
        RefusePage();
        return;
    }
    // Font and height are set before anything below: the rules, the model, the picture's frame and
    // the label widths all depend on them.
    police_ = *police;
    hauteur_ = HauteurTwips(police_);
    PlaceLigne(Trait2, kYTrait + hauteur_ + 70);
    // Taking kSousLigne off again puts this rule at hauteur_ + 70 under the instruction line, the
    // same spacing as between Trait and Trait2.
    PlaceLigne(LigneEtiquettes, YPool() + hauteur_ + 70 - kSousLigne);
    Trait->show();
    Trait2->show();
    LigneEtiquettes->show();
    const int yTrait2 = kYTrait + hauteur_ + 70;
    const int yLine1 = PixelsVersTwips(Line1->geometry().center().y());
    if (modele_) {
        EtiqModèle->setFont(police_);
        EtiqModèle->setText(Fn_SujetPage());
        EtiqModèle->adjustSize();
        EtiqModèle->move(TwipsVersPixels(PhraseOrdre::kGauche), TwipsVersPixels(yTrait2 + 70));
        EtiqModèle->show();
        // The picture gets what is left under the model sentence. For a height of 300, Trait2 is
        // at 2170, the model at 2240 and the picture starts at 2610.
        const int haut = yTrait2 + 70 + hauteur_ + 70;
        cadre_image = QRect(PhraseOrdre::kGauche, haut, kLargeurImage, yLine1 - haut);
    } else {
        // Centres a frame 4000 high between Trait2 and Line1. If these are at 2170 and 6960, it
        // starts at 2565 and leaves 395 on both sides.
        cadre_image = QRect(PhraseOrdre::kGauche, (yTrait2 + yLine1 - 4000) / 2, kLargeurImage, 4000);
    }
    DécoupeEtiquettes();
    if (Page().montrer) {
        phrase_.MontreSolution();
        AfficheEtiquettes();
    }
    // Comes last, once cadre_image has been set for this page.
    if (!imageMasquee_)
        AfficheImage(Page().image.chemin);
}

QStringList ExoDesordrePhrase::Intrus() const
{
    // Used for the width test and for making the labels, so both work on the same words.
    return !intrus_.isEmpty() && !sansIntrus_ ? DecoupeElements(intrus_) : QStringList();
}

void ExoDesordrePhrase::DécoupeEtiquettes()
{
    const QStringList elements = DecoupeElements(texte_);
    const QStringList intrus = Intrus();
    QList<int> largeurs;
    // Sentence words first, then intruders: the same order as the arguments of Prepare, with one
    // width per label. The index caught by the click handler is therefore also the index in
    // phrase_.
    for (const QString& texte : elements + intrus) {
        auto* e = new EtiquetteClic(this);
        const int index = static_cast<int>(EtiqMot.size());
        e->setObjectName(QStringLiteral("EtiqMot"));
        e->setAccessibleName(texte);
        e->setFont(police_);
        e->setText(texte);
        e->setAutoFillBackground(true);
        ColoreEtiquette(e, Qt::black, CouleurPalette(11));
        e->hide();
        connect(e, &EtiquetteClic::clique, this, [this, index] { EtiqMot_Click(index); });
        EtiqMot.append(e);
        largeurs.append(LargeurTwips(police_, texte));
    }
    phrase_.Prepare(elements, intrus, largeurs);
    // N() is known only after Prepare.
    AjouteItems(phrase_.N());
    Compte().ATrouverPage = phrase_.N();
}

void ExoDesordrePhrase::Btn_Commencer_ClickType()
{
    MélangeEtiquettes();
}

void ExoDesordrePhrase::MélangeEtiquettes()
{
    // Covers all the labels, intruders included.
    phrase_.Commence(MelangeNumeros(static_cast<int>(EtiqMot.size()) - 1, 0));
    AfficheEtiquettes();
}

// The words still to place stand under the instruction line, as the answer's stand under theirs.
int ExoDesordrePhrase::YPool() const
{
    // QRect::bottom() is the last row inside the rectangle, so the 1 gives the real lower edge.
    return PixelsVersTwips(LigneConsigne->geometry().bottom() + 1) + kSousLigne;
}

// Every label where the page puts it, in its colours.
void ExoDesordrePhrase::AfficheEtiquettes()
{
    const int yPool = YPool();
    const QColor fond = palette().color(QPalette::Window);
    for (int i = 0; i < EtiqMot.size(); ++i) {
        const EtiquetteOrdre& m = phrase_.Etiquettes()[i];
        EtiquetteClic* e = EtiqMot[i];
        // A label still Neuve has not been put on a line yet and stays hidden.
        if (m.etat == EtatEtiquette::Neuve)
            continue;
        PlaceTwips(e, m.x, m.surReponse ? kYTrait + kSousLigne : yPool, m.largeur, hauteur_);
        // The order of the tests decides: a rejected or given word takes colour 12 even if it is
        // also marked right. A label that fits none of the cases keeps the colours it had.
        if (m.rejete || m.donnee)
            ColoreEtiquette(e, CouleurPalette(12), fond);
        else if (m.juste)
            ColoreEtiquette(e, CouleurPalette(2), fond);
        else if (m.etat == EtatEtiquette::Figee && m.surReponse)
            ColoreEtiquette(e, Qt::black, CouleurPalette(14));
        else if (m.etat == EtatEtiquette::EnJeu)
            ColoreEtiquette(e, CouleurPalette(1), CouleurPalette(11));
        // Starts from police_ each time, so the strike disappears as soon as barree is false
        // again.
        QFont police = police_;
        police.setStrikeOut(m.barree);
        e->setFont(police);
        e->show();
    }
}

void ExoDesordrePhrase::EtiqMot_Click(int index)
{
    // Words do not react until the start button has been pressed and has gone.
    if (PageFermee() || Btn_Commencer->isVisible())
        return;
    // Read before Clic, which may move the label to the other line; it chooses between the two
    // sounds.
    const bool versPool = phrase_.Etiquettes()[index].surReponse;
    if (!phrase_.Clic(index))
        return;
    Etiq_Commentaire->clear();
    JoueWav(Son(versPool ? QStringLiteral("annule") : QStringLiteral("pointe")), 1);
    AfficheEtiquettes();
    // This can also hide the button again, when a word taken back leaves the sentence incomplete.
    // If the page has a text of intruders, the button shows after each accepted click.
    Btn_Vérifier->setVisible(phrase_.Fini() || !intrus_.isEmpty());
}

void ExoDesordrePhrase::Btn_Vérifier_Click()
{
    Vérifier(ModeVerification::Verifier);
    if (PageFermee())
        return;
    // With 6 words to place and 4 placed, it says that 2 remain.
    Etiq_Commentaire->setText(QStringLiteral("Il en reste ") + QString::number(phrase_.N() - phrase_.Placees())
                              + QStringLiteral(" à trouver"));
    Icones_Actives(true);
}

// Judges the answer line, or gives the page up with Passer. It disables the icons and does not
// enable them again: Btn_Vérifier_Click does so when the page stays open.
void ExoDesordrePhrase::Vérifier(ModeVerification mode)
{
    if (PageFermee() || !Page().estExercice())
        return;
    const bool final = mode == ModeVerification::Passer;
    Icones_Actives(false);
    Btn_Vérifier->hide();
    // The walk sees the answer line as it stands; the accepted labels then show one by one.
    const VerificationOrdre v = phrase_.Verifie(final);
    // phrase_ already holds the result of the check, so each accepted label goes straight to its
    // final position. Rejected and given labels change only with AfficheEtiquettes, after this
    // loop.
    const QList<EtiquetteOrdre> apres = phrase_.Etiquettes();
    for (int i : v.acceptees) {
        PlaceTwips(EtiqMot[i], apres[i].x, kYTrait + kSousLigne, apres[i].largeur, hauteur_);
        ColoreEtiquette(EtiqMot[i], CouleurPalette(2), palette().color(QPalette::Window));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        JoueWav(Son(QStringLiteral("reussi")), 0);
    }
    AfficheEtiquettes();
    if (v.erreur >= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        JoueWav(Son(QStringLiteral("echec")), 0);
        // The report is RTF: \cf1 switches to colour 1 of its table for the faulty text and \cf0
        // goes back to the default.
        AjouteRapport(QStringLiteral(" ===> Erreur à partir de :\\cf1  ") + TexteRapportSur(v.texteErreur)
                      + QStringLiteral("\\cf0") + FinParagrapheRTF);
    }
    if (final)
        AjouteRapport(LigneAbandon());
    ComptePage& compte = Compte();
    // Both counts are running totals kept by phrase_, so they are copied here and not added up
    // from check to check.
    compte.TrouvesPage = phrase_.Placees();
    compte.ErreursPage = phrase_.Erreurs();
    if (!v.finie)
        return;
    FermePage();
    Etiq_Commentaire->clear();
    FinDePage();
}

void ExoDesordrePhrase::MasqueEcran()
{
    for (EtiquetteClic* e : EtiqMot)
        e->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{EtiqModèle, Apercu, Trait, Trait2})
        w->hide();
}

QStringList ExoDesordrePhrase::EtatReponse() const
{
    // First the indexes on the answer line, from left to right as LigneReponse gives them, then
    // one entry per label with its three marks. Labels 2 and 0 placed out of three give "2", "0"
    // and three entries such as "0 0 0".
    QStringList etat;
    for (const int i : phrase_.LigneReponse())
        etat.append(QString::number(i));
    for (const EtiquetteOrdre& e : phrase_.Etiquettes())
        etat.append(QStringLiteral("%1 %2 %3").arg(e.juste).arg(e.rejete).arg(e.barree));
    return etat;
}
