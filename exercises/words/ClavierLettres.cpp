/*
 * Shows a row of letter slots with an on-screen keyboard and passes clicks and typed keys to the
 * model, modele_, which holds the slots and the cursor. PrépareClavier fills the model, finds a
 * font that fits and builds the widgets, still hidden; Commence shows them. Input then goes
 * through Presse or a click handler to the model, and the slots, arrows and buttons are redrawn
 * from its state. The first slot and first key live as long as the keyboard and serve as pattern
 * for the others, so Reinitialise has to come before another PrépareClavier. While occupe_ is set,
 * during paced filling or judging, clicks and keys change no slot.
 */
#include "exercises/words/ClavierLettres.h"

#include "core/MesureTexte.h"
#include "core/Couleurs.h"
#include "core/Nombres.h"
#include "core/SequenceRythmee.h"
#include "core/Twips.h"
#include "exercises/frame/PageExercice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Name of the property that holds a slot's index; eventFilter reads it to know which slot was
// clicked.
const char* const kIndex = "Index";
// The gap between two slots, in twips.
constexpr double kEcartCases = 20;

QPushButton* Bouton(QWidget* parent, const QString& nom, const QString& texte)
{
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(nom);
    bouton->setFocusPolicy(Qt::StrongFocus);
    // Stays hidden until the text is started, so nothing shows while the keyboard is being built.
    bouton->hide();
    return bouton;
}

// The arrows draw their caption in a font that has the arrow characters.
QPushButton* Fleche(QWidget* parent, const QString& nom, const QString& texte)
{
    QPushButton* bouton = Bouton(parent, nom, texte);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPointSize(14);
    police.setBold(true);
    bouton->setFont(police);
    return bouton;
}

} // namespace

ClavierLettres::ClavierLettres(QWidget* parent, MembreClavier membre, const PlaceClavier& place, HotesClavier hotes)
    : QObject(parent), parent_(parent), modele_(membre), place_(place), hotes_(std::move(hotes))
{
    auto* lettre = new QLabel(parent);
    lettre->setObjectName(QStringLiteral("Lettre"));
    lettre->setTextFormat(Qt::PlainText);
    lettre->setAlignment(Qt::AlignCenter);
    lettre->setAutoFillBackground(true);
    lettre->setProperty(kIndex, 0);
    // A QLabel has no click signal, so clicks on a slot are caught by eventFilter.
    lettre->installEventFilter(this);
    lettre->hide();
    lettres_.append(lettre);

    QPushButton* touche = Bouton(parent, QStringLiteral("Btn_clavier"), QString());
    connect(touche, &QPushButton::clicked, this, [this] { Btn_clavier_Click(0); });
    touches_.append(touche);

    Btn_FlècheGauche = Fleche(parent, QStringLiteral("Btn_FlècheGauche"), QStringLiteral("←"));
    Btn_FlècheDroite = Fleche(parent, QStringLiteral("Btn_FlècheDroite"), QStringLiteral("→"));
    connect(Btn_FlècheGauche, &QPushButton::clicked, this, [this] { Btn_FlècheGauche_Click(); });
    connect(Btn_FlècheDroite, &QPushButton::clicked, this, [this] { Btn_FlècheDroite_Click(); });
    // Made only when the trait asks for it, so the other methods test the pointer before using it.
    if (modele_.Traits().boutonEspace) {
        Btn_Espace = Bouton(parent, QStringLiteral("Btn_Espace"), QStringLiteral("Espace"));
        connect(Btn_Espace, &QPushButton::clicked, this, [this] { Btn_Espace_Click(); });
    }
    if (modele_.Traits().defaire) {
        Btn_Défaire = Bouton(parent, QStringLiteral("Btn_Défaire"), QStringLiteral("Défaire"));
        Btn_Défaire->setToolTip(QStringLiteral("Annule tout et affiche l'image de départ"));
        Btn_Défaire->setAccessibleName(QStringLiteral("Défaire"));
        Btn_Défaire->setEnabled(false);
        // Shown from the start, unlike the other buttons, but disabled until ApresTouche finds the
        // text begun.
        Btn_Défaire->show();
        connect(Btn_Défaire, &QPushButton::clicked, this, [this] { Btn_Défaire_Click(); });
    }
    police_ = parent->font();
}

