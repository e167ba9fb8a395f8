/*
 * Runs a page of text with holes to fill, from the cut text to the judged page. The text is read
 * into texteExercice_, cut into morceaux_, then PlaceFlux computes positions that Place gives to
 * the labels and holes. SaisieTrou and etats_ share one index, and a hole's state decides whether
 * it is still judged, counted and kept at full width. Vérifier judges the filled holes and reopens
 * the page while some remain to be found; VerificationFinale settles the waiting ones and closes
 * it. Both raise fermee_ before touching the holes, which keeps the check button hidden while
 * texts change.
 */
#include "exercises/texts/TexteATrous.h"

#include "core/Clavier.h"
#include "core/Couleurs.h"
#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/JugementTrous.h"
#include "exercises/texts/OutilsTexte.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// The window's design, in twips.
constexpr int kXLigneEtiquettes = 300;
constexpr int kLongueurLigneEtiquettes = 9600;

const QColor kCyanPale(192, 255, 255);
}

TexteATrous::TexteATrous(const TraitsType& traits, const DifferencesTrous& differences, QWidget* parent)
    : ExoCommun(traits, parent), differences_(differences)
{
    EtiqConsigne = CreeConsigne(this, QStringLiteral("EtiqConsigne"));

    LigneEtiquettes = TraitNomme(this, QStringLiteral("LigneEtiquettes"), kXLigneEtiquettes, 15, kLongueurLigneEtiquettes);
    LigneEtiquettes->hide();

    cadre_image = differences_.cadreImage;
}

QString TexteATrous::ReponseTrou(int i) const
{
    return TagDe(SaisieTrou[i]);
}

bool TexteATrous::TrouJuste(int i) const
{
    return ReponseJuste(ReponseTrou(i), SaisieTrou[i]->text(), {});
}

int TexteATrous::HautTexte() const
{
    // The text starts 200 twips below the middle of the rule; the pixel position is converted
    // before the offset is added.
    return PixelsVersTwips(LigneConsigne->geometry().center().y()) + 200;
}

bool TexteATrous::fn_fini() const
{
    // A page without holes has nothing blank, so the answer is then true.
    for (const SaisieClic* trou : SaisieTrou)
        if (trou->text().trimmed().isEmpty())
            return false;
    return true;
}

void TexteATrous::SaisieTrou_Change(int)
{
    // Runs on each change of text, including those made by MarqueJuste and VerificationFinale; the
    // closed mark raised by the check or give-up keeps the button hidden then.
    Btn_Vérifier->setVisible(fn_fini() && !Fermee() && !montrant_);
}

QColor TexteATrous::FondFenetre() const
{
    return palette().color(QPalette::Window);
}

QColor TexteATrous::FondTrou(int i) const
{
    return SaisieTrou[i]->palette().color(QPalette::Base);
}

void TexteATrous::ColoreTrou(int i, const QColor& fond, const QColor& texte)
{
    QPalette p = SaisieTrou[i]->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Text, texte);
    SaisieTrou[i]->setPalette(p);
}

void TexteATrous::EcranInitialiserType()
{
    EtiqConsigne->clear();
    LigneEtiquettes->hide();
    // The holes and labels are deleted before their lists are cleared, and etats_ is emptied with
    // them so that an index still names the same hole in both lists.
    qDeleteAll(SaisieTrou);
    SaisieTrou.clear();
    qDeleteAll(EtiqMot);
    EtiqMot.clear();
    etats_.clear();
    morceaux_.clear();
    fermee_ = false;
    montrant_ = false;
}

void TexteATrous::LitTexteExercice(const ClesPage& cles)
{
    QString texte = cles.Texte("Texte.Exercice");
    // CR LF pairs are reduced to LF first, or the next step would turn them into CR CR LF. A text
    // "a", CR LF, "b", LF, "c" ends with CR LF after each of the three letters.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    texteExercice_ = texte + QStringLiteral("\r\n");
}

void TexteATrous::PrepareTexte()
{
    morceaux_ = DecoupeTexte(texteExercice_, differences_.trous);
}

