/*
 * Runs a page of text with holes that are typed in, picked from a list or filled by the
 * calculator. AfficheEcranType shows the picture, has PrepareTrous cut up the text and work out
 * the widths, and makes the holes only if the text fits. Clicks then go through SaisieTrou_Click,
 * which opens the calculator or the list. trous_ runs parallel to SaisieTrou, so one index means
 * the same hole in both, and trouListe_ remembers which hole the list writes into.
 */
#include "exercises/numbers/ExoProblemes.h"

#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Messages.h"
#include "core/ModuleMultimedia.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/numbers/Calculatrice1.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/OutilsTexte.h"

#include <QEvent>
#include <QFrame>
#include <QListWidget>

namespace {
// The room of the page picture, across the upper part of the page, in twips.
const QRect kCadreImage(300, 780, 9615, 4455);
// A one-line box keeps a little room around its text that the widths of the holes leave out.
constexpr int kMargeBoite = 60;

DifferencesTrous DifferencesProbleme()
{
    DifferencesTrous d;
    d.trous = DelimiteursProbleme();
    d.supplementFinLigne = 0;
    d.lignesACoteImage = false;
    d.cadreImage = kCadreImage;
    return d;
}

int YTrait(const QFrame* trait)
{
    // The middle of the frame is taken, not its top; AfficheEcranType places LigneEtiquettes by
    // its middle too, so the two agree.
    return PixelsVersTwips(trait->geometry().center().y());
}
} // namespace

ExoProblemes::ExoProblemes(QWidget* parent)
    : TexteATrous(*TraitsDuType(QStringLiteral("ExoProblemes")), DifferencesProbleme(), parent)
{
    // One list serves every choice hole: OuvreListe refills and moves it at each opening.
    Liste_choix = new QListWidget(this);
    Liste_choix->setObjectName(QStringLiteral("Liste_choix"));
    Liste_choix->setAccessibleName(QStringLiteral("Choix"));
    QPalette p = Liste_choix->palette();
    p.setColor(QPalette::Base, CouleurPalette(10));
    Liste_choix->setPalette(p);
    Liste_choix->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste_choix->hide();
    // The filter lets this class see the list lose the focus without a subclass of QListWidget.
    Liste_choix->installEventFilter(this);
    connect(Liste_choix, &QListWidget::itemClicked, this, [this] { Liste_choix_Click(); });
}

QColor ExoProblemes::CouleurGenre(GenreTrouProbleme genre)
{
    switch (genre) {
    case GenreTrouProbleme::Choix:
        return CouleurPalette(10);
    case GenreTrouProbleme::Nombre:
        return CouleurPalette(14);
    case GenreTrouProbleme::Saisi:
        break;
    }
    return CouleurPalette(11);
}

void ExoProblemes::EcranInitialiserType()
{
    TexteATrous::EcranInitialiserType();
    Liste_choix->hide();
    // No list is open and no hole is known until PrepareTrous has read the next text.
    trouListe_ = -1;
    trous_.clear();
}

void ExoProblemes::LitEcran(const ClesPage& cles)
{
    LitTexteExercice(cles);
}

QString ExoProblemes::ReponseTrou(int i) const
{
    // The hole's tag holds the raw answer, trimmed before the solution is taken out of it.
    return fn_LaSolution(TagDe(SaisieTrou[i]).trimmed());
}

int ExoProblemes::HautTexte() const
{
    return YTrait(LigneEtiquettes) + 50;
}

int ExoProblemes::Fn_LargeurMaxi(const QString& tag) const
{
    // Stays 0 when the tag gives no item, so the hole is then only kMargeBoite wide.
    int largeur = 0;
    for (const QString& item : ItemsChoix(tag))
        largeur = std::max(largeur, LargeurTwips(police_, item));
    return largeur;
}

void ExoProblemes::AfficheEcranType()
{
    AfficheImage(Page().image.chemin);
    // The text starts under the picture, or under the instruction line when the page has none.
    const bool image = !Apercu->isHidden() && Page().image.nomme;
    // QRect::bottom() is the last row inside the picture, hence the + 1: a top of 50 and a height
    // of 300 pixels give 349, and the text zone is counted from 350.
    const int y = image ? PixelsVersTwips(Apercu->geometry().bottom() + 1) + 50 : YTrait(LigneConsigne);
    LigneEtiquettes->move(LigneEtiquettes->x(), TwipsVersPixels(y) - LigneEtiquettes->height() / 2);
    LigneEtiquettes->setVisible(image);
    if (!Page().estExercice())
        return;
    EtiqConsigne->setText(Page().consigne);
    // Must be set before PrepareTrous, which measures the holes in this font.
    police_ = PolicePage(Page().police, Page().taille, Page().gras);
    const QList<int> largeurs = PrepareTrous();
    // Decided from the holes' widths before any of them is made.
    if (!TexteTient(largeurs)) {
        RefusePage();
        return;
    }
    CreeTrousProbleme(largeurs);
    PlaceTexte();
}