// Sets only the first slot and key. The others copy their font when PrépareClavier makes them, so
// this has to come before.
void ClavierLettres::FixePolice(const QFont& police)
{
    police_ = police;
    lettres_[0]->setFont(police);
    touches_[0]->setFont(police);
}

double ClavierLettres::LargeurTexte(const QString& texte) const
{
    return LargeurDessinee(police_, texte) * TwipsParPixel;
}

int ClavierLettres::fn_RendsLargeurMaxi() const
{
    double maxi = 0;
    for (const QString& t : modele_.Touches())
        maxi = std::max(maxi, LargeurTexte(t));
    return Arrondi(maxi);
}

void ClavierLettres::Reinitialise()
{
    // The first slot stays, as lettres_[0] is used elsewhere without a test; the same goes for the
    // first key.
    while (lettres_.size() > 1)
        delete lettres_.takeLast();
    while (touches_.size() > 1)
        delete touches_.takeLast();
    modele_.Reinitialise();
    QLabel* lettre = lettres_[0];
    lettre->clear();
    lettre->hide();
    // The colours go back to the starting ones because PrépareClavier copies this palette to the
    // new slots.
    QPalette p = lettre->palette();
    p.setColor(QPalette::Window, CouleurPalette(int(FondCase::Normal)));
    p.setColor(QPalette::WindowText, CouleurPalette(int(EtatCase::ATrouver)));
    lettre->setPalette(p);
    touches_[0]->hide();
    touches_[0]->setEnabled(true);
    Btn_FlècheGauche->hide();
    Btn_FlècheDroite->hide();
    if (Btn_Espace) {
        Btn_Espace->hide();
        Btn_Espace->setEnabled(true);
    }
    if (Btn_Défaire)
        Btn_Défaire->setEnabled(false);
    occupe_ = false;
}

