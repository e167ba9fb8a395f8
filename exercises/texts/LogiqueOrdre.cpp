/*
 * Keeps the labels of a sentence exercise in one list whose index is the expected order, intruders
 * last. A label's line is its surReponse flag and its rank there comes from x alone, so moving a
 * label means changing these two fields. Prepare comes first, then Commence lays out the pool;
 * Clic moves labels and Verifie accepts the correct start of the answer line and sends back the
 * rest. Placed and frozen labels no longer answer clicks.
 */
#include "exercises/texts/LogiqueOrdre.h"

#include <algorithm>

QStringList DecoupeElements(const QString& texte)
{
    QString reste = texte;
    // Guarantees that indexOf below finds a slash on each pass. "a//b" is read as "a//b/" and
    // gives "a", "" and "b".
    if (!reste.endsWith(QLatin1Char('/')))
        reste += QLatin1Char('/');
    QStringList elements;
    for (;;) {
        const qsizetype barre = reste.indexOf(QLatin1Char('/'));
        elements.append(reste.left(barre));
        reste = reste.mid(barre + 1);
        // A label is made for what follows only when more than one character remains.
        if (reste.size() <= 1)
            break;
    }
    return elements;
}

void PhraseOrdre::Prepare(const QStringList& elements, const QStringList& intrus, const QList<int>& largeurs)
{
    etiquettes_.clear();
    n_ = static_cast<int>(elements.size());
    placees_ = 0;
    erreurs_ = 0;
    const QStringList tous = elements + intrus;
    for (int i = 0; i < tous.size(); ++i) {
        EtiquetteOrdre e;
        e.texte = tous[i];
        // A caption without a measured width counts as 0 wide.
        e.largeur = i < largeurs.size() ? largeurs[i] : 0;
        e.intrus = i >= n_;
        etiquettes_.append(e);
    }
}

void PhraseOrdre::MontreSolution()
{
    int x = kGauche;
    for (int i = 0; i < n_; ++i) {
        EtiquetteOrdre& e = etiquettes_[i];
        e.etat = EtatEtiquette::Figee;
        e.surReponse = true;
        e.x = x;
        x += e.largeur;
    }
}

void PhraseOrdre::Commence(const QList<int>& ordre)
{
    for (EtiquetteOrdre& e : etiquettes_) {
        // The reset has to precede Melange, which skips placed labels and gives frozen ones no
        // pool position.
        e.etat = EtatEtiquette::Neuve;
        e.surReponse = false;
    }
    Melange(ordre);
}

void PhraseOrdre::Melange(const QList<int>& ordre)
{
    int x = kGauche;
    for (int i : ordre) {
        if (i < 0 || i >= etiquettes_.size())
            continue;
        EtiquetteOrdre& e = etiquettes_[i];
        if (e.etat == EtatEtiquette::Placee)
            continue;
        e.surReponse = false;
        e.x = x;
        // A rejected intruder is laid out with the others but stays frozen.
        if (e.etat != EtatEtiquette::Figee) {
            e.etat = EtatEtiquette::EnJeu;
            e.xPool = x;
        }
        // With widths 500 and 300, the labels start at 300, 845 and 1190.
        x += e.largeur + kEcart;
    }
}

QList<int> PhraseOrdre::LigneReponse() const
{
    QList<int> ligne;
    for (int i = 0; i < etiquettes_.size(); ++i)
        if (etiquettes_[i].surReponse)
            ligne.append(i);
    // Stable, so labels sharing an x, as after one of zero width, stay in index order.
    std::stable_sort(ligne.begin(), ligne.end(), [this](int a, int b) { return etiquettes_[a].x < etiquettes_[b].x; });
    return ligne;
}

void PhraseOrdre::Tasse()
{
    int x = kGauche;
    for (int i : LigneReponse()) {
        etiquettes_[i].x = x;
        x += etiquettes_[i].largeur;
    }
}

