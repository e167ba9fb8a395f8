/*
 * Cuts a marked text into slots, given or to find, and collects the sorted keys needed to fill
 * them; then moves a cursor, takes typed keys and judges the result. The traits row chosen at
 * construction decides how the four exercises differ. Reinitialise comes before a new page, since
 * PrépareLettres empties the slots but not the keys, and the options must be set before it because
 * they shape the keys. Commence then blanks the slots and places the cursor, Tape fills and
 * advances, and Juge closes right slots. Slot and key indexes are the common language of these
 * methods.
 */
#include "exercises/words/ModeleLettres.h"

#include "core/ListeTriee.h"

#include <algorithm>
#include <array>

namespace {

using V = VerifierApresTouche;

// One row per member: what differs between the four windows.
const std::array<TraitsMembre, 4> kMembres = {{
    {.membre = MembreClavier::CopieMots, .debutDonne = u'<', .finDonne = u'>', .premiereAlternative = false,
     .majuscules = true, .refuseInterrogation = false, .boutonEspace = true, .hauteurFleches = true,
     .testeType = false, .clicSurATrouverSeul = false, .soulignesParCaractere = true,
     .largeurSelonTexte = false, .regleMinuscules = true, .modeAutoPossible = false, .defaire = false,
     .verifier = V::MontreSiRempli},
    {.membre = MembreClavier::DicteeMots, .debutDonne = u'<', .finDonne = u'>', .premiereAlternative = false,
     .majuscules = true, .refuseInterrogation = false, .boutonEspace = true, .hauteurFleches = true,
     .testeType = false, .clicSurATrouverSeul = false, .soulignesParCaractere = true,
     .largeurSelonTexte = true, .regleMinuscules = true, .modeAutoPossible = true, .defaire = false,
     .verifier = V::MontreSiRempli},
    {.membre = MembreClavier::CalculReflechi, .debutDonne = u'{', .finDonne = u'}', .premiereAlternative = true,
     .majuscules = false, .refuseInterrogation = true, .boutonEspace = false, .hauteurFleches = true,
     .testeType = true, .clicSurATrouverSeul = true, .soulignesParCaractere = false,
     .largeurSelonTexte = false, .regleMinuscules = false, .modeAutoPossible = false, .defaire = false,
     .verifier = V::VisibleSiRempli},
    {.membre = MembreClavier::Expression, .debutDonne = u'{', .finDonne = u'}', .premiereAlternative = true,
     .majuscules = false, .refuseInterrogation = false, .boutonEspace = false, .hauteurFleches = false,
     .testeType = true, .clicSurATrouverSeul = true, .soulignesParCaractere = false,
     .largeurSelonTexte = false, .regleMinuscules = false, .modeAutoPossible = false, .defaire = true,
     .verifier = V::VisibleSiRempli},
}};

const QString kOperateurs = QStringLiteral("+-=><");

} // namespace

// The reference points into a table that lasts as long as the program, which lets the model keep
// its address. An unlisted member gets the first row.
const TraitsMembre& TraitsDuMembre(MembreClavier membre)
{
    for (const TraitsMembre& t : kMembres)
        if (t.membre == membre)
            return t;
    return kMembres[0];
}

ModeleLettres::ModeleLettres(MembreClavier membre)
    : traits_(&TraitsDuMembre(membre))
{
}

void ModeleLettres::Reinitialise()
{
    cases_.clear();
    touches_.clear();
    courante_ = -1;
    aTrouver_ = 0;
    OublieNombre();
}

