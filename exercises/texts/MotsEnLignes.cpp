/*
 * Turns words, gaps and line breaks into label positions, and picks out the author's comment on an
 * expression. PlaceMots makes one pass with a running x and top, asking the given function for
 * widths, so it needs no widget. It returns one point per word, in the order of MotsDe, so the two
 * lists can be walked together. CommentaireGroupe uses FermantDe to tell a bracketed expression
 * from a bare one.
 */
#include "exercises/texts/MotsEnLignes.h"

#include "core/Nombres.h"

QList<QPoint> PlaceMots(const QList<ElementMots>& elements, const ParametresMots& p,
                        const std::function<int(const QString&)>& largeurMot)
{
    const auto debutLigne = [&p](int haut) {
        // With a picture top of 1000 and a step of 300, a line at 700 starts at gauche and one at
        // 701 beside the picture.
        if (p.image && haut > p.image->top() - p.pas)
            return p.image->x() + p.image->width() + 420;
        return p.gauche;
    };
    QList<QPoint> places;
    int haut = p.haut;
    int x = debutLigne(haut);
    for (const ElementMots& e : elements) {
        switch (e.genre) {
        case ElementMots::Genre::FinLigne:
            haut = Arrondi(haut + 1.3 * p.pas);
            x = debutLigne(haut);
            break;
        case ElementMots::Genre::Espace:
            x += p.largeurEspace;
            break;
        case ElementMots::Genre::Mot: {
            const int largeur = largeurMot(e.texte);
            // The second test keeps a word too wide for the line from wrapping when it already
            // starts one, which would only leave an empty line.
            if (x + largeur > p.limiteDroite && x > debutLigne(haut)) {
                haut += p.pas;
                x = debutLigne(haut);
            }
            places.append(QPoint(x, haut));
            x += largeur;
            break;
        }
        }
    }
    return places;
}

int PasMots(int hauteur)
{
    return Arrondi(hauteur + hauteur / 8.0);
}

QList<ElementMots> MotsDe(const QList<ElementMots>& elements)
{
    QList<ElementMots> mots;
    for (const ElementMots& e : elements)
        if (e.genre == ElementMots::Genre::Mot)
            mots.append(e);
    return mots;
}

QChar FermantDe(QChar ouvrant)
{
    const QString ouvrants = QStringLiteral("<{[(");
    const QString fermants = QStringLiteral(">}])");
    const int i = int(ouvrants.indexOf(ouvrant));
    return i < 0 ? QChar() : fermants[i];
}

QString CommentaireGroupe(const QString& commentaires, const QString& expression, const QString& verdict,
                          const QString& fermant)
{
    if (expression.isEmpty())
        return {};
    // A comment line begins with its expression: a word met inside another comment is not one.
    qsizetype debut = commentaires.indexOf(expression);
    // Stops at 0, after a line break, or at -1 when no occurrence is left.
    while (debut > 0 && commentaires[debut - 1] != QLatin1Char('\n') && commentaires[debut - 1] != QLatin1Char('\r'))
        debut = commentaires.indexOf(expression, debut + 1);
    if (debut < 0)
        return {};
    qsizetype fin = commentaires.indexOf(QLatin1Char('\r'), debut);
    const qsizetype lf = commentaires.indexOf(QLatin1Char('\n'), debut);
    if (fin < 0 || (lf >= 0 && lf < fin))
        fin = lf;
    QString ligne = fin < 0 ? commentaires.mid(debut) : commentaires.mid(debut, fin - debut);
    const QChar ferme = FermantDe(expression[0]);
    if (!ferme.isNull()) {
        // With " -> " as fermant, the line "<mot>nom" becomes the verdict followed by "mot ->
        // nom".
        ligne.remove(expression[0]);
        ligne.replace(ferme, fermant);
        ligne.prepend(verdict);
    }
    return QStringLiteral("\r\n") + ligne;
}