bool PhraseOrdre::Clic(int i)
{
    if (i < 0 || i >= etiquettes_.size())
        return false;
    EtiquetteOrdre& e = etiquettes_[i];
    if (e.etat == EtatEtiquette::Placee || e.etat == EtatEtiquette::Figee)
        return false;
    if (e.surReponse) {
        // Cleared before Tasse, which would otherwise still keep room for this label.
        e.surReponse = false;
        e.x = e.xPool;
        Tasse();
        return true;
    }
    // Read before the label joins the line, so the last entry is its left neighbour.
    const QList<int> ligne = LigneReponse();
    e.x = ligne.isEmpty() ? kGauche : etiquettes_[ligne.last()].x + etiquettes_[ligne.last()].largeur;
    e.surReponse = true;
    return true;
}

bool PhraseOrdre::Fini() const
{
    for (int i = 0; i < n_; ++i)
        if (!etiquettes_[i].surReponse)
            return false;
    return true;
}

bool PhraseOrdre::F_OrdonneHomonymes()
{
    const QList<int> ligne = LigneReponse();
    bool echange = false;
    for (int a = 0; a < ligne.size(); ++a) {
        for (int b = a + 1; b < ligne.size(); ++b) {
            EtiquetteOrdre& avant = etiquettes_[ligne[a]];
            EtiquetteOrdre& apres = etiquettes_[ligne[b]];
            // Take labels 0 and 2 with the same caption, placed the wrong way round: the sentence
            // reads correctly, yet Verifie compares indexes and would refuse label 2 in first
            // place. Exchanging their x values settles it.
            if (ligne[a] > ligne[b] && avant.texte == apres.texte) {
                std::swap(avant.x, apres.x);
                echange = true;
            }
        }
    }
    return echange;
}

VerificationOrdre PhraseOrdre::Verifie(bool final)
{
    VerificationOrdre v;
    F_OrdonneHomonymes();
    int attendu = 0;
    int xSuivant = kGauche;
    for (int i : LigneReponse()) {
        EtiquetteOrdre& e = etiquettes_[i];
        // Once an error is found, what stands to its right goes back to the pool unjudged, so a
        // check reports one error at most.
        if (v.erreur >= 0) {
            e.surReponse = false;
            e.x = e.xPool;
            continue;
        }
        // The second test matters once all elements have matched: attendu is then n_, the index of
        // the first intruder.
        if (i == attendu && i < n_) {
            // Labels accepted by an earlier check are walked again but not counted or reported
            // twice.
            if (e.etat != EtatEtiquette::Placee) {
                e.etat = EtatEtiquette::Placee;
                e.juste = true;
                v.acceptees.append(i);
                ++placees_;
            }
            e.x = xSuivant;
            xSuivant += e.largeur;
            attendu = i + 1;
            continue;
        }
        v.erreur = i;
        e.surReponse = false;
        e.x = e.xPool;
        v.texteErreur = e.texte;
        if (e.intrus) {
            e.rejete = true;
            e.barree = true;
            e.etat = EtatEtiquette::Figee;
            v.texteErreur += QStringLiteral(" (intrus)");
        }
        // Integer division: an error costs 2 with 7 elements and nothing with fewer than 3.
        erreurs_ += n_ / 3;
    }
    if (final) {
        int x = kGauche;
        for (int i = 0; i < n_; ++i) {
            EtiquetteOrdre& e = etiquettes_[i];
            // After the walk only the accepted start of the sentence is still on the line, so the
            // missing elements follow it in order, each 45 after the one before.
            if (!e.surReponse) {
                e.surReponse = true;
                e.donnee = true;
                e.x = x;
            }
            x = e.x + e.largeur + kEcart;
        }
        for (int i = n_; i < etiquettes_.size(); ++i)
            etiquettes_[i].barree = true;
    }
    // The page also ends without final, once every element has been accepted.
    v.finie = final || placees_ >= n_;
    if (v.finie)
        for (EtiquetteOrdre& e : etiquettes_)
            e.etat = EtatEtiquette::Figee;
    return v;
}