// With braces as the given marks, "3+{4}=[12]" makes five slots: 3, +, = and 12 to find, 4 given,
// so aTrouver_ ends at 4. Brackets group several characters into one slot.
void ModeleLettres::PrépareLettres(const QString& marque)
{
    cases_.clear();
    aTrouver_ = 0;
    QString texte = marque;
    if (traits_->premiereAlternative) {
        if (!texte.endsWith(QLatin1Char('|')))
            texte += QLatin1Char('|');
        // Keeps what stands before the first bar: "7|07" is reduced to "7".
        texte = texte.left(texte.indexOf(QLatin1Char('|')));
    }
    bool donne = false;
    bool unite = false;
    QString tampon;
    const auto ajoute = [&](const QString& contenu) {
        CaseLettre c;
        if (donne) {
            c.affiche = contenu;
            c.etat = EtatCase::Donnee;
        } else {
            c.attendu = contenu;
            c.etat = EtatCase::ATrouver;
            // The key may be put in capitals while attendu keeps its own case; Tape and the
            // tolerance of Juge deal with the difference.
            AjouteListeLettres(traits_->majuscules && options.majuscules ? contenu.toUpper() : contenu);
            ++aTrouver_;
        }
        cases_.append(c);
    };
    for (const QChar ch : texte) {
        if (ch == traits_->debutDonne) {
            donne = true;
        } else if (ch == traits_->finDonne) {
            donne = false;
        } else if (ch == QLatin1Char('[')) {
            // Characters outside a group also pile up in tampon, so it is emptied here; otherwise
            // "ab[cd]" would make a last slot "abcd".
            tampon.clear();
            unite = true;
        } else if (ch == QLatin1Char(']')) {
            ajoute(tampon);
            unite = false;
        } else {
            tampon += ch;
            if (!unite)
                ajoute(QString(ch));
        }
    }
    // A "[" never closed makes one slot of what follows it, as if the text closed it.
    if (unite && !tampon.isEmpty())
        ajoute(tampon);
}

// Doubled spaces between keys give empty pieces, which AjouteListeLettres drops.
void ModeleLettres::AjouteTouchesSupplementaires(const QString& clavier)
{
    const QStringList pieces = (clavier.trimmed() + QLatin1Char(' ')).split(QLatin1Char(' '));
    // The last piece follows the space appended: it is always empty.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        AjouteListeLettres(traits_->majuscules && options.majuscules ? pieces[i].toUpper() : pieces[i]);
}

void ModeleLettres::AjouteListeLettres(const QString& touche)
{
    // The space gets no key of its own: Tape writes it when given a negative index.
    if (touche.isEmpty() || touche == QLatin1String(" "))
        return;
    if (traits_->refuseInterrogation && touche == QLatin1String("?"))
        return;
    // The key goes after every key that sorts before it or equally, as the sorted list adds;
    // an equal key already there is found among those that sort equally.
    const auto avant = [](const QString& a, const QString& b) { return ListeTriee::Compare(a, b) < 0; };
    const auto debut = std::lower_bound(touches_.begin(), touches_.end(), touche, avant);
    const auto fin = std::upper_bound(debut, touches_.end(), touche, avant);
    if (std::find(debut, fin, touche) != fin)
        return;
    // Inserting shifts the keys that follow, so a key index held from before an addition may no
    // longer name the same key.
    touches_.insert(fin - touches_.begin(), touche);
}

QStringList ModeleLettres::Touches() const
{
    return touches_;
}

bool ModeleLettres::EspaceAttendu() const
{
    for (qsizetype i = 1; i < cases_.size(); ++i)
        if (cases_[i].etat != EtatCase::Donnee && cases_[i].attendu == QLatin1String(" "))
            return true;
    return false;
}

// Changes the index alone, with no bounds test and no repainting; PointeLettre and CliqueLettre
// also move the cursor's back colour.
void ModeleLettres::FixeLettreCourante(int n)
{
    courante_ = n;
}

// An expected "12" shows "__" or "_" according to the member; the minimum of one keeps a slot with
// nothing expected visible.
QString ModeleLettres::Soulignes(const CaseLettre& c) const
{
    return traits_->soulignesParCaractere ? QString(std::max<qsizetype>(1, c.attendu.size()), QLatin1Char('_'))
                                          : QStringLiteral("_");
}

void ModeleLettres::Commence()
{
    OublieNombre();
    for (CaseLettre& c : cases_) {
        if (c.etat == EtatCase::Donnee)
            continue;
        c.fond = FondCase::Normal;
        c.affiche = Soulignes(c);
        c.vide = true;
    }
    // Dropping the old index first means PointeLettre has no former cursor to repaint, and the
    // search from -1 begins at slot 0. In auto mode PointeLettre returns at once, so no slot
    // becomes current.
    courante_ = -1;
    PointeLettre(-1, true);
}