// Computes the whole layout without touching a widget, so PoliceClavier can try it with several
// fonts. Heights follow from top to bottom: slots, then keys, then arrows, and tient tells whether
// the arrows end above the limit.
DispositionClavier DisposeClavier(const ModeleLettres& modele, const QFont& police, const PlaceClavier& place)
{
    // Each distinct text is measured once in the font, as the screen draws it.
    const QFontMetricsF metriques(police);
    QHash<QString, double> mesures;
    const auto largeur = [&](const QString& texte) {
        auto i = mesures.constFind(texte);
        if (i == mesures.constEnd())
            i = mesures.insert(texte, LargeurDessinee(police, texte) * TwipsParPixel);
        return *i;
    };
    DispositionClavier d;
    // A slot is 1.2 times as high as a line of text: a line of 300 twips gives 360.
    d.hauteurCase = metriques.height() * TwipsParPixel * 1.2;
    double maxi = 0;
    for (const QString& t : modele.Touches())
        maxi = std::max(maxi, largeur(t));
    maxi = Arrondi(maxi);

    // The slots.
    const QList<CaseLettre>& cases = modele.Cases();
    const auto n = static_cast<int>(cases.size());
    QList<double> largeurs;
    largeurs.reserve(n);
    double rangee = 0;
    // Without largeurSelonTexte all slots share one width, that of the widest key or given text
    // plus 50. With a key of 200 and a given text of 260, each slot is 310 wide.
    if (!modele.Traits().largeurSelonTexte) {
        double plusLarge = maxi;
        for (const CaseLettre& c : cases)
            if (c.etat == EtatCase::Donnee)
                plusLarge = std::max(plusLarge, largeur(c.affiche));
        largeurs.fill(plusLarge + 50, n);
    } else {
        // A given slot takes the width of its own text; one to be found takes that of the widest
        // key, which keeps its width from hinting at the answer.
        for (const CaseLettre& c : cases)
            largeurs.append(c.etat == EtatCase::Donnee ? largeur(c.affiche) : maxi);
    }
    // The row is centred on the slots as they stand, not on the text they will hold: a row of
    // narrow letters in key-wide slots would otherwise lean to the right.
    for (double l : std::as_const(largeurs))
        rangee += l;
    // There is one gap fewer than slots; the max keeps an empty row at 0 instead of -20.
    rangee += kEcartCases * std::max(0, n - 1);
    // Leaves at least 100 twips on each side: in a width of 9000, a row of 8800 still fits and
    // starts at 100, while a longer one is broken into several rows.
    if (rangee <= place.largeurInterieure - 200) {
        double gauche = (place.largeurInterieure - rangee) / 2;
        for (int i = 0; i < n; ++i) {
            d.cases.append(QRectF(gauche, place.hautCases, largeurs[i], d.hauteurCase));
            gauche += largeurs[i] + kEcartCases;
        }
    } else {
        d.cases = DisposeRangees(largeurs, d.hauteurCase, place.hautCases, kEcartCases, d.hauteurCase + 60,
                                 place.largeurInterieure);
    }
    // Without slots, the height of one is still kept free above the keys.
    const double basCases = d.cases.isEmpty() ? place.hautCases + d.hauteurCase : d.cases.last().bottom();

    // The keys.
    const auto k = static_cast<int>(modele.Touches().size());
    const double largeurTouche = maxi + 100;
    const double hauteurTouche = d.hauteurCase * 1.1;
    const double hautTouches = basCases + 120;
    // (k - 1) / 2 + 1 is half the keys rounded up: 4 for 7 keys and 4 for 8. One or two keys take
    // this branch whatever their width.
    if (largeurTouche * ((k - 1) / 2 + 1) <= place.largeurInterieure - 200 || k <= 2) {
        const DispositionTouches t = DisposeTouches(k, largeurTouche, hauteurTouche, hautTouches, place.largeurInterieure);
        for (const QPointF& p : t.positions)
            d.touches.append(QRectF(p, QSizeF(largeurTouche, hauteurTouche)));
        d.hautFleches = t.hautFleches;
    } else {
        d.touches = DisposeRangees(QList<double>(k, largeurTouche), hauteurTouche, hautTouches, 10, hauteurTouche + 10,
                                   place.largeurInterieure);
        // This branch has at least three keys, so last() has an item to return.
        d.hautFleches = d.touches.last().bottom() + 10;
    }
    d.hauteurFleches = modele.Traits().hauteurFleches ? hauteurTouche : place.hauteurFleches;
    // With arrows at 6000 and 400 high, a limit of 6400 is still accepted.
    d.tient = d.hautFleches + d.hauteurFleches <= place.limiteBasse;
    return d;
}

// The test given to PoliceQuiTient is the full layout, so a font is accepted only if slots, keys
// and arrows all end above the limit. An empty result makes PrépareClavier refuse the text.
std::optional<QFont> PoliceClavier(const ModeleLettres& modele, const QFont& police, const PlaceClavier& place)
{
    return PoliceQuiTient(police, [&](const QFont& f) { return DisposeClavier(modele, f, place).tient; });
}

