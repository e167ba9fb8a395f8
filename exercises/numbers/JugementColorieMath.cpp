/*
 * Adds up the values of the regions painted in each pot's colour and compares the sums with the
 * page's targets; for the give-up, it looks for regions that reach a target. The check reads and
 * repaints the drawing, while the search works only on sorted text lines built from the same
 * region descriptors. Both read a value through the same four-character reader and take 0 when it
 * gives nothing.
 */
#include "exercises/numbers/JugementColorieMath.h"

#include "core/Couleurs.h"
#include "core/ListeTriee.h"
#include "core/Nombres.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

struct Cible {
    const char* index;
    const char* cle;
    const char* nom;
};

constexpr Cible kCibles[] = {
    {"09", "Texte.ValeurCibleBleu", "bleu"},     {"10", "Texte.ValeurCibleVert", "vert"},
    {"12", "Texte.ValeurCibleRouge", "rouge"},   {"13", "Texte.ValeurCibleViolet", "violet"},
    {"14", "Texte.ValeurCibleJaune", "jaune"},
};

const Cible* CibleDe(const QString& index)
{
    for (const Cible& c : kCibles)
        if (index == QLatin1String(c.index))
            return &c;
    return nullptr;
}

// Up to 101 passes.
constexpr int kPasses = 101;

// A value of four characters; nothing beyond their bounds.
std::optional<int> Valeur(const QString& champ)
{
    return EntierChamp(champ, 4);
}

} // namespace

const QString kMauvaiseCouleur = QStringLiteral("===> Des éléments ne sont pas colorés avec la bonne couleur.");

QString CleCible(const QString& index)
{
    const Cible* c = CibleDe(index);
    return c ? QString::fromLatin1(c->cle) : QString();
}

QList<CouleurCible> CiblesDesGodets(const QStringList& godets, const std::function<int(const QString&)>& cible)
{
    QList<CouleurCible> cibles;
    // Kept across the loop, so an unlisted index inherits: with pots "09", "11", "10", the pot
    // "11" gets the blue target, then "10" replaces it with the green one.
    CouleurCible precedente;
    for (const QString& index : godets) {
        if (index == QLatin1String("15"))
            continue;
        if (const Cible* c = CibleDe(index)) {
            precedente.cible = cible(QString::fromLatin1(c->cle));
            precedente.nom = QString::fromUtf8(c->nom);
        }
        precedente.index = index;
        cibles << precedente;
    }
    return cibles;
}

int ValeurRegion(const QString& descripteur)
{
    return Valeur(descripteur.mid(17, 4)).value_or(0);
}

std::optional<int> CibleLue(const std::optional<QString>& texte)
{
    return texte ? EntierBorne(*texte, INT_MIN, INT_MAX, -1) : -1;
}

bool NombresLisibles(const QStringList& points, const QList<std::optional<int>>& cibles)
{
    return std::all_of(points.begin(), points.end(), [](const QString& p) { return Valeur(p.mid(17, 4)).has_value(); })
        && std::all_of(cibles.begin(), cibles.end(), [](const std::optional<int>& c) { return c.has_value(); });
}

// The remainder keeps the sign of the sum, which is then dropped: -107 gives -7 and "07.mp3", 200
// gives "00.mp3".
QString FichierNombre(qint64 somme)
{
    // The remainder first: the lowest sum has no positive counterpart.
    return QStringLiteral("%1.mp3").arg(std::abs(somme % 100), 2, 10, QLatin1Char('0'));
}