// Leaves etat and vide alone, so the slots still count as to find when Commence replaces the shown
// words with underscores.
void ModeleLettres::MontreSolution()
{
    for (CaseLettre& c : cases_) {
        if (c.etat == EtatCase::Donnee)
            continue;
        c.affiche = c.attendu;
        c.fond = FondCase::Solution;
    }
}

// The search starts beside n, passes over given, found and revealed slots, and does not wrap
// round. When it finds nothing the cursor stays where it was. Slots already typed are still to
// find, so it stops on them too.
void ModeleLettres::PointeLettre(int n, bool versDroite)
{
    if (options.modeAuto && traits_->modeAutoPossible)
        return;
    const int pas = versDroite ? 1 : -1;
    for (int i = n + pas; i >= 0 && i < cases_.size(); i += pas) {
        if (cases_[i].etat != EtatCase::ATrouver)
            continue;
        // The old back is cleared before the new one is set, because both may be the same slot, as
        // when the search restarts from -1 with the cursor on the first one.
        if (CurseurValide())
            cases_[courante_].fond = FondCase::Normal;
        cases_[i].fond = FondCase::Curseur;
        courante_ = i;
        return;
    }
}

bool ModeleLettres::FlecheGauche() const
{
    if (!CurseurValide())
        return false;
    for (int i = 0; i < courante_; ++i)
        if (cases_[i].etat == EtatCase::ATrouver)
            return true;
    return false;
}

// Without a cursor the whole row is searched, whereas FlecheGauche then answers false.
bool ModeleLettres::FlecheDroite() const
{
    const int debut = CurseurValide() ? courante_ + 1 : 0;
    for (int i = debut; i < cases_.size(); ++i)
        if (cases_[i].etat == EtatCase::ATrouver)
            return true;
    return false;
}

// Where the slot expects one of the five operators, the operator keys are active and the others
// are not; elsewhere it is the reverse. Expecting "=" leaves "+" active and "7" inactive. An index
// outside the keys, such as the space's, counts as active.
bool ModeleLettres::ToucheActive(int k) const
{
    if (!traits_->testeType || !options.interprete || k < 0 || k >= touches_.size())
        return true;
    const bool operateur = kOperateurs.contains(touches_[k]);
    const bool positionOperateur = CurseurValide() && !cases_[courante_].attendu.isEmpty()
        && QStringList({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("="), QStringLiteral(">"),
                        QStringLiteral("<")})
               .contains(cases_[courante_].attendu);
    return positionOperateur ? operateur : !operateur;
}

bool ModeleLettres::CliqueLettre(int i)
{
    if (!CurseurValide() || i < 0 || i >= cases_.size())
        return false;
    if (traits_->clicSurATrouverSeul) {
        // A click on a given or closed slot falls back to the current one, so the call still
        // succeeds and the cursor keeps its place.
        if (cases_[i].etat != EtatCase::ATrouver)
            i = courante_;
    } else if (cases_[i].fond != FondCase::Normal) {
        return false;
    }
    // The whole row is scanned instead of clearing courante_ alone, since FixeLettreCourante can
    // move the index away from the slot painted as cursor.
    for (CaseLettre& c : cases_)
        if (c.fond == FondCase::Curseur)
            c.fond = FondCase::Normal;
    cases_[i].fond = FondCase::Curseur;
    courante_ = i;
    return true;
}

bool ModeleLettres::Tape(int k)
{
    if (!CurseurValide() || k >= touches_.size())
        return false;
    CaseLettre& c = cases_[courante_];
    QString texte = k < 0 ? QStringLiteral(" ") : touches_[k];
    // An expected lower-case letter takes the key in lower case; a capital, digit or sign as is.
    if (k >= 0 && traits_->regleMinuscules && options.minuscules && c.attendu != c.attendu.toUpper())
        texte = texte.toLower();
    c.affiche = texte;
    c.vide = false;
    // On the last slot to find there is nowhere to advance, so the cursor remains and the next key
    // replaces this one.
    PointeLettre(courante_, true);
    return true;
}

