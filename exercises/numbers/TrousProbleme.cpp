/*
 * Turns the cut pieces of a word problem into holes, then works on their tags with plain string
 * and integer operations. The order of the delimiter table has to match GenreTrouProbleme, because
 * a hole's kind number is cast straight to that enum.
 */
#include "exercises/numbers/TrousProbleme.h"

#include "core/Textes.h"

const QList<DelimiteursTrou>& DelimiteursProbleme()
{
    static const QList<DelimiteursTrou> delimiteurs{
        {QLatin1Char('<'), QLatin1Char('>')}, {QLatin1Char('['), QLatin1Char(']')}, {QLatin1Char('{'), QLatin1Char('}')}};
    return delimiteurs;
}

QList<TrouProbleme> TrousDuProbleme(const QList<MorceauTexte>& morceaux)
{
    QList<TrouProbleme> trous;
    for (const MorceauTexte& m : TrousDe(morceaux)) {
        const auto genre = static_cast<GenreTrouProbleme>(m.genreTrou);
        const QString tag = m.texte.trimmed();
        trous.append({genre, genre == GenreTrouProbleme::Nombre ? FormateNombre(tag).trimmed() : tag});
    }
    return trous;
}

bool SansOuvertureDeTrou(const QString& texte)
{
    for (const DelimiteursTrou& d : DelimiteursProbleme())
        if (texte.contains(d.ouvre))
            return false;
    return true;
}

QString fn_LaSolution(const QString& tag)
{
    if (!tag.contains(QLatin1Char('|')))
        return tag;
    // "12|$15|18" gives "15"; with several marked items the first one wins.
    for (const QString& item : tag.split(QLatin1Char('|')))
        if (item.startsWith(QLatin1Char('$')))
            return item.mid(1);
    return {};
}

QStringList ItemsChoix(const QString& tag)
{
    return QString(tag).remove(QLatin1Char('$')).split(QLatin1Char('|'));
}

int LongueurMaxiSaisie(const QList<TrouProbleme>& trous)
{
    int longueur = 0;
    for (const TrouProbleme& t : trous)
        if (t.genre != GenreTrouProbleme::Choix)
            longueur = std::max(longueur, int(t.tag.size()));
    return longueur;
}

int HautListeChoix(int hautTrou, int hauteurTrou, int hauteurListe, int ligneBas)
{
    // With a hole at 900 of height 300, a list of 1200 and a bottom line at 2000, 2100 passes the
    // line: the top becomes 900 - 1200 + 300 = 0, and the list ends at 1200 like the hole.
    if (hautTrou + hauteurListe > ligneBas)
        return hautTrou - hauteurListe + hauteurTrou;
    return hautTrou;
}
