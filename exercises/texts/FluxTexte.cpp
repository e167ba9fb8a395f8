/*
 * Cuts a text into words, holes and line ends, then walks those pieces with a pen position to give
 * words and holes their coordinates. The two passes share only the piece list, and widths come
 * from the caller's functions, called in piece order. Words and holes go to separate lists, so the
 * nth entry of each belongs to the nth piece of that kind.
 */
#include "exercises/texts/FluxTexte.h"

#include "core/Nombres.h"

QList<MorceauTexte> DecoupeTexte(const QString& texte, const QList<DelimiteursTrou>& trous)
{
    QList<MorceauTexte> morceaux;
    QString mot;
    const auto placeMot = [&] {
        morceaux.append({MorceauTexte::Genre::Mot, mot, 0});
        mot.clear();
    };
    const auto genreOuvert = [&](QChar c) {
        for (int g = 0; g < trous.size(); ++g)
            if (trous[g].ouvre == c)
                return g;
        return -1;
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char(' ')) {
            mot += c;
            placeMot();
        } else if (const int g = genreOuvert(c); g >= 0) {
            if (!mot.isEmpty())
                placeMot();
            // For "a <bc> d" the hole opens at 2 and fin is 5, so mid(3, 2) gives "bc".
            qsizetype fin = texte.indexOf(trous[g].ferme, i + 1);
            if (fin < 0)
                fin = texte.size();
            const QString contenu = texte.mid(i + 1, fin - i - 1);
            if (!contenu.trimmed().isEmpty())
                morceaux.append({MorceauTexte::Genre::Trou, contenu, g});
            // Leaves i on the closing character, which the loop's own step then passes; for an
            // unclosed hole it ends the loop.
            i = fin;
        } else if (c == QLatin1Char('\r')) {
            // No emptiness test here, unlike the other two places: a blank line still yields a
            // word, which PlaceFlux also places.
            placeMot();
            morceaux.append({MorceauTexte::Genre::FinLigne, QString(), 0});
            if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            mot += c;
        }
    }
    if (!mot.isEmpty())
        placeMot();
    return morceaux;
}

QList<MorceauTexte> TrousDe(const QList<MorceauTexte>& morceaux)
{
    QList<MorceauTexte> trous;
    for (const MorceauTexte& m : morceaux)
        if (m.genre == MorceauTexte::Genre::Trou)
            trous.append(m);
    return trous;
}

PlacesFlux PlaceFlux(const QList<MorceauTexte>& morceaux, const ParametresFlux& p,
                     const std::function<int(const QString&)>& largeurMot,
                     const std::function<LargeurTrou(int)>& largeurTrou)
{
    PlacesFlux places;
    int x = p.gauche;
    int y = p.haut;
    const auto nouvelleLigne = [&](int saut) {
        y += saut;
        x = p.gauche;
        // Tested after y has moved, so it judges the new line. With a top of 1000 and a pitch of
        // 300, a line at 700 starts at gauche and one at 701 beside the picture.
        if (p.image && y > p.image->top() - p.pas)
            x = p.image->left() + p.image->width() + 100;
    };
    for (const MorceauTexte& m : morceaux) {
        switch (m.genre) {
        case MorceauTexte::Genre::Mot: {
            const int largeur = largeurMot(m.texte);
            if (x + largeur > p.largeurInterieure - p.margeMot)
                nouvelleLigne(p.pas);
            places.mots.append(QPoint(x, y));
            x += largeur;
            break;
        }
        case MorceauTexte::Genre::Trou: {
            // The number of holes already placed is the index of this one, so it must be read
            // before the append below.
            const LargeurTrou largeur = largeurTrou(int(places.trous.size()));
            if (x + largeur.avant > p.largeurInterieure - p.margeTrou)
                nouvelleLigne(p.pas);
            places.trous.append(QPoint(x, y));
            x += largeur.apres;
            break;
        }
        case MorceauTexte::Genre::FinLigne:
            nouvelleLigne(p.pas + p.supplementFinLigne);
            break;
        }
    }
    places.dernierHaut = y;
    return places;
}

int PasLigne(int hauteurTrou)
{
    return Arrondi(hauteurTrou * 9.0 / 8.0);
}