bool ClavierLettres::PrépareClavier(const QString& texte, const QString& clavier)
{
    // The model is filled first, since the choice of font measures its slots and keys. On a
    // refusal the model therefore holds the text although no widget was made.
    modele_.PrépareLettres(texte);
    modele_.AjouteTouchesSupplementaires(clavier);
    const std::optional<QFont> police = PoliceClavier(modele_, police_, place_);
    if (!police)
        return false;
    // Done before the copies below, which take their font from the first slot and key.
    if (*police != police_)
        FixePolice(*police);
    // Computed again with the font finally kept; the earlier layouts only served to test the fit.
    const DispositionClavier d = DisposeClavier(modele_, police_, place_);
    hauteurCase_ = d.hauteurCase;

    // Slots and keys after the first are copies of the first.
    QLabel* modeleCase = lettres_[0];
    // DerniereLettre is an index, so the bound is included: with 4, slots 1 to 4 join slot 0.
    for (int i = 1; i <= modele_.DerniereLettre(); ++i) {
        auto* lettre = new QLabel(parent_);
        lettre->setObjectName(modeleCase->objectName());
        lettre->setTextFormat(Qt::PlainText);
        lettre->setAlignment(Qt::AlignCenter);
        lettre->setAutoFillBackground(true);
        lettre->setFont(modeleCase->font());
        lettre->setPalette(modeleCase->palette());
        lettre->setProperty(kIndex, i);
        lettre->installEventFilter(this);
        lettre->hide();
        lettres_.append(lettre);
    }
    const QStringList textes = modele_.Touches();
    QPushButton* modeleTouche = touches_[0];
    for (int k = 1; k < textes.size(); ++k) {
        auto* touche = new QPushButton(parent_);
        touche->setObjectName(modeleTouche->objectName());
        touche->setFont(modeleTouche->font());
        touche->setPalette(modeleTouche->palette());
        touche->setFocusPolicy(Qt::StrongFocus);
        touche->hide();
        // k is captured by value, so each key keeps its own index after the loop.
        connect(touche, &QPushButton::clicked, this, [this, k] { Btn_clavier_Click(k); });
        touches_.append(touche);
    }
    // Starts at 0 to give the first key its caption too. With no key text, nothing is placed and
    // Commence hides that first key.
    for (int k = 0; k < textes.size() && k < d.touches.size(); ++k) {
        touches_[k]->setText(textes[k]);
        touches_[k]->setAccessibleName(textes[k]);
        const QRectF& r = d.touches[k];
        PlaceTwips(touches_[k], r.x(), r.y(), r.width(), r.height());
    }
    // The arrows take their height on the page from the layout, as they stand below however many
    // rows of keys there are, but their left edge and width from place_.
    PlaceTwips(Btn_FlècheGauche, place_.gaucheFlecheGauche, d.hautFleches, place_.largeurFleche, d.hauteurFleches);
    PlaceTwips(Btn_FlècheDroite, place_.gaucheFlecheDroite, d.hautFleches, place_.largeurFleche, d.hauteurFleches);
    if (Btn_Espace) {
        PlaceTwips(Btn_Espace, place_.gaucheEspace, d.hautFleches, place_.largeurEspace, d.hauteurFleches);
        Btn_Espace->setEnabled(modele_.EspaceAttendu());
    }
    for (int i = 0; i < NombreLettres() && i < d.cases.size(); ++i) {
        const QRectF& r = d.cases[i];
        PlaceTwips(lettres_[i], r.x(), r.y(), r.width(), r.height());
    }
    Rafraichit();
    return true;
}

void ClavierLettres::RafraichitCase(int i)
{
    // The model's fond and etat values are used directly as palette numbers, so changing the
    // values of these enums changes the colours on screen.
    const CaseLettre& c = modele_.Cases()[i];
    QLabel* lettre = lettres_[i];
    lettre->setText(c.affiche);
    QPalette p = lettre->palette();
    p.setColor(QPalette::Window, CouleurPalette(int(c.fond)));
    p.setColor(QPalette::WindowText, CouleurPalette(int(c.etat)));
    lettre->setPalette(p);
}

void ClavierLettres::Rafraichit()
{
    for (int i = 0; i < NombreLettres() && i < modele_.Cases().size(); ++i)
        RafraichitCase(i);
}

void ClavierLettres::MontreSolution()
{
    modele_.MontreSolution();
    Rafraichit();
    // The first label exists even for a text without slots, so it is shown only when the model has
    // some.
    for (QLabel* lettre : std::as_const(lettres_))
        lettre->setVisible(!modele_.Cases().isEmpty());
}

void ClavierLettres::Commence()
{
    modele_.Commence();
    Rafraichit();
    // The first slot and key exist even when the model has none; these tests keep an empty label
    // or button off the screen.
    const bool cases = !modele_.Cases().isEmpty();
    for (QLabel* lettre : std::as_const(lettres_))
        lettre->setVisible(cases);
    const bool touches = !modele_.Touches().isEmpty();
    for (QPushButton* touche : std::as_const(touches_))
        touche->setVisible(touches);
    // In automatic mode a key fills its slots wherever they are, so there is no cursor to move.
    // The option counts only if the traits allow that mode.
    const bool fleches = !(modele_.options.modeAuto && modele_.Traits().modeAutoPossible);
    Btn_FlècheGauche->setVisible(fleches);
    Btn_FlècheDroite->setVisible(fleches);
    if (Btn_Espace)
        Btn_Espace->show();
    TesteFlèches();
    // A text with no slot to find can only be checked.
    if (modele_.ATrouver() == 0 && hotes_.montreVerifier)
        hotes_.montreVerifier(true);
}