// Slots already found are left out, so the same letter tried again after RemplitTrouvee returns an
// empty list.
QList<int> ModeleLettres::CasesAuto(const QString& texte) const
{
    QList<int> trouvees;
    for (int i = 0; i < cases_.size(); ++i)
        if (cases_[i].etat == EtatCase::ATrouver && cases_[i].attendu.compare(texte, Qt::CaseInsensitive) == 0)
            trouvees.append(i);
    return trouvees;
}

// Writing attendu over what was typed restores its case when a tolerant check accepted "a" for
// "A". The new state takes the slot out of the cursor's path and of later checks.
void ModeleLettres::RemplitTrouvee(int i)
{
    cases_[i].affiche = cases_[i].attendu;
    cases_[i].etat = EtatCase::Trouvee;
    cases_[i].vide = false;
}

int ModeleLettres::ToucheDuTexte(const QString& texte) const
{
    if (texte.isEmpty())
        return -1;
    return static_cast<int>(touches_.indexOf(texte));
}

bool ModeleLettres::CommenceTouche(const QString& debut) const
{
    return std::any_of(touches_.begin(), touches_.end(), [&debut](const QString& t) { return t.startsWith(debut); });
}

// Builds numbers of several digits out of single strokes. With keys 1, 12 and 3, typing 1 selects
// key 1, then 2 extends it to key 12, then 3 starts afresh because no key begins with 123. With 10
// as the sole key, typing 1 is used but gives no key yet (touche below 0), and the number waits
// for its next digit.
ModeleLettres::FrappeChiffre ModeleLettres::ChiffreTape(QChar chiffre)
{
    // Copied before nombre_ changes, because the replacement test compares it with what the slot
    // shows.
    const QString precedent = nombre_;
    const QString suite = nombre_ + chiffre;
    const bool prolonge = !precedent.isEmpty() && CommenceTouche(suite);
    if (prolonge) {
        nombre_ = suite;
    } else {
        OublieNombre();
        if (!CommenceTouche(QString(chiffre)))
            return {};
        nombre_ = QString(chiffre);
    }
    FrappeChiffre f;
    f.utilise = true;
    f.touche = ToucheDuTexte(nombre_);
    if (f.touche < 0)
        return f;
    // A longer number overwrites the shorter one only if nothing happened in between: same cursor,
    // slot still to find, and still showing the earlier digits. Otherwise it goes to the current
    // slot.
    const bool remplace = prolonge && caseNombre_ >= 0 && caseNombre_ < cases_.size() && courante_ == curseurNombre_
                          && cases_[caseNombre_].etat == EtatCase::ATrouver && cases_[caseNombre_].affiche == precedent;
    f.dans = remplace ? caseNombre_ : courante_;
    return f;
}

// To be called once the key is typed: it records the cursor after Tape has advanced it, and
// ChiffreTape expects to find it there at the next digit.
void ModeleLettres::NoteNombre(int i)
{
    caseNombre_ = i;
    curseurNombre_ = courante_;
}

void ModeleLettres::OublieNombre()
{
    nombre_.clear();
    caseNombre_ = -1;
    curseurNombre_ = -1;
}

// Found and revealed slots keep their content. Unlike Commence, courante_ is left as is, so that
// PointeLettre can clear the old cursor's back.
void ModeleLettres::Defaire()
{
    OublieNombre();
    for (CaseLettre& c : cases_)
        if (c.etat == EtatCase::ATrouver) {
            c.affiche = Soulignes(c);
            c.vide = true;
        }
    PointeLettre(-1, true);
}

// Tells whether the slots are filled, not whether they are right; with no slot at all it is true.
bool ModeleLettres::Fn_IsTerminé() const
{
    for (const CaseLettre& c : cases_)
        if (c.vide)
            return false;
    return true;
}

bool ModeleLettres::fn_IsCommencé() const
{
    for (const CaseLettre& c : cases_)
        if (c.etat == EtatCase::ATrouver && !c.vide)
            return true;
    return false;
}

int ModeleLettres::fn_CompteVide() const
{
    int n = 0;
    for (const CaseLettre& c : cases_)
        n += c.vide ? 1 : 0;
    return n;
}

