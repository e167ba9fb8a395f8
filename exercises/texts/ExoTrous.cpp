/*
 * Lays out a gap-fill page and runs its three ways of answering: typing, clicking a label then a
 * hole, or clicking holes to empty a queue of labels. LitEcran reads the mode, AfficheEcranType
 * decides from measures in twips whether the page fits before making controls, and
 * Btn_Commencer_ClickType empties the holes for the pupil. Clicks then go through SaisieTrou_Click
 * and EtiqTrou_Click, which move words with PlaceEtiquette and Annule_Trou. The state is spread
 * over file_, selection_, the labels' visibility (hidden means placed in a hole) and the holes'
 * background colours, so these must change together.
 */
#include "exercises/texts/ExoTrous.h"

#include "core/Accessibilite.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/DansEcran.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/ModuleMultimedia.h"
#include "core/PagesExercice.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/OutilsTexte.h"

#include <QFrame>
#include <QHash>
#include <QPushButton>
#include <QTimer>

namespace {
// The window's design, in twips.
constexpr int kGauchePile = 420;
constexpr int kMargePile = 420;
constexpr int kMargeEtiquette = 120;  // room around a word on a label
constexpr int kMargeTrou = 120;       // room around the widest answer in a hole
const QRect kCadreImage(420, 5040, 2415, 1815);

// Background of an empty hole in the typed mode, and in the click-then-place mode until a label is
// selected.
const QColor kCyanPale(192, 255, 255);

DifferencesTrous DifferencesTrousTexte()
{
    DifferencesTrous d;
    d.cadreImage = kCadreImage;
    return d;
}

// Shows only because AjouteEtiquette turns on autoFillBackground; without it a QLabel does not
// paint its Window colour. Colour 15 is a label at rest, 13 one that is selected or waiting in the
// sequential pile.
void ColoreEtiquette(QLabel* etiquette, int couleur)
{
    QPalette p = etiquette->palette();
    p.setColor(QPalette::Window, CouleurPalette(couleur));
    p.setColor(QPalette::WindowText, CouleurPalette(1));
    etiquette->setPalette(p);
}
} // namespace

// The result of TraitsDuType is dereferenced at once, so the name given here must be one it knows.
// The hint label is made once and reused by every page; PlaceEtiq gives it its text.
ExoTrous::ExoTrous(QWidget* parent)
    : TexteATrous(*TraitsDuType(QStringLiteral("ExoTrous")), DifferencesTrousTexte(), parent)
{
    Etiq_Glisser = new QLabel(this);
    Etiq_Glisser->setObjectName(QStringLiteral("Etiq_Glisser"));
    Etiq_Glisser->setTextFormat(Qt::PlainText);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(13.5);
    Etiq_Glisser->setFont(police);
    QPalette p = Etiq_Glisser->palette();
    p.setColor(QPalette::WindowText, QColor(128, 128, 255));
    Etiq_Glisser->setPalette(p);
    PlaceTwips(Etiq_Glisser, 1860, 7080, 5835, 375);
    Etiq_Glisser->hide();
}

void ExoTrous::EcranInitialiserType()
{
    TexteATrous::EcranInitialiserType();
    Etiq_Glisser->clear();
    Etiq_Glisser->hide();
    // The labels belong to one page. The list is cleared with them so that no dangling pointer
    // stays, and selection_ and file_ are reset because they hold indexes into that list;
    // PlaceEtiq only appends to file_.
    qDeleteAll(EtiqTrou);
    EtiqTrou.clear();
    Liste_AGlisser.clear();
    file_.clear();
    selection_ = -1;
    hautEtiquettes_ = 0;
}

void ExoTrous::LitEcran(const ClesPage& cles)
{
    LitTexteExercice(cles);
    intrus_ = cles.Texte("Texte.Intrus");
    aGlisser_ = cles.Booleen("Flag.EtiquettesAGlisser");
    sequentielles_ = cles.Booleen("Flag.EtiquettesSequentielles");
    // The braces fill ToleranceTrou by position: accents first, then capitals.
    tolerance_ = {cles.Booleen("Flag.ToleranceAccents"), cles.Booleen("Flag.ToleranceMajuscules")};
}

