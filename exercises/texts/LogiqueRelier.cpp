/*
 * Builds the pair list of a linking exercise, deals its texts into rows and judges what the pupil
 * joins. ListePaires gives the lines that Prepare stores, one row each; then MontreSolution fills
 * the rows in order, or Melange deals them by a draw from MelangeRelier. Clicks swap texts between
 * rows and set their joined flag, and Verifie compares the rows with the stored lines. Prepare
 * comes first, since it alone sets the number of rows.
 */
#include "exercises/texts/LogiqueRelier.h"

#include "core/ListeTriee.h"
#include "core/PagesExercice.h"

#include <QSet>

PaireRelier CoupePaire(const QString& ligne)
{
    // "a|b|c" gives "a" and "b|c"; a line without a bar is all left text, with an empty right one.
    const qsizetype barre = ligne.indexOf(QLatin1Char('|'));
    if (barre < 0)
        return {ligne, QString()};
    return {ligne.left(barre), ligne.mid(barre + 1)};
}

QStringList ListePaires(const QString& texteExercice)
{
    ListeTriee triee;
    // The lines taken so far, letter case folded: a line is taken once whatever its case.
    QSet<QString> vues;
    for (const QString& brute : texteExercice.split(QLatin1Char('\n'))) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || !ligne.contains(QLatin1Char('|')))
            continue;
        const QString pliee = ligne.toCaseFolded();
        if (vues.contains(pliee))
            continue;
        vues.insert(pliee);
        triee.Ajoute(ligne);
    }
    return triee.Elements();
}

DonneRelier MelangeRelier(int n)
{
    DonneRelier donne;
    if (n <= 0)
        return donne;
    donne.droite = MelangeNumeros(n - 1, 0);
    for (;;) {
        donne.gauche = MelangeNumeros(n - 1, 0);
        // A single entry can only have both texts on the same row, so without this exit the loop
        // would never end. With two entries and a right order of 0, 1, only the left order 1, 0 is
        // taken.
        if (n < 2)
            break;
        bool memeRang = false;
        for (int k = 0; k < n; ++k)
            memeRang = memeRang || donne.gauche[k] == donne.droite[k];
        if (!memeRang)
            break;
    }
    return donne;
}

void PlateauRelier::Prepare(const QStringList& paires)
{
    liste_phrases_ = paires;
    rangs_ = QList<Rang>(paires.size());
    Deselectionne();
}

void PlateauRelier::MontreSolution()
{
    for (int k = 0; k < NombreRangs(); ++k) {
        const PaireRelier p = CoupePaire(liste_phrases_[k]);
        rangs_[k] = {p.gauche, p.droite, true, false};
    }
}

void PlateauRelier::Melange(const DonneRelier& donne)
{
    for (int k = 0; k < NombreRangs(); ++k) {
        rangs_[k].accroche = false;
        rangs_[k].trouve = false;
    }
    // The bounds cover the length of the draw but not its values, which must be valid row numbers.
    // With gauche[0] = 2 and droite[0] = 0, entry 0 puts its left text on row 2 and its right text
    // on row 0.
    for (int k = 0; k < NombreRangs() && k < donne.gauche.size() && k < donne.droite.size(); ++k) {
        const PaireRelier p = CoupePaire(liste_phrases_[k]);
        rangs_[donne.gauche[k]].gauche = p.gauche;
        rangs_[donne.droite[k]].droite = p.droite;
    }
    Deselectionne();
}

ClicRelier PlateauRelier::Clic(int r, bool gauche)
{
    ClicRelier clic;
    if (r < 0 || r >= NombreRangs())
        return clic;
    Rang& rang = rangs_[r];
    if (rang.accroche) {
        if (!rang.trouve) {
            rang.accroche = false;
            clic.effet = EffetClic::Decroche;
            clic.rang = r;
        }
        return clic;
    }
    // A reference, so that the assignment below changes the selection member itself. A selection
    // is only made while the other column has none, so the two columns are never both selected.
    int& mienne = gauche ? selGauche_ : selDroite_;
    const int autre = gauche ? selDroite_ : selGauche_;
    if (autre < 0) {
        clic.effet = EffetClic::Selection;
        clic.rang = r;
        clic.ancienneSelection = mienne;
        mienne = r;
        return clic;
    }
    // The clicked text goes onto the row of the other column's selection, and that row's text
    // of this column comes here.
    Rang& cible = rangs_[autre];
    // With the right label of row 3 selected, a click on the left label of row 1 swaps the left
    // texts of rows 1 and 3 and joins row 3. On the selected row itself the swap changes nothing
    // and the row is just joined.
    if (gauche)
        std::swap(rang.gauche, cible.gauche);
    else
        std::swap(rang.droite, cible.droite);
    cible.accroche = true;
    clic.effet = EffetClic::Accroche;
    clic.rang = autre;
    Deselectionne();
    return clic;
}

bool PlateauRelier::TesteFin() const
{
    for (const Rang& r : rangs_)
        if (!r.accroche)
            return false;
    return true;
}

QList<JugementRang> PlateauRelier::Verifie(bool final)
{
    QList<JugementRang> verdicts;
    for (int k = 0; k < NombreRangs(); ++k) {
        Rang& r = rangs_[k];
        if (!r.accroche || r.trouve)
            continue;
        // Texts are compared, not row numbers, so a right text shared by several pairs is accepted
        // from whichever row it came.
        if (liste_phrases_.contains(r.gauche + QLatin1Char('|') + r.droite)) {
            r.trouve = true;
            verdicts.append({k, Verdict::Juste});
        } else {
            r.accroche = false;
            verdicts.append({k, Verdict::Faux});
        }
    }
    // Rows found wrong above were separated but not judged right, so they are completed here too
    // and get a second verdict, Complete after Faux.
    if (final) {
        for (int k = 0; k < NombreRangs(); ++k) {
            Rang& r = rangs_[k];
            if (r.trouve)
                continue;
            for (const QString& ligne : std::as_const(liste_phrases_)) {
                const PaireRelier p = CoupePaire(ligne);
                if (p.gauche == r.gauche) {
                    r.droite = p.droite;
                    break;
                }
            }
            r.accroche = true;
            r.trouve = true;
            verdicts.append({k, Verdict::Complete});
        }
    }
    Deselectionne();
    return verdicts;
}