void TexteATrous::CreeTrous(const QStringList& tags)
{
    // Expects the lists empty, as EcranInitialiserType leaves them: i is at once the place in
    // SaisieTrou and etats_ and the index kept by the signal handlers.
    for (int i = 0; i < tags.size(); ++i) {
        auto* trou = new SaisieClic(this);
        const QString nom = QStringLiteral("Trou %1").arg(i + 1);
        trou->setObjectName(QStringLiteral("SaisieTrou"));
        trou->setAccessibleName(nom);
        trou->setFont(police_);
        FixeTag(trou, tags[i]);
        // Enter goes from hole to hole, and checks from the last one.
        DonneEntreeAuSuivant(trou);
        trou->hide();
        connect(trou, &QLineEdit::textChanged, this, [this, i] { SaisieTrou_Change(i); });
        connect(trou, &SaisieClic::clique, this, [this, i] { SaisieTrou_Click(i); });
        SaisieTrou.append(trou);
        etats_.append(EtatTrou::Attente);
        // Comes after the append, since ColoreTrou finds the hole through SaisieTrou.
        ColoreTrou(i, kCyanPale, CouleurPalette(1));
    }
    // The tab order follows the holes.
    for (int i = 1; i < SaisieTrou.size(); ++i)
        setTabOrder(SaisieTrou[i - 1], SaisieTrou[i]);
    Compte().ATrouverPage = int(tags.size());
    AjouteItems(int(tags.size()));
}

QStringList TexteATrous::EtatReponse() const
{
    QStringList etat;
    for (const SaisieClic* trou : SaisieTrou)
        etat.append(trou->text());
    return etat;
}

int TexteATrous::HauteurTrou() const
{
    return PixelsVersTwips(HauteurSaisie(police_));
}

ParametresFlux TexteATrous::ParametresTexte(int hauteurTrou) const
{
    ParametresFlux p;
    p.haut = HautTexte();
    p.pas = PasLigne(hauteurTrou);
    p.supplementFinLigne = differences_.supplementFinLigne;
    p.largeurInterieure = PixelsVersTwips(SurfaceFenetre(this)->width());
    // isHidden looks at the picture's own state, not at whether the window is on screen, so the
    // layout can be measured before the window shows.
    if (differences_.lignesACoteImage && !Apercu->isHidden())
        p.image = QRect(PixelsVersTwips(Apercu->x()), PixelsVersTwips(Apercu->y()), PixelsVersTwips(Apercu->width()),
                        PixelsVersTwips(Apercu->height()));
    return p;
}

bool TexteATrous::TexteTient(const QList<int>& largeursTrous) const
{
    const int hauteurTrou = HauteurTrou();
    const ParametresFlux p = ParametresTexte(hauteurTrou);
    // Each width as the hole will have it once sized in whole pixels.
    const auto largeurTrou = [&largeursTrous](int j) {
        // value gives 0 for a hole that has no width in the list.
        const int largeur = PixelsVersTwips(TwipsVersPixels(largeursTrous.value(j)));
        return LargeurTrou{largeur, largeur};
    };
    const auto largeurMot = [this](const QString& mot) { return LargeurTwips(police_, mot); };
    const PlacesFlux places = PlaceFlux(morceaux_, p, largeurMot, largeurTrou);
    // Starts at the top of the text, so an empty text is still tested against the rule. Words
    // count with the hole's height, not their own.
    int bas = p.haut;
    for (const QList<QPoint>* liste : {&places.mots, &places.trous})
        for (const QPoint& place : *liste)
            bas = std::max(bas, place.y() + hauteurTrou);
    return bas <= PixelsVersTwips(Line1->y());
}

void TexteATrous::PlaceTexte()
{
    Place(true);
}

void TexteATrous::Condense()
{
    Place(false);
}

