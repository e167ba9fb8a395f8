/*
 * Runs one page as a cycle over shared state. AfficheEcranType checks that the sentence fits and
 * gives the pictures their slots, Btn_Commencer_ClickType blinks the band and shows the sentence,
 * the single-shot timer blanks it, and Vérifier judges the pending picks, then ends the page or
 * lets the pupil go on. choix_ holds the state of the picks, which the overlay reads at paint
 * time, so a change shows once reperes_ is updated. duree_ starts from the page and moves with
 * each pick judged by Vérifier, which alters later re-views. enVerification_ keeps clicks out
 * while the judgement sounds are waited for.
 */
#include "exercises/words/ExoLectureFlash.h"

#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/words/ModeleAssemblage.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <climits>

namespace {

constexpr int kLargeurInterieure = 10485;
constexpr int kLargeurCadre = 2415;
constexpr int kHauteurCadre = 1815;
constexpr int kYLigneEtiquettes = 1320;
constexpr int kYLigneBase = 6960;
constexpr int kMargeRepere = 120;  // the mark and the cross reach this far around a picture
// Used directly as the painter's pen width, so it is not in twips like the values above.
constexpr int kEpaisseurRepere = 8;

} // namespace

// Paints the pick marks (RepèreGagné: a rounded frame around the picture) and the crosses of the
// wrong picks (BarreG, BarreD) from the states of the picks; clicks go through it.
class ReperesFlash : public QWidget {
public:
    ReperesFlash(ExoLectureFlash* fenetre) : QWidget(fenetre), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("RepèreGagné"));
        // The overlay covers the whole window; without this it would take the presses that
        // eventFilter waits for on the picture labels.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        DeclareCalque(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < kImagesFlash; ++i) {
            // The state is read afresh at each paint and no copy is kept here, so the marks cannot
            // drift from the judged picks.
            const Repere etat = fenetre_->Choix().Etat(i);
            if (etat == Repere::Libre)
                continue;
            // A slot of 2415 by 1815 twips grows by 120 on each side, giving a mark of 2655 by
            // 2055.
            const QRect e = fenetre_->Emplacement(i).adjusted(-kMargeRepere, -kMargeRepere, kMargeRepere, kMargeRepere);
            const QRect zone = RectangleTwips(e.left(), e.top(), e.width(), e.height());
            if (etat == Repere::Faux) {
                p.setPen(QPen(CouleurPalette(12), kEpaisseurRepere, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(zone.topLeft(), zone.bottomRight());
                p.drawLine(zone.bottomLeft(), zone.topRight());
                continue;
            }
            // Palette entry 1 is for a pick not judged yet and 2 for a right one; what remains
            // after the tests above takes 12, the colour of the crosses.
            const int bord = etat == Repere::Choisi ? 1 : etat == Repere::Juste ? 2 : 12;
            p.setPen(QPen(CouleurPalette(bord), kEpaisseurRepere));
            p.setBrush(Qt::NoBrush);
            // A stroke is centred on its outline, so the frame is drawn half a pen width (8 / 2 =
            // 4) inside the zone to keep the whole line within it.
            const qreal d = kEpaisseurRepere / 2.0;
            p.drawRoundedRect(QRectF(zone).adjusted(d, d, -d, -d), 12, 12);
        }
    }

private:
    ExoLectureFlash* fenetre_;
};