void ClavierLettres::ActiveSaisie(bool actif)
{
    // A check comes between: the next digit starts a new number.
    modele_.OublieNombre();
    // Switching input back on does not enable all the keys: each one also needs the model's
    // consent, so a key the model has ruled out stays off.
    for (int k = 0; k < touches_.size(); ++k)
        touches_[k]->setEnabled(actif && modele_.ToucheActive(k));
    if (Btn_Espace)
        Btn_Espace->setEnabled(actif && modele_.EspaceAttendu());
    if (actif) {
        TesteFlèches();
    } else {
        Btn_FlècheGauche->setEnabled(false);
        Btn_FlècheDroite->setEnabled(false);
    }
}

void ClavierLettres::TesteFlèches()
{
    Btn_FlècheGauche->setEnabled(modele_.FlecheGauche());
    Btn_FlècheDroite->setEnabled(modele_.FlecheDroite());
    // With this trait the keys allowed depend on the current slot, so they are tested again
    // whenever the cursor may have moved.
    if (modele_.Traits().testeType)
        for (int k = 0; k < touches_.size(); ++k)
            touches_[k]->setEnabled(modele_.ToucheActive(k));
}

void ClavierLettres::FixeLettreCourante(int n)
{
    modele_.FixeLettreCourante(n);
}

// Starts from n and lets the model look for the slot in the given direction, then redraws all
// slots, since both the slot left and the slot reached may change colour.
void ClavierLettres::PointeLettre(int n, bool versDroite)
{
    modele_.PointeLettre(n, versDroite);
    Rafraichit();
    TesteFlèches();
}

void ClavierLettres::ApresTouche()
{
    Rafraichit();
    TesteFlèches();
    const bool rempli = modele_.Fn_IsTerminé();
    // With VisibleSiRempli the button follows the slots both ways and goes away when one is
    // emptied. Otherwise a key press can only bring it up, not hide it.
    if (hotes_.montreVerifier) {
        if (modele_.Traits().verifier == VerifierApresTouche::VisibleSiRempli)
            hotes_.montreVerifier(rempli);
        else if (rempli)
            hotes_.montreVerifier(true);
    }
    if (Btn_Défaire)
        Btn_Défaire->setEnabled(modele_.fn_IsCommencé());
}

void ClavierLettres::Btn_clavier_Click(int k)
{
    // A click ends the number being typed. TapeChiffre calls Presse directly instead, so that the
    // next digit can still lengthen it.
    modele_.OublieNombre();
    Presse(k);
}

bool ClavierLettres::TapeChiffre(QChar chiffre)
{
    // With keys "1" and "12", a typed 1 can press "1", and a 2 right after it can replace that
    // with "12" in the same slot. A false return leaves the digit to the rest of the window.
    const ModeleLettres::FrappeChiffre f = modele_.ChiffreTape(chiffre);
    if (!f.utilise)
        return false;
    // The digit belongs to a number but no key is to be pressed, or the keyboard is busy; it still
    // counts as handled.
    if (f.touche < 0 || occupe_)
        return true;
    // The longer number goes into the slot that the shorter one filled.
    if (f.dans >= 0 && f.dans != modele_.LettreCourante())
        PointeLettre(f.dans - 1, true);
    // Noted before Presse, which may move the cursor to another slot.
    const int ecrite = modele_.LettreCourante();
    Presse(f.touche);
    // The number is remembered only if the slot really shows the key's text. A press refused by a
    // disabled key leaves nothing for the next digit to replace.
    if (ecrite >= 0 && ecrite < modele_.Cases().size() && !modele_.Cases()[ecrite].vide
        && modele_.Cases()[ecrite].affiche == modele_.Touches().value(f.touche))
        modele_.NoteNombre(ecrite);
    return true;
}