void ExoTrous::AfficheEcranType()
{
    AfficheImage(Page().image.chemin);
    if (!Page().estExercice())
        return;
    EtiqConsigne->setText(Page().consigne);
    police_ = PolicePage(Page().police, Page().taille, Page().gras);
    PrepareTexte();
    QStringList tags;
    for (const MorceauTexte& trou : Trous())
        tags.append(trou.texte.trimmed());
    // Leaving here, or through RefusePage below, keeps SaisieTrou without new holes; the code
    // further down may count on at least one.
    if (tags.isEmpty()) {
        AbandonneSansTrou();
        return;
    }
    // The distractors join the list before the measuring, so a long one widens the holes as an
    // answer would. In typed mode they are left out.
    Liste_AGlisser = tags;
    if (ModeEtiquettes() && !intrus_.isEmpty())
        Liste_AGlisser += Intrus(intrus_);

    // Whether the page fits is decided from its measures before any of its controls is made:
    // every hole as wide as the widest word of the pile, the text under the pile.
    int largeur = 0;
    int longueur = 0;
    for (const QString& texte : std::as_const(Liste_AGlisser)) {
        largeur = std::max(largeur, LargeurTwips(police_, texte));
        longueur = std::max(longueur, int(texte.size()));
    }
    // One width for every hole, so that it does not tell which word fits: with a widest word of
    // 900 twips, each hole is 1020 wide.
    const QList<int> largeursTrous(tags.size(), largeur + kMargeTrou);
    // In a label mode the text is measured under a pile of one row first: a text that does not
    // fit even there is refused before the pile is shuffled.
    hautEtiquettes_ = HautPile() + HauteurEtiquette();
    bool tient = TexteTient(largeursTrous);
    PileEtiquettes pile;
    if (tient && ModeEtiquettes()) {
        pile = DisposePile();
        // HautTexte reads hautEtiquettes_, so the real bottom of the pile must be stored before
        // the text is measured again; a pile of several rows pushes the text down.
        hautEtiquettes_ = pile.bas;
        tient = TexteTient(largeursTrous);
    }
    if (!tient) {
        RefusePage();
        return;
    }

    PrepareTrous(tags);
    DimensionneTrous(largeursTrous.value(0), longueur);
    if (ModeEtiquettes())
        PlaceEtiq(pile);
    PlaceTexte();
    if (Page().montrer) {
        // Set before the holes are filled: while montrant_ is true, SaisieTrou_Change stops after
        // the base class's part and clicks on holes and labels do nothing.
        montrant_ = true;
        for (int i = 0; i < SaisieTrou.size(); ++i) {
            SaisieTrou[i]->setText(ReponseTrou(i));
            ColoreTrou(i, CouleurPalette(14), CouleurPalette(1));
            SaisieTrou[i]->setReadOnly(true);
        }
        for (QLabel* etiquette : EtiqTrou)
            etiquette->hide();
        Btn_Vérifier->hide();
        Etiq_Glisser->hide();
    }
}

// The timer takes this window as its context, so the delayed closing is dropped if the window is
// destroyed first.
void ExoTrous::AbandonneSansTrou()
{
    FermePage();
    AfficheMessage(QStringLiteral("Il n'y a pas de trou défini dans cette page"), IconeMessage::Critique,
                   QStringLiteral("Abandon"), BoutonsMessage::Ok, this);
    // Closed as Esc closes it, once the page has been shown (and the window, when this is the
    // first page): no result is handed back, and the instruction just started stops.
    QTimer::singleShot(0, this, [this] {
        MciFerme(AliasCanalSon);
        FermeParEchap();
    });
}

void ExoTrous::PrepareTrous(const QStringList& tags)
{
    CreeTrous(tags);
    for (SaisieClic* trou : SaisieTrou) {
        trou->setAcceptDrops(false);
        if (ModeEtiquettes()) {
            trou->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
            trou->setReadOnly(true);
        }
    }
    // The pile holds the answers, then the distractors (hidden in typed mode).
    for (int i = 0; i < Liste_AGlisser.size(); ++i)
        AjouteEtiquette();
}

void ExoTrous::AjouteEtiquette()
{
    auto* etiquette = new EtiquetteClic(this);
    // The click handler captures this index, which stays right because labels are only appended,
    // then deleted all together.
    const int k = int(EtiqTrou.size());
    etiquette->setObjectName(QStringLiteral("EtiqTrou"));
    etiquette->setAutoFillBackground(true);
    etiquette->setFrameShape(QFrame::Box);
    etiquette->setAlignment(Qt::AlignCenter);
    etiquette->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
    etiquette->hide();
    ColoreEtiquette(etiquette, 15);
    connect(etiquette, &EtiquetteClic::clique, this, [this, k] { EtiqTrou_Click(k); });
    EtiqTrou.append(etiquette);
}

