#include "exercises/numbers/JugementColorieMath.h"

#include "core/ListeTriee.h"
#include "core/Nombres.h"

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

} // namespace

QString CleCible(const QString& index)
{
    const Cible* c = CibleDe(index);
    return c ? QString::fromLatin1(c->cle) : QString();
}

QList<CouleurCible> CiblesDesGodets(const QStringList& godets, const std::function<int(const QString&)>& cible)
{
    QList<CouleurCible> cibles;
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
    return ValeurEntiere(descripteur.mid(17, 4));
}

QString FichierNombre(int somme)
{
    return QStringLiteral("%1.mp3").arg(std::abs(somme) % 100, 2, 10, QLatin1Char('0'));
}

QStringList LignesSolution(const QStringList& points)
{
    ListeTriee liste;
    for (const QString& point : points)
        liste.Ajoute(point.mid(17, 4) + QLatin1Char('|') + point.left(5) + QLatin1Char('|') + point.mid(6, 5)
                     + QLatin1Char('|') + point.mid(12, 2));
    return liste.Elements();
}

QList<int> ChercheSolution(const QStringList& lignes, const QString& index, int cible,
                           const std::function<QList<int>(const QList<int>&)>& melange)
{
    QList<int> ordre;
    for (qsizetype i = lignes.size() - 1; i >= 0; --i)
        ordre.append(static_cast<int>(i));
    for (int passe = 0; passe < kPasses; ++passe) {
        QList<int> choisies;
        int somme = 0;
        for (const int ligne : std::as_const(ordre)) {
            const QString& texte = lignes.at(ligne);
            const int valeur = ValeurEntiere(texte.left(4));
            if (texte.right(2) == index && somme + valeur <= cible) {
                somme += valeur;
                choisies << ligne;
            }
        }
        if (somme == cible)
            return choisies;
        ordre = melange(ordre);
    }
    return {};
}