void ClavierLettres::Presse(int k)
{
    // Typed letters and digits arrive here too, so a key that is disabled on screen cannot be
    // pressed from the real keyboard either.
    if (occupe_ || k < 0 || k >= touches_.size() || !touches_[k]->isEnabled())
        return;
    if (modele_.options.modeAuto && modele_.Traits().modeAutoPossible) {
        RemplitAuto(modele_.Touches().value(k));
        return;
    }
    // When the model refuses the key, nothing has changed and nothing is redrawn.
    if (modele_.Tape(k))
        ApresTouche();
}

void ClavierLettres::Btn_Espace_Click()
{
    modele_.OublieNombre();
    // The pointer is tested because the button exists only with its trait.
    if (occupe_ || !Btn_Espace || !Btn_Espace->isEnabled())
        return;
    if (modele_.options.modeAuto && modele_.Traits().modeAutoPossible) {
        RemplitAuto(QStringLiteral(" "));
        return;
    }
    if (modele_.TapeEspace())
        ApresTouche();
}

void ClavierLettres::RemplitAuto(const QString& texte)
{
    // The sounds are waited for while the window's events run: no key may act meanwhile. A key
    // that fills many slots is a paced sequence, and so is the check that may follow.
    const SequenceRythmee sequence(parent_, hotes_.echap);
    occupe_ = true;
    // Lowers the flag if a hook leaves by an exception, or the keyboard would stay blocked.
    auto fin = qScopeGuard([this] { occupe_ = false; });
    // The list is taken once before filling, so writing into a slot does not disturb the loop.
    const QList<int> cases = modele_.CasesAuto(texte);
    // No slot takes this text: one mistake is noted and the failure sound played. The loop below
    // then has nothing to do.
    if (cases.isEmpty()) {
        if (hotes_.noteAuto)
            hotes_.noteAuto(false);
        if (hotes_.joueSonAttente)
            hotes_.joueSonAttente(QStringLiteral("echec"));
    }
    for (int i : cases) {
        // Each slot is filled and redrawn before its sound, so the letters appear one after the
        // other: a text found in 3 slots gives 3 notes and 3 sounds.
        modele_.RemplitTrouvee(i);
        RafraichitCase(i);
        if (hotes_.noteAuto)
            hotes_.noteAuto(true);
        if (hotes_.joueSonAttente)
            hotes_.joueSonAttente(QStringLiteral("reussi"));
    }
    // The flag is lowered by hand before the check, which then starts with a free keyboard;
    // without dismiss the guard would lower it again after the check returns.
    fin.dismiss();
    occupe_ = false;
    if (modele_.Fn_IsTerminé() && hotes_.verifier)
        hotes_.verifier();
}

void ClavierLettres::Btn_FlècheGauche_Click()
{
    modele_.OublieNombre();
    // Without a valid cursor there is no slot to start from, so the arrow does nothing.
    if (occupe_ || !modele_.CurseurValide())
        return;
    PointeLettre(LettreCourante(), false);
}

void ClavierLettres::Btn_FlècheDroite_Click()
{
    modele_.OublieNombre();
    if (occupe_ || !modele_.CurseurValide())
        return;
    PointeLettre(LettreCourante(), true);
}

void ClavierLettres::Lettre_Click(int i)
{
    modele_.OublieNombre();
    // The model decides whether the slot may be chosen; on a refusal the screen stays as it is.
    if (occupe_ || !modele_.CliqueLettre(i))
        return;
    Rafraichit();
    TesteFlèches();
}

void ClavierLettres::Btn_Défaire_Click()
{
    if (occupe_ || !Btn_Défaire)
        return;
    modele_.Defaire();
    Rafraichit();
    TesteFlèches();
    if (hotes_.apresDefaire)
        hotes_.apresDefaire();
    // Asked after the undo: the button goes off once nothing typed is left.
    Btn_Défaire->setEnabled(modele_.fn_IsCommencé());
    // Unlike a key press, an undo can hide the check button whatever the trait says.
    if (hotes_.montreVerifier)
        hotes_.montreVerifier(modele_.Fn_IsTerminé());
}