// A closing "|" is added when there is none, so the last item of the split is always empty and can
// be removed. Empty items between bars go too, but spaces stay: "chat||chien" gives "chat" and
// "chien".
QStringList ExoTrous::Intrus(const QString& texte)
{
    QString liste = texte;
    if (!liste.endsWith(QLatin1Char('|')))
        liste += QLatin1Char('|');
    QStringList items = liste.split(QLatin1Char('|'));
    items.removeLast();
    items.removeAll(QString());
    return items;
}

void ExoTrous::DimensionneTrous(int largeur, int longueur)
{
    const int hauteur = HauteurTrou();
    for (SaisieClic* trou : SaisieTrou) {
        trou->resize(TwipsVersPixels(largeur), TwipsVersPixels(hauteur));
        // The limit is the longest word of the whole list, since a line edit cuts a longer text,
        // even one set by the program. It is at least 1 so that a hole can always take a
        // character.
        trou->setMaxLength(std::max(1, longueur));
        trou->setFocusPolicy(Qt::StrongFocus);
    }
}

int ExoTrous::HauteurEtiquette() const
{
    return HauteurTwips(police_) + 60;
}

// Measured from the instruction line's current position, so that line must be in place before the
// pile is laid out.
int ExoTrous::HautPile() const
{
    return PixelsVersTwips(LigneConsigne->geometry().center().y()) + 100;
}

// Works on measures alone and creates no control. Index i of the result is a place in the shuffled
// pile, the same index as in EtiqTrou, and not a position in Liste_AGlisser.
ExoTrous::PileEtiquettes ExoTrous::DisposePile() const
{
    PileEtiquettes pile;
    pile.hauteur = HauteurEtiquette();
    const int pas = pile.hauteur + 40;
    const int largeurInterieure = PixelsVersTwips(SurfaceFenetre(this)->width());
    int x = kGauchePile;
    int y = HautPile();
    const int n = int(Liste_AGlisser.size());
    // The pile's order is shuffled twice, as the numbers come and then their list.
    const QList<int> ordre = MelangeEntiers(MelangeNumeros(n - 1, 0));
    QList<int> largeurs;
    int largeurMax = 0;
    for (int i = 0; i < n; ++i) {
        pile.textes.append(Liste_AGlisser.value(ordre.value(i, i)));
        largeurs.append(LargeurTwips(police_, pile.textes[i]) + kMargeEtiquette);
        largeurMax = std::max(largeurMax, largeurs[i]);
    }
    // Equal words lie in one stack, at the place of the first of them.
    QHash<QString, int> premiers;
    int bas = y;
    for (int i = 0; i < n; ++i) {
        // Stacked labels all take the widest width, so that the top one covers those under it.
        const int largeur = sequentielles_ ? largeurMax : largeurs[i];
        QPoint place(-1, -1);
        if (const auto premier = premiers.constFind(pile.textes[i]); premier != premiers.constEnd())
            place = pile.places[*premier].topLeft();
        else
            premiers.insert(pile.textes[i], i);
        if (place.x() < 0) {
            // A label that would reach the right margin starts a new row. With 9000 twips inside,
            // the limit is 8580: a label 1000 wide at x = 7600 would end at 8600, so it wraps. The
            // test on x keeps a label wider than the row from leaving an empty row behind.
            if (x + largeur >= largeurInterieure - kMargePile && x > kGauchePile) {
                x = kGauchePile;
                y += pas;
            }
            place = QPoint(x, y);
            // In sequential mode x never moves, so every label lands on the first place and the
            // pile is a single stack.
            if (!sequentielles_)
                x += largeur + pile.hauteur / 3;
        }
        pile.places.append(QRect(place, QSize(largeur, pile.hauteur)));
        bas = std::max(bas, place.y());
    }
    // bas holds the top of the lowest row. With labels 360 high, rows are 400 apart, so two rows
    // end 760 below the top of the pile.
    pile.bas = bas + pile.hauteur;
    return pile;
}