QList<int> ExoProblemes::PrepareTrous()
{
    // A text without a hole is reported but still prepared. The empty list of widths lets
    // AfficheEcranType carry on and place the text alone.
    if (SansOuvertureDeTrou(texteExercice_)) {
        AfficheMessage(QStringLiteral("Il n'y a pas de trou défini dans cette page"), IconeMessage::Critique,
                       QStringLiteral("Abandon"), BoutonsMessage::Ok, this);
        MciFerme(AliasCanalSon);
        PrepareTexte();
        return {};
    }
    PrepareTexte();
    trous_ = TrousDuProbleme(morceaux_);
    // Typed and number holes share one width, that of a row of nines as long as the longest entry:
    // for 4 characters, the width of "9999" plus 75 twips. The width of a hole therefore tells
    // nothing about its own answer.
    const int largeurSaisie =
        LargeurTwips(police_, QString(LongueurMaxiSaisie(trous_), QLatin1Char('9'))) + 15 + kMargeBoite;
    QList<int> largeurs;
    for (const TrouProbleme& trou : std::as_const(trous_))
        largeurs.append(trou.genre == GenreTrouProbleme::Choix ? Fn_LargeurMaxi(trou.tag) + kMargeBoite : largeurSaisie);
    return largeurs;
}

void ExoProblemes::CreeTrousProbleme(const QList<int>& largeurs)
{
    QStringList tags;
    for (const TrouProbleme& t : std::as_const(trous_))
        tags.append(t.tag);
    // Makes the controls that the loop below reaches through SaisieTrou[i].
    CreeTrous(tags);
    const int hauteur = HauteurTrou();
    for (int i = 0; i < trous_.size(); ++i) {
        SaisieClic* trou = SaisieTrou[i];
        const GenreTrouProbleme genre = trous_[i].genre;
        ColoreTrou(i, CouleurGenre(genre), CouleurPalette(1));
        trou->setFocusPolicy(Qt::StrongFocus);
        // value(i) gives 0 for a missing width, where operator[] would go out of range.
        trou->resize(TwipsVersPixels(largeurs.value(i)), TwipsVersPixels(hauteur));
        // Only typed holes stay open to the keyboard. The two other kinds are read-only and get
        // their text from SaisieTrou_Click or the list.
        if (genre == GenreTrouProbleme::Saisi)
            continue;
        trou->setReadOnly(true);
        trou->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
    }
}

void ExoProblemes::Btn_Commencer_ClickType()
{
    // The cursor goes to the first typed hole; a page with only list and number holes leaves the
    // focus where it is.
    for (int i = 0; i < SaisieTrou.size(); ++i)
        if (trous_[i].genre == GenreTrouProbleme::Saisi) {
            SaisieTrou[i]->setFocus();
            break;
        }
    repaint();
}

void ExoProblemes::RendTrou(int i)
{
    SaisieTrou[i]->setText(QString());
    SaisieTrou[i]->setFocusPolicy(Qt::StrongFocus);
}

void ExoProblemes::SaisieTrou_Click(int i)
{
    // A hole takes a click only while it waits for an answer on an open page.
    if (Fermee() || i >= trous_.size() || etats_[i] != EtatTrou::Attente)
        return;
    switch (trous_[i].genre) {
    case GenreTrouProbleme::Nombre: {
        const QString nombre = OuvreCalculatrice(this);
        // An empty result leaves the number already in the hole.
        if (!nombre.isEmpty())
            SaisieTrou[i]->setText(nombre);
        break;
    }
    case GenreTrouProbleme::Choix:
        OuvreListe(i);
        break;
    case GenreTrouProbleme::Saisi:
        break;
    }
}

void ExoProblemes::OuvreListe(int i)
{
    SaisieClic* trou = SaisieTrou[i];
    trouListe_ = i;
    Liste_choix->clear();
    const QStringList items = ItemsChoix(trous_[i].tag);
    Liste_choix->addItems(items);
    Liste_choix->setFont(trou->font());
    // The row height is read after the items and the font are set, since it depends on both. One
    // extra row is added: 4 items of 300 twips give a list 1500 high.
    const int hauteurItem = PixelsVersTwips(Liste_choix->sizeHintForRow(0));
    const int hauteurListe = hauteurItem * (int(items.size()) + 1);
    const QRect place = trou->geometry();
    const int hautTrou = PixelsVersTwips(place.top());
    const int haut = HautListeChoix(hautTrou, PixelsVersTwips(place.height()), hauteurListe, YTrait(Line1));
    PlaceTwips(Liste_choix, PixelsVersTwips(place.left()), haut, PixelsVersTwips(place.width()) + 80, hauteurListe);
    // With no current row, a list that is left without a choice writes nothing into the hole.
    Liste_choix->setCurrentRow(-1);
    Liste_choix->show();
    Liste_choix->raise();
    // The list needs the focus, because losing it is what closes the list when the pupil goes
    // elsewhere.
    Liste_choix->setFocus();
}

void ExoProblemes::Liste_choix_Click()
{
    if (trouListe_ >= 0 && Liste_choix->currentItem())
        SaisieTrou[trouListe_]->setText(Liste_choix->currentItem()->text());
    Liste_choix->hide();
}

void ExoProblemes::Liste_choix_LostFocus()
{
    // Hiding the list after a click also takes its focus away and leads back here; this test stops
    // a second pass.
    if (Liste_choix->isHidden())
        return;
    Liste_choix_Click();
}

bool ExoProblemes::eventFilter(QObject* objet, QEvent* evenement)
{
    // The event is only watched, then passed on to the family, so the list still handles its own
    // loss of focus.
    if (objet == Liste_choix && evenement->type() == QEvent::FocusOut)
        Liste_choix_LostFocus();
    return TexteATrous::eventFilter(objet, evenement);
}

void ExoProblemes::MasqueEcran()
{
    TexteATrous::MasqueEcran();
    Liste_choix->hide();
}