void TexteATrous::Place(bool premiere)
{
    const int hauteurTrou = HauteurTrou();
    const int hauteurMot = HauteurTwips(police_);
    const ParametresFlux p = ParametresTexte(hauteurTrou);
    QStringList mots;
    for (const MorceauTexte& m : morceaux_)
        if (m.genre == MorceauTexte::Genre::Mot)
            mots.append(m.texte);
    // Filled by largeurTrou while PlaceFlux runs, then read by hole index below: PlaceFlux has to
    // ask for each hole once and in order.
    QList<int> largeursApres;
    const auto largeurTrou = [&](int j) {
        const int avant = PixelsVersTwips(SaisieTrou[j]->width());
        int apres = avant;
        // A waiting hole keeps its width, so there is still room to type; a judged one takes its
        // text plus 60 twips, so a text of 900 gives 960.
        if (!premiere && etats_[j] != EtatTrou::Attente)
            apres = LargeurTwips(police_, SaisieTrou[j]->text()) + 60;
        largeursApres.append(apres);
        return LargeurTrou{avant, apres};
    };
    const auto largeurMot = [&](const QString& mot) {
        // Measures the same caption that is set on the label below; two different forms would
        // leave gaps or overlaps between words.
        return LargeurTwips(police_, premiere ? mot : MotApresVerification(mot));
    };
    const PlacesFlux places = PlaceFlux(morceaux_, p, largeurMot, largeurTrou);

    if (premiere) {
        // Labels of an earlier first layout go first, or they would stay under the new ones.
        qDeleteAll(EtiqMot);
        EtiqMot.clear();
        for (int i = 0; i < mots.size(); ++i) {
            auto* etiquette = new QLabel(mots[i], this);
            etiquette->setObjectName(QStringLiteral("EtiqMot"));
            etiquette->setTextFormat(Qt::PlainText);
            etiquette->setFont(police_);
            // A click on a word goes through to the window beneath.
            etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
            EtiqMot.append(etiquette);
        }
    }
    // Centres the label on the height of the hole: with a hole of 400 and a word of 280, the label
    // sits 60 twips lower.
    const int decalage = (hauteurTrou - hauteurMot) / 2;
    for (int i = 0; i < EtiqMot.size() && i < places.mots.size(); ++i) {
        const QString mot = premiere ? mots[i] : MotApresVerification(mots[i]);
        EtiqMot[i]->setText(mot);
        PlaceTwips(EtiqMot[i], places.mots[i].x(), places.mots[i].y() + decalage, LargeurTwips(police_, mot) + 15,
                   hauteurMot);
        EtiqMot[i]->show();
    }
    for (int j = 0; j < SaisieTrou.size() && j < places.trous.size(); ++j) {
        const int largeur = premiere ? PixelsVersTwips(SaisieTrou[j]->width()) : largeursApres[j];
        PlaceTwips(SaisieTrou[j], places.trous[j].x(), places.trous[j].y(), largeur, hauteurTrou);
        // Condense leaves the visibility of the holes as it is.
        if (premiere)
            SaisieTrou[j]->show();
    }
}

void TexteATrous::MarqueJuste(int i)
{
    SaisieClic* trou = SaisieTrou[i];
    // Writes the answer itself in place of whatever form TrouJuste accepted, so that Condense
    // measures the answer.
    trou->setText(ReponseTrou(i));
    ColoreTrou(i, FondFenetre(), CouleurPalette(2));
    QFont police = trou->font();
    police.setUnderline(true);
    trou->setFont(police);
    trou->setReadOnly(true);
    trou->setFocusPolicy(Qt::NoFocus);
    trou->unsetCursor();
    etats_[i] = EtatTrou::Juste;
}