void ExoTrous::PlaceEtiq(const PileEtiquettes& pile)
{
    const int n = int(EtiqTrou.size());
    for (int i = 0; i < n && i < pile.places.size(); ++i) {
        EtiqTrou[i]->setFont(police_);
        EtiqTrou[i]->setText(pile.textes[i]);
        const QRect& r = pile.places[i];
        PlaceTwips(EtiqTrou[i], r.x(), r.y(), r.width(), r.height());
        // Labels given one after another lie in one stack, the next one under the one on top.
        if (sequentielles_)
            DeclareCalque(EtiqTrou[i], EtiqTrou[0]);
    }
    // Lower indexes lie on top of their stack: the program takes them first.
    for (int i = n - 1; i >= 0; --i)
        EtiqTrou[i]->raise();
    for (int i = 0; i < n; ++i)
        file_.append(i);
    // The line runs about 100 twips under the pile, halfway to the text, which HautTexte starts
    // 200 under it.
    LigneEtiquettes->move(LigneEtiquettes->x(), TwipsVersPixels(hautEtiquettes_ + 100) - 1);
    LigneEtiquettes->show();
    // The holes take the labels: the keyboard reaches them as it reaches the labels.
    for (SaisieClic* trou : SaisieTrou) {
        trou->setReadOnly(true);
        trou->setFocusPolicy(Qt::StrongFocus);
    }
    Etiq_Glisser->setText(sequentielles_ ? QStringLiteral("Cliquez sur la destination")
                                         : QStringLiteral("Cliquez sur l'étiquette puis la destination"));
    Etiq_Glisser->show();
    RangePiles();
}

// Has to run again whenever a label is raised, hidden or given back, since another one may then be
// on top.
void ExoTrous::RangePiles()
{
    CacheRecouverts({EtiqTrou.begin(), EtiqTrou.end()});
}

int ExoTrous::HautTexte() const
{
    return ModeEtiquettes() ? hautEtiquettes_ + 200 : TexteATrous::HautTexte();
}

void ExoTrous::Btn_Commencer_ClickType()
{
    if (SaisieTrou.isEmpty())
        return;
    montrant_ = false;
    for (int i = 0; i < SaisieTrou.size(); ++i) {
        SaisieClic* trou = SaisieTrou[i];
        trou->setText(QString());
        trou->setReadOnly(ModeEtiquettes());
        // In click-then-place mode the holes do not start in colour 13: SaisieTrou_Click accepts a
        // label only on that colour, which EtiqTrou_Click gives once a label is selected.
        ColoreTrou(i, sequentielles_ ? CouleurPalette(13) : kCyanPale, CouleurPalette(1));
    }
    for (EtiquetteClic* etiquette : EtiqTrou) {
        ColoreEtiquette(etiquette, sequentielles_ ? 13 : 15);
        etiquette->setVisible(ModeEtiquettes());
    }
    RangePiles();
    // Sets the hint and the selection for the emptied page; hole 0 exists thanks to the test at
    // the top.
    SaisieTrou_Change(0);
    if (!ModeEtiquettes())
        SaisieTrou[0]->setFocus();
    repaint();
}

// Compares words, not labels, so either of two equal labels is right in a hole.
bool ExoTrous::TrouJuste(int i) const
{
    return ReponseJuste(ReponseTrou(i), SaisieTrou[i]->text(), tolerance_);
}

void ExoTrous::RendTrou(int i)
{
    if (ModeEtiquettes()) {
        Annule_Trou(i);
        return;
    }
    SaisieTrou[i]->setText(QString());
    SaisieTrou[i]->setFocusPolicy(Qt::StrongFocus);
    ColoreTrou(i, kCyanPale, CouleurPalette(1));
}

void ExoTrous::SaisieTrou_Change(int i)
{
    // The base class goes first, because the visibility of the check button is read just after and
    // must be up to date.
    TexteATrous::SaisieTrou_Change(i);
    if (montrant_)
        return;
    // The hint stands where the check button does, and goes once the page is closed.
    Etiq_Glisser->setVisible(Btn_Vérifier->isHidden() && !Fermee() && ModeEtiquettes());
    if (!Btn_Vérifier->isHidden()) {
        for (EtiquetteClic* etiquette : EtiqTrou)
            ColoreEtiquette(etiquette, 15);
        selection_ = -1;
    }
}

void ExoTrous::MetDevantFile()
{
    if (!file_.isEmpty())
        EtiqTrou[file_.first()]->raise();
    RangePiles();
}

void ExoTrous::PlaceEtiquette(int trou, int etiquette)
{
    ColoreEtiquette(EtiqTrou[etiquette], 15);
    // Hidden before RangePiles so that it no longer counts as covering its stack. Annule_Trou
    // later finds it again by its being hidden and by its word.
    EtiqTrou[etiquette]->hide();
    file_.removeOne(etiquette);
    RangePiles();
    ColoreTrou(trou, CouleurPalette(11), CouleurPalette(1));
    SaisieTrou[trou]->setText(EtiqTrou[etiquette]->text());
}