JugementSommes JugeSommes(ColoriageGodets& godets, const QList<CouleurCible>& cibles, bool oralement,
                          const SuiviSommes& suivi)
{
    const QColor blanc(255, 255, 255);
    const auto montre = [&suivi] {
        if (suivi.montre)
            suivi.montre();
    };
    const QString drapeauPeinte = QStringLiteral("0");
    JugementSommes j;
    const QStringList points = godets.Liste_Points();
    for (const CouleurCible& c : cibles) {
        qint64 somme = 0;
        const QColor couleurPot = CouleurPalette(c.index.toInt());
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QString& point = points.at(i);
            // Read again for each pot, so a region whitened during one pot's pass shows white in
            // the next and is not reported twice.
            const QColor d = godets.PixelDe(point);
            if (d != blanc && d != godets.CouleurDe(point)) {
                if (suivi.mauvaiseCouleur)
                    suivi.mauvaiseCouleur(point);
                godets.RemplitRegion(point, blanc);
                montre();
                // Several wrong regions cost one step between them. justes is left alone, as it
                // speaks of the sums only.
                if (!j.messages.contains(kMauvaiseCouleur)) {
                    j.messages += kMauvaiseCouleur + QStringLiteral("\r\n");
                    ++j.etapesErreur;
                }
                continue;
            }
            if (d != couleurPot)
                continue;
            somme += ValeurRegion(point);
            const bool parle =
                oralement && (i == points.size() - 1 || points.at(i + 1).mid(15, 1) == drapeauPeinte);
            // The first matching case wins: with a target of 10 and values 4, 5, 3 the running
            // sums are 4, 9 and 12, so the third region is marked Trop whatever its flag.
            const MarqueSomme marque = somme > c.cible                       ? MarqueSomme::Trop
                                       : parle                               ? MarqueSomme::Parlee
                                       : point.mid(15, 1) == drapeauPeinte ? MarqueSomme::Peinte
                                                                             : MarqueSomme::Aucune;
            if (suivi.comptee)
                suivi.comptee(point, somme, marque);
            // Puts back the colour read before the callback; a mark left in place could be taken
            // for a wrong colour in the next pot's pass.
            godets.RemplitRegion(point, d);
            montre();
        }
        if (somme > c.cible) {
            j.messages += QStringLiteral("===> Trop de ") + c.nom + QStringLiteral("\r\n");
            ++j.etapesErreur;
            j.justes = false;
        } else if (somme < c.cible) {
            j.messages += QStringLiteral("===> Pas assez de ") + c.nom + QStringLiteral("\r\n");
            ++j.etapesErreur;
            j.justes = false;
        }
    }
    return j;
}

QStringList LignesSolution(const QStringList& points)
{
    // The value leads each line so that sorting the text sorts by value, which holds for positive
    // values padded alike. The index ends the line, where the search reads it with right(2).
    ListeTriee liste;
    for (const QString& point : points)
        liste.Ajoute(point.mid(17, 4) + QLatin1Char('|') + point.left(5) + QLatin1Char('|') + point.mid(6, 5)
                     + QLatin1Char('|') + point.mid(12, 2));
    return liste.Elements();
}

int ValeurLigne(const QString& ligne)
{
    return Valeur(ligne.left(4)).value_or(0);
}

QList<int> ChercheSolution(const QStringList& lignes, const QString& index, int cible,
                           const std::function<QList<int>(const QList<int>&)>& melange)
{
    QList<int> ordre;
    for (qsizetype i = lignes.size() - 1; i >= 0; --i)
        ordre.append(static_cast<int>(i));
    // What a pass reaches depends on the order: for a target of 10 and values 7, 5, 5 the first
    // pass takes 7 and stops short, while the order 5, 5, 7 reaches 10.
    for (int passe = 0; passe < kPasses; ++passe) {
        QList<int> choisies;
        qint64 somme = 0;
        for (const int ligne : std::as_const(ordre)) {
            const QString& texte = lignes.at(ligne);
            const int valeur = ValeurLigne(texte);
            if (texte.right(2) == index && somme + valeur <= cible) {
                somme += valeur;
                choisies << ligne;
            }
        }
        // A target of 0 can be met with no line taken, so an empty result does not by itself mean
        // failure.
        if (somme == cible)
            return choisies;
        // melange must return valid indexes of lignes, as the next pass uses them unchecked.
        ordre = melange(ordre);
    }
    return {};
}