ExoLectureFlash::ExoLectureFlash(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoLectureFlash")), parent)
{
    EtiqConsigne = EtiquetteConsigne(this, 1920, 120, 7020, 555);
    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignCenter);
    PlaceCommentaireStatut(Etiq_Commentaire, 285);
    Etiq_Commentaire->show();

    Etiq_Phrase = EtiquetteNommee(this, QStringLiteral("Etiq_Phrase"));
    Etiq_Phrase->setAlignment(Qt::AlignCenter);
    Etiq_Phrase->setWordWrap(true);
    PlaceTwips(Etiq_Phrase, 240, 770, 9240, 520);

    Btn_Flash = new QPushButton(this);
    Btn_Flash->setObjectName(QStringLiteral("Btn_Flash"));
    Btn_Flash->setAccessibleName(QStringLiteral("Revoir"));
    Btn_Flash->setToolTip(QStringLiteral("Revoir"));
    Btn_Flash->setIcon(IconeOeil());
    Btn_Flash->setIconSize(QSize(32, 20));
    // A click on the button leaves the keyboard focus where it was.
    Btn_Flash->setFocusPolicy(Qt::NoFocus);
    // At the right end of the sentence band, ending with its lines.
    PlaceTwips(Btn_Flash, 9480, 810, 765, 435);
    Btn_Flash->hide();
    connect(Btn_Flash, &QPushButton::clicked, this, [this] { Btn_Flash_Click(); });

    // Runs from 240 to 10245 twips, which is also where Btn_Flash ends (9480 + 765).
    LigneEtiquettes = TraitNomme(this, QStringLiteral("LigneEtiquettes"), 240, kYLigneEtiquettes, 10005);
    LigneEtiquettes->hide();

    for (int i = 0; i < kImagesFlash; ++i) {
        Aperçu[i] = EtiquetteNommee(this, QStringLiteral("Aperçu"));
        Aperçu[i]->setAccessibleName(QStringLiteral("Aperçu %1").arg(i + 1));
        Aperçu[i]->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
        // A QLabel has no clicked signal, so eventFilter turns the presses on these labels into
        // Aperçu_Click.
        Aperçu[i]->installEventFilter(this);
    }
    reperes_ = new ReperesFlash(this);
    reperes_->setGeometry(rect());
    reperes_->show();

    Minuterie1 = new QTimer(this);
    Minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    // Each flash starts the timer again and gets a single timeout from it.
    Minuterie1->setSingleShot(true);
    connect(Minuterie1, &QTimer::timeout, this, [this] { Minuterie1_Timer(); });
}

void ExoLectureFlash::EcranInitialiserType()
{
    // Stopped before the rest, so that a flash of the last page cannot time out on the cleared
    // one.
    Minuterie1->stop();
    Etiq_Phrase->hide();
    Etiq_Phrase->clear();
    LigneEtiquettes->hide();
    Btn_Flash->hide();
    EtiqConsigne->clear();
    Etiq_Commentaire->clear();
    for (QLabel* apercu : Aperçu) {
        apercu->clear();
        apercu->hide();
    }
    // An empty page drops the picks, and the update that follows takes their marks off the screen.
    choix_.Prepare({});
    reperes_->update();
    dureeEnCours_ = 0;
}

void ExoLectureFlash::LitEcran(const ClesPage& cles)
{
    page_ = LitPageLectureFlash(cles);
}

QString ExoLectureFlash::Fn_SujetPage() const
{
    return page_.phrase;
}

void ExoLectureFlash::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    // The button's text is the only store of the re-views left: RevuesRestantes reads it back as a
    // number, so it must stay a bare integer.
    Btn_Flash->setText(QString::number(page_.revues));
    EtiqConsigne->setText(Page().consigne);
    QFont police(Page().police);
    police.setPointSize(Page().taille);
    police.setBold(Page().gras);
    Etiq_Phrase->setFont(police);
    // The sentence shows whole when it is flashed, in smaller letters when it must; a sentence
    // that does not fit even so refuses the page (one far too long before the label is given it).
    if (!TextePeutTenir(Etiq_Phrase, page_.phrase, police)) {
        RefusePage();
        return;
    }
    // The text is set only to be measured and cleared again just after, so the sentence is not
    // seen before its flash. Any smaller font chosen here stays on the label for the flash.
    Etiq_Phrase->setText(page_.phrase);
    const bool phraseTient = AjusteTexteAuCadre(Etiq_Phrase);
    Etiq_Phrase->clear();
    if (!phraseTient) {
        RefusePage();
        return;
    }
    choix_.Prepare(page_);
    // The target that Vérifier compares with TrouvesPage to decide whether the page is finished.
    Compte().ATrouverPage = choix_.ATrouver();
    // Starts again from the page's own value, so the changes earned by picks on an earlier page do
    // not carry over.
    duree_ = page_.dureeParCaractere;

    // The pictures are counted first because the layout depends on how many there are.
    int nommees = 0;
    for (int i = 0; i < kImagesFlash; ++i)
        nommees += choix_.Nommee(i) ? 1 : 0;
    const QList<QPoint> places =
        EmplacementsFlash(nommees, kLargeurInterieure, kLargeurCadre, kHauteurCadre, kYLigneEtiquettes, kYLigneBase);
    // Advances only on named pictures: if 0, 2 and 5 are named, they take places 0, 1 and 2, while
    // labels, slots and picks keep the indexes 0, 2 and 5.
    int rang = 0;
    for (int i = 0; i < kImagesFlash; ++i) {
        // A picture that is not named gets a null slot, so no rectangle of an earlier page
        // remains.
        emplacements_[i] = QRect();
        if (!choix_.Nommee(i))
            continue;
        emplacements_[i] = QRect(places[rang++], QSize(kLargeurCadre, kHauteurCadre));
        AfficheImage(i, page_.images[i].chemin);
    }
    // Keeps the marks painted over the pictures just placed.
    reperes_->raise();
}