JugementCases ClavierLettres::Juge(bool passer, bool tolerance)
{
    const SequenceRythmee sequence(parent_, hotes_.echap);
    occupe_ = true;
    const auto fin = qScopeGuard([this] { occupe_ = false; });
    // The model judges and calls back with a slot's index and result; the slot is redrawn before
    // its sound, so colour and sound go together. The guard frees the keyboard only once the whole
    // judgement is done.
    return modele_.Juge(passer, tolerance, [this](int i, bool juste) {
        RafraichitCase(i);
        if (hotes_.joueSonAttente)
            hotes_.joueSonAttente(juste ? QStringLiteral("reussi") : QStringLiteral("echec"));
    });
}

void ClavierLettres::MontreTexte(const QString& texte)
{
    // The slots are emptied on screen only; the model keeps its letters, and a later Rafraichit
    // would write them back.
    for (QLabel* lettre : std::as_const(lettres_)) {
        lettre->clear();
        lettre->hide();
    }
    QLabel* lettre = lettres_[0];
    // The first label carries the whole text, 100 twips wider than it and centred: in a width of
    // 9000, a text of 1900 gives a label of 2000 starting at 3500. The height is the one set by
    // PrépareClavier, which has to have run.
    const double largeur = LargeurTexte(texte) + 100;
    PlaceTwips(lettre, (place_.largeurInterieure - largeur) / 2, place_.hautCases, largeur, hauteurCase_);
    lettre->setText(texte);
    lettre->show();
}

// Hides the slots, keys, arrows and space button without deleting them or touching the model;
// Btn_Défaire is left as it is.
void ClavierLettres::Masque()
{
    for (QLabel* lettre : std::as_const(lettres_))
        lettre->hide();
    for (QPushButton* touche : std::as_const(touches_))
        touche->hide();
    Btn_FlècheGauche->hide();
    Btn_FlècheDroite->hide();
    if (Btn_Espace)
        Btn_Espace->hide();
}

// Returns true when the key has been dealt with, false to leave it to the caller. Escape is
// handled before the input test, so it works even while typing is not allowed.
bool ClavierLettres::Touche(QKeyEvent* evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Escape:
        if (hotes_.echap)
            hotes_.echap();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is left to the caller and does not end the number being typed.
        return false;
    default:
        break;
    }
    // A missing hook counts as a refusal here, whereas the other hooks are simply skipped when
    // absent.
    if (!hotes_.saisiePermise || !hotes_.saisiePermise())
        return false;
    const QString texte = evenement->text();
    // Digits typed in a row make a number, which presses the key that shows it.
    if (texte.size() == 1 && texte[0] >= QLatin1Char('0') && texte[0] <= QLatin1Char('9'))
        return TapeChiffre(texte[0]);
    // A key alone (Shift, for a digit of some layouts) leaves the number going on.
    if (!texte.isEmpty() || evenement->key() == Qt::Key_Delete)
        modele_.OublieNombre();
    // Delete acts as the right arrow and Backspace, further down, as the left one; both only move
    // the cursor through the arrow handlers.
    if (evenement->key() == Qt::Key_Delete) {
        Btn_FlècheDroite_Click();
        return true;
    }
    // A character that no key carries gives a negative index and falls through to the Backspace
    // test.
    const int k = modele_.ToucheDuTexte(texte);
    if (k >= 0) {
        Btn_clavier_Click(k);
        return true;
    }
    if (evenement->key() == Qt::Key_Backspace) {
        Btn_FlècheGauche_Click();
        return true;
    }
    return false;
}

bool ClavierLettres::eventFilter(QObject* objet, QEvent* evenement)
{
    // Acts when the button is released, and only for labels still in lettres_; other events follow
    // their normal way.
    if (evenement->type() == QEvent::MouseButtonRelease) {
        auto* lettre = qobject_cast<QLabel*>(objet);
        if (lettre && lettres_.contains(lettre)) {
            Lettre_Click(lettre->property(kIndex).toInt());
            return true;
        }
    }
    return QObject::eventFilter(objet, evenement);
}