void ExoTrous::SaisieTrou_Click(int i)
{
    // Only a hole still in the Attente state reacts. A filled one gives its label back, and an
    // empty one takes a label.
    if (Fermee() || montrant_ || !ModeEtiquettes() || etats_[i] != EtatTrou::Attente)
        return;
    if (!SaisieTrou[i]->text().isEmpty()) {
        Annule_Trou(i);
        return;
    }
    if (sequentielles_) {
        if (file_.isEmpty())
            return;
        PlaceEtiquette(i, file_.first());
        MetDevantFile();
        return;
    }
    // The background serves as a flag: colour 13 marks a hole ready for the selected label.
    if (selection_ < 0 || FondTrou(i) != CouleurPalette(13))
        return;
    // The word is read before placing, as SaisieTrou_Change may clear selection_ once the check
    // button shows.
    const QString mot = EtiqTrou[selection_]->text();
    PlaceEtiquette(i, selection_);
    selection_ = -1;
    // Selects the next visible label with the same word, so that a repeated word can be placed
    // again at once: with two "le" in the pile, placing the first selects the second. When none is
    // left, the holes lose their ready colour.
    for (int k = 0; k < EtiqTrou.size(); ++k)
        if (!EtiqTrou[k]->isHidden() && EtiqTrou[k]->text() == mot) {
            if (Btn_Vérifier->isHidden()) {
                ColoreEtiquette(EtiqTrou[k], 13);
                EtiqTrou[k]->raise();
                selection_ = k;
            }
            break;
        }
    if (selection_ < 0)
        for (int j = 0; j < SaisieTrou.size(); ++j)
            if (FondTrou(j) == CouleurPalette(13))
                ColoreTrou(j, CouleurPalette(11), CouleurPalette(1));
    RangePiles();
}

void ExoTrous::EtiqTrou_Click(int k)
{
    // In the purely sequential mode a click on a label does nothing; only the holes are clicked.
    if (!aGlisser_ || Fermee() || montrant_ || EtiqTrou[k]->isHidden())
        return;
    for (EtiquetteClic* etiquette : EtiqTrou)
        ColoreEtiquette(etiquette, 15);
    ColoreEtiquette(EtiqTrou[k], 13);
    EtiqTrou[k]->raise();
    RangePiles();
    selection_ = k;
    for (int j = 0; j < SaisieTrou.size(); ++j)
        if (etats_[j] == EtatTrou::Attente && SaisieTrou[j]->text().isEmpty())
            ColoreTrou(j, CouleurPalette(13), CouleurPalette(1));
}

void ExoTrous::Annule_Trou(int i)
{
    const QString mot = SaisieTrou[i]->text().trimmed();
    // Any hidden label with the same word will do, as equal labels are interchangeable; the loop
    // stops at the first so that only one comes back. Both sides are trimmed because distractors
    // keep their spaces.
    for (int k = 0; k < EtiqTrou.size(); ++k)
        if (EtiqTrou[k]->isHidden() && EtiqTrou[k]->text().trimmed() == mot) {
            EtiqTrou[k]->show();
            if (sequentielles_) {
                ColoreEtiquette(EtiqTrou[k], 13);
                // The label goes to the back of the queue: from 0, 1, 2, taking 0 and giving it
                // back leaves 1, 2, 0, and MetDevantFile then raises label 1.
                file_.append(k);
            }
            break;
        }
    MetDevantFile();
    // Giving a label back also cancels the current selection, so the other empty holes leave the
    // ready colour until a label is clicked again.
    if (aGlisser_) {
        for (EtiquetteClic* etiquette : EtiqTrou)
            ColoreEtiquette(etiquette, 15);
        selection_ = -1;
        for (int j = 0; j < SaisieTrou.size(); ++j)
            if (j != i && etats_[j] == EtatTrou::Attente && SaisieTrou[j]->text().isEmpty())
                ColoreTrou(j, CouleurPalette(11), CouleurPalette(1));
    } else {
        ColoreTrou(i, CouleurPalette(13), CouleurPalette(1));
    }
    SaisieTrou[i]->setText(QString());
    JoueWav(Son(QStringLiteral("annule")), 1);
}

void ExoTrous::CacheAvantAbandon()
{
    for (EtiquetteClic* etiquette : EtiqTrou)
        etiquette->hide();
}

void ExoTrous::MasqueEcran()
{
    TexteATrous::MasqueEcran();
    Etiq_Glisser->hide();
    for (EtiquetteClic* etiquette : EtiqTrou)
        etiquette->hide();
}