void ExoLectureFlash::AfficheImage(int index, const QString& chemin)
{
    QLabel* apercu = Aperçu[index];
    const QRect cadre = emplacements_[index];
    // A picture that cannot be read leaves its slot empty, still to be picked.
    if (!AjusteImageCadre(apercu, chemin, cadre))
        PlaceTwips(apercu, cadre.left(), cadre.top(), cadre.width(), cadre.height());
    // Shown even without an image, since a hidden label would receive no press and could not be
    // picked.
    apercu->show();
}

void ExoLectureFlash::Clignote(int couleur, const QString& son)
{
    FixeCouleurs(Etiq_Phrase, CouleurPalette(couleur), CouleurPalette(0));
    // repaint draws at once; update would wait for the event loop, and the colour could come after
    // the sound it goes with.
    Etiq_Phrase->repaint();
    JoueWav(Son(son), 0);
}

void ExoLectureFlash::Btn_Commencer_ClickType()
{
    // The band blinks empty; the sentence is set only by MontrePhrase, after the last sound.
    Etiq_Phrase->clear();
    Etiq_Phrase->show();
    LigneEtiquettes->show();
    Clignote(11, QStringLiteral("pointe"));
    Clignote(9, QStringLiteral("pointe"));
    Clignote(11, QStringLiteral("pointe"));
    Clignote(9, QStringLiteral("accroc"));
    // The four sounds are waited for and the page may close meanwhile; the sentence must then not
    // be shown nor the timer started.
    if (PageFermee())
        return;
    MontrePhrase(DureeFlashPhrase(duree_, page_.phrase.size()));
}

// Serves both the first flash and the re-views. QTimer takes an int, so a longer duration is
// capped at INT_MAX rather than wrapping to a wrong or negative delay.
void ExoLectureFlash::MontrePhrase(qint64 duree)
{
    // The window's own background replaces the colour left by the last blink.
    FixeCouleurs(Etiq_Phrase, palette().color(QPalette::Window), CouleurPalette(0));
    Etiq_Phrase->setText(page_.phrase);
    dureeEnCours_ = duree;
    // A flash of 0 ms never ends: the sentence stays shown.
    if (duree > 0)
        Minuterie1->start(static_cast<int>(std::min<qint64>(duree, INT_MAX)));
}

// Hides the sentence and offers the re-view if one is left. After a flash of 0 ms this never runs,
// so the button then comes back only from a check that leaves matches to find.
void ExoLectureFlash::Minuterie1_Timer()
{
    Minuterie1->stop();
    Etiq_Phrase->clear();
    if (!PageFermee() && !enVerification_ && RevuesRestantes() > 0)
        Btn_Flash->show();
}

int ExoLectureFlash::RevuesRestantes() const
{
    // toInt gives 0 for an empty or non-numeric text, which counts as no re-view left.
    return Btn_Flash->text().toInt();
}

void ExoLectureFlash::Btn_Flash_Click()
{
    if (PageFermee() || enVerification_ || RevuesRestantes() <= 0)
        return;
    Btn_Flash->hide();
    // Counted down before the sentence shows: 3 becomes 2, and at 0 the button is not offered
    // again.
    Btn_Flash->setText(QString::number(RevuesRestantes() - 1));
    ++Deroulement().NbAides;
    // Uses the current duree_, so picks already judged by Vérifier change how long the re-view
    // lasts.
    MontrePhrase(DureeRevue(duree_, page_.phrase.size()));
}