void TexteATrous::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        VerificationFinale();
        return;
    }
    if (Fermee() || montrant_)
        return;
    Btn_Vérifier->hide();
    // Also turns away a second call of this method until the page is opened again below.
    fermee_ = true;
    Icones_Actives(false);
    ComptePage& compte = Compte();
    QStringList erreurs;
    for (int i = 0; i < SaisieTrou.size(); ++i) {
        // A blank hole is neither right nor wrong at a check; it stays waiting and adds nothing to
        // the tallies.
        if (SaisieTrou[i]->text().trimmed().isEmpty())
            continue;
        if (!TrouJuste(i)) {
            ++compte.ErreursPage;
            // The text is noted before RendTrou, which is free to change it.
            erreurs.append(SaisieTrou[i]->text());
            RendTrou(i);
            MontreEtape();
            JoueWav(Son(QStringLiteral("echec")), 0);
        } else if (etats_[i] == EtatTrou::Attente) {
            // Reached only for a waiting hole, so one found earlier is not counted again: 2 found,
            // then 1 more at the next check, gives T = 3 and not 5.
            ++compte.TrouvesPage;
            MarqueJuste(i);
            MontreEtape();
            JoueWav(Son(QStringLiteral("reussi")), 0);
        }
    }
    Condense();
    if (Page().estComptee())
        AjouteRapport(LigneListe(PrefixeErreurs, erreurs));
    if (compte.TrouvesPage < compte.ATrouverPage) {
        repaint();
        Icones_Actives(true);
        // Lowered before SaisieTrou_Change is called, which would otherwise see a closed page and
        // keep the button hidden even with all holes filled.
        fermee_ = false;
        SaisieTrou_Change(0);
        return;
    }
    // Without holes the loop played no sound, so the success sound comes from here.
    if (compte.ATrouverPage == 0)
        JoueWav(Son(QStringLiteral("reussi")), 1);
    FinDePage();
}

void TexteATrous::VerificationFinale()
{
    if (PageFermee() || montrant_)
        return;
    fermee_ = true;
    Btn_Vérifier->hide();
    Icones_Actives(false);
    ComptePage& compte = Compte();
    QStringList erreurs;
    QStringList oublis;
    CacheAvantAbandon();
    for (int i = 0; i < SaisieTrou.size(); ++i) {
        SaisieClic* trou = SaisieTrou[i];
        // Holes found at an earlier check are already in T.
        if (etats_[i] != EtatTrou::Attente)
            continue;
        if (trou->text().trimmed().isEmpty() || !TrouJuste(i)) {
            // A blank hole and a wrong one both add an error but go to separate lists, the blank
            // one by its answer and the wrong one by its text. Both are read before the answer is
            // written in.
            ++compte.ErreursPage;
            if (trou->text().trimmed().isEmpty())
                oublis.append(ReponseTrou(i));
            else
                erreurs.append(trou->text());
            trou->setText(ReponseTrou(i));
            ColoreTrou(i, FondFenetre(), CouleurPalette(12));
            trou->setReadOnly(true);
            trou->setFocusPolicy(Qt::NoFocus);
            // No longer waiting, so Condense fits the hole to the answer just written.
            etats_[i] = EtatTrou::Corrige;
            MontreEtape();
            JoueWav(Son(QStringLiteral("echec")), 0);
        } else {
            ++compte.TrouvesPage;
            MarqueJuste(i);
            MontreEtape();
            JoueWav(Son(QStringLiteral("reussi")), 0);
        }
    }
    Condense();
    if (Page().estComptee()) {
        DeroulementExercice& run = Deroulement();
        // T and E also hold what earlier checks counted. Starting from zero, 2 found and 1 error
        // at a check, then 1 blank hole at the give-up, add 2 and 2.
        run.NbJustes += compte.TrouvesPage;
        run.NbFaux += compte.ErreursPage;
        AjouteScoreTrous(run, compte.ATrouverPage, compte.ErreursPage);
        AjouteRapport(LigneListe(PrefixeErreurs, erreurs));
        AjouteRapport(LigneListe(PrefixeOublis, oublis));
        AjouteRapport(LigneAbandon());
        AjouteRapport(LigneDecompte(compte));
    }
    FermePage();
    MontreSuite();
}

void TexteATrous::MasqueEcran()
{
    // Keeps the check button from coming back while the page is masked. The holes and labels are
    // only hidden; EcranInitialiserType deletes them.
    fermee_ = true;
    Btn_Abandonner->setEnabled(false);
    Apercu->hide();
    LigneEtiquettes->hide();
    for (QWidget* w : SaisieTrou)
        w->hide();
    for (QWidget* w : EtiqMot)
        w->hide();
}