// One shared character is enough for false: "ab" against "cb" fails on b. An empty a gives true.
bool ModeleLettres::fn_NeContientPas(const QString& a, const QString& b)
{
    for (const QChar ch : a)
        if (b.contains(ch))
            return false;
    return true;
}

// Expecting c, a, t and reading c, o, t gives 2 found, 1 error and "cot" as the typed text. A
// wrong slot is revealed and closed when passer is set, otherwise blanked for another try, so the
// next check judges just those left. An empty slot counts as an error.
JugementCases ModeleLettres::Juge(bool passer, bool tolerance, const std::function<void(int, bool)>& apres)
{
    JugementCases j;
    // Gathered before the judging loop, which overwrites what was typed. Blank slots contribute
    // their underscores.
    for (const CaseLettre& c : cases_)
        j.tape += c.affiche;
    for (int i = 0; i < cases_.size(); ++i) {
        CaseLettre& c = cases_[i];
        if (c.etat != EtatCase::ATrouver)
            continue;
        const bool juste = !c.vide
            && c.affiche.compare(c.attendu, tolerance ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
        if (juste) {
            RemplitTrouvee(i);
            ++j.trouves;
        } else {
            ++j.erreurs;
            if (passer) {
                c.affiche = c.attendu;
                c.etat = EtatCase::Revelee;
                c.vide = false;
            } else {
                c.affiche = Soulignes(c);
                c.vide = true;
            }
        }
        // Runs after the slot has changed, so the callback sees its new content and state.
        if (apres)
            apres(i, juste);
    }
    return j;
}

// Fills each row greedily, then centres it. Three widths of 1000 with a gap of 100 in 2500 have
// 2300 to use: two fit (2100) and start at 200 and 1300, the third goes alone to 750 on the next
// row.
QList<QRectF> DisposeRangees(const QList<double>& largeurs, double hauteur, double haut, double ecart, double pas,
                             double largeurInterieure)
{
    QList<QRectF> places;
    const qsizetype n = largeurs.size();
    double y = haut;
    for (qsizetype debut = 0; debut < n;) {
        // The first width is taken untested, so one too wide for the window gets its own row and
        // the loop still moves on.
        double largeur = largeurs[debut];
        qsizetype fin = debut + 1;
        while (fin < n && largeur + ecart + largeurs[fin] <= largeurInterieure - 200)
            largeur += ecart + largeurs[fin++];
        double x = (largeurInterieure - largeur) / 2;
        for (qsizetype k = debut; k < fin; ++k) {
            places.append(QRectF(x, y, largeurs[k], hauteur));
            x += largeurs[k] + ecart;
        }
        y += pas;
        debut = fin;
    }
    return places;
}

DispositionTouches DisposeTouches(int n, double w, double h, double haut, double largeurInterieure)
{
    DispositionTouches d;
    if (n <= 0) {
        d.hautFleches = haut + 10;
        return d;
    }
    if (w * n > largeurInterieure - 200) {
        // The upper row takes the extra key of an odd count: 7 keys split into 4 and 3.
        const int m = (n - 1) / 2;
        const double gauche = (largeurInterieure - (w + 10) * m) / 2;
        for (int k = 0; k <= m; ++k)
            d.positions.append(QPointF(gauche + k * (w + 10), haut));
        // The lower row starts half a key further right, which staggers the two.
        for (int k = m + 1; k < n; ++k)
            d.positions.append(QPointF(gauche + w / 2 + (k - m - 1) * (w + 10), haut + h + 10));
    } else {
        // The + 10 takes back the gap after the last key. For 3 keys of 500 in 2500, the row is
        // 1520 wide and starts at 490, leaving 490 on the right as well.
        const double gauche = (largeurInterieure - (w + 10) * n + 10) / 2;
        for (int k = 0; k < n; ++k)
            d.positions.append(QPointF(gauche + k * (w + 10), haut));
    }
    // The last key lies in the lowest row, so the arrows go under it; the early return for no keys
    // protects this access.
    d.hautFleches = d.positions.last().y() + h + 10;
    return d;
}