void ExoLectureFlash::Aperçu_Click(int index)
{
    // Clique comes last because it changes the pick: on a closed page or during a check it must
    // not run.
    if (PageFermee() || enVerification_ || !choix_.Clique(index))
        return;
    // Read after the click, the state tells a pick just made from one just withdrawn, which
    // decides the sound.
    const bool choisi = choix_.Etat(index) == Repere::Choisi;
    reperes_->update();
    JoueWav(Son(choisi ? QStringLiteral("accroc") : QStringLiteral("annule")), 1);
    // Withdrawing the last pending pick hides the check button again.
    Btn_Vérifier->setVisible(choix_.ChoixEnAttente());
}

void ExoLectureFlash::JoueJugement(bool juste)
{
    // The mark is drawn before the sound starts, so the pupil sees which picture is being judged
    // while hearing the result.
    reperes_->update();
    repaint();
    JoueWav(Son(juste ? QStringLiteral("reussi") : QStringLiteral("echec")), 0);
}

void ExoLectureFlash::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        VerificationFinale();
        return;
    }
    if (PageFermee() || enVerification_)
        return;
    // Clicks can still arrive while the sounds are waited for; Aperçu_Click, Btn_Flash_Click and
    // both checks return while this is set.
    enVerification_ = true;
    Btn_Flash->hide();
    // A check may come during a flash: the timer is stopped and the sentence hidden at once, or
    // its timeout would fall in the middle of the judging.
    Minuterie1->stop();
    Etiq_Phrase->clear();
    repaint();
    Icones_Actives(false);
    Etiq_Commentaire->clear();
    Btn_Vérifier->hide();
    for (int i = 0; i < kImagesFlash; ++i) {
        // An empty result means that this picture has nothing to judge. The tallies are passed in
        // for Juge to keep.
        const std::optional<bool> juste = choix_.Juge(i, Compte());
        if (!juste)
            continue;
        JoueJugement(*juste);
        // Applied once for each judged pick, in picture order: three pending picks change the time
        // three times.
        duree_ = DureeApresChoix(duree_, *juste);
    }
    enVerification_ = false;
    const ComptePage& c = Compte();
    // Wrong picks do not keep the page open; only missing matches do. With 3 to find and 2 found,
    // the comment announces 1 left and the pupil goes on.
    if (c.TrouvesPage != c.ATrouverPage) {
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(c.ATrouverPage - c.TrouvesPage)
                                  + QStringLiteral(" à trouver"));
        Icones_Actives(true);
        if (RevuesRestantes() > 0)
            Btn_Flash->show();
        return;
    }
    FinDePage();
}

void ExoLectureFlash::VerificationFinale()
{
    if (PageFermee() || enVerification_)
        return;
    enVerification_ = true;
    Btn_Vérifier->hide();
    Icones_Actives(false);
    // The picks still pending are judged, without changing the time; the matches missed are
    // framed in red.
    for (int i = 0; i < kImagesFlash; ++i) {
        // The pending pick is judged before the same picture is tested as a miss, so a right pick
        // made but not yet checked has already been counted.
        if (const std::optional<bool> juste = choix_.Juge(i, Compte()))
            JoueJugement(*juste);
        if (choix_.MarqueOubli(i, Compte()))
            JoueJugement(false);
    }
    FermePage();
    // The give-up is recorded only for a page that counts, and after the loop so that the tallies
    // are complete.
    if (Page().estComptee())
        FinDePageAbandon(Deroulement(), Compte());
    enVerification_ = false;
    MontreSuite();
}

void ExoLectureFlash::MasqueEcran()
{
    Minuterie1->stop();
    Etiq_Phrase->hide();
    EtiqConsigne->clear();
    Etiq_Commentaire->clear();
    Btn_Flash->hide();
    for (QLabel* apercu : Aperçu)
        apercu->hide();
    choix_.Prepare({});
    reperes_->update();
}

bool ExoLectureFlash::eventFilter(QObject* objet, QEvent* evenement)
{
    // Acts on the press of the left button and consumes it; other buttons and events go on to the
    // frame.
    if (evenement->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        for (int i = 0; i < kImagesFlash; ++i)
            if (objet == Aperçu[i]) {
                Aperçu_Click(i);
                return true;
            }
    }
    return ExoCommun::eventFilter(objet, evenement);
}

QStringList ExoLectureFlash::EtatReponse() const
{
    QStringList etat;
    // One entry per picture, named or not, so positions match the indexes. The entries are the
    // numeric values of Repere, and renumbering that enum would change the answer.
    for (int i = 0; i < kImagesFlash; ++i)
        etat.append(QString::number(int(choix_.Etat(i))));
    return etat;
}
