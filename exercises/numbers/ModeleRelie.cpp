/*
 * Keeps a page of labels and the lines a pupil draws between them, and decides which lines are
 * right. FixePage loads the labels and counts the links to find; ClicEtiquette then turns pairs of
 * clicks into lines, and JugeSegment scores one line at a time. Lines store label indexes, so they
 * hold only for the labels they were drawn on, and FixePage clears them.
 */
#include "exercises/numbers/ModeleRelie.h"

#include <algorithm>

// The two sides are not alike: a loses its outer spaces, b keeps them. With a = "A" and b = " A",
// position 0 compares A with a space and fails, while the swapped call trims first and succeeds.
bool Fn_IsUnElémentCommun(const QString& a, const QString& b)
{
    // Read in place: a page of a thousand labels weighs half a million pairs.
    const QStringView gauche = QStringView(a).trimmed();
    for (qsizetype i = 0; i < gauche.size(); ++i)
        if (gauche[i] == (i < b.size() ? b[i] : QLatin1Char(' ')))
            return true;
    return false;
}

bool RegleLien(const EtiquetteLien& x, const EtiquetteLien& y)
{
    if (x.genre == QLatin1Char('G'))
        return y.genre == QLatin1Char('D') && Fn_IsUnElémentCommun(x.codes, y.codes);
    if (x.genre == QLatin1Char('D'))
        return y.genre == QLatin1Char('G') && Fn_IsUnElémentCommun(x.codes, y.codes);
    return Fn_IsUnElémentCommun(x.codes, y.codes);
}

namespace {

// The rule read with the label listed first as its first label.
bool LienJuste(const std::vector<EtiquetteLien>& etiquettes, int a, int b)
{
    // Lines keep the order of the clicks, so the indexes are sorted here; otherwise a line could
    // be judged differently from the same pair in Fn_ATrouver.
    return RegleLien(etiquettes[std::min(a, b)], etiquettes[std::max(a, b)]);
}

} // namespace

std::vector<std::pair<int, int>> PairesLiees(const std::vector<EtiquetteLien>& etiquettes)
{
    std::vector<std::pair<int, int>> paires;
    const int total = static_cast<int>(etiquettes.size());
    for (int i = 0; i < total; ++i)
        for (int j = i + 1; j < total; ++j)
            if (RegleLien(etiquettes[i], etiquettes[j]))
                paires.emplace_back(i, j);
    return paires;
}

qint64 Fn_ATrouver(const std::vector<EtiquetteLien>& etiquettes)
{
    qint64 liens = 0;
    const auto total = static_cast<int>(etiquettes.size());
    for (int i = 0; i < total; ++i)
        for (int j = i + 1; j < total; ++j)
            liens += RegleLien(etiquettes[i], etiquettes[j]) ? 1 : 0;
    return liens;
}

void ModeleRelie::FixePage(std::vector<EtiquetteLien> etiquettes)
{
    etiquettes_ = std::move(etiquettes);
    segments_.clear();
    selection_ = -1;
    // Counted on 64 bits and capped before the cast, so it fits an int: 2000 labels can give
    // 1999000 links, stored as 1000000.
    aTrouver = static_cast<int>(std::min<qint64>(Fn_ATrouver(etiquettes_), kLiensMaxi));
    trouves = 0;
    erreurs = 0;
}

// Ends are matched by centre, not by index, so labels stacked on one spot count as the same end.
int ModeleRelie::fn_IndiceExisteSegment(int a, int b) const
{
    const QPointF ca = etiquettes_[a].centre;
    const QPointF cb = etiquettes_[b].centre;
    for (int i = 0; i < static_cast<int>(segments_.size()); ++i) {
        const QPointF debut = etiquettes_[segments_[i].de].centre;
        const QPointF fin = etiquettes_[segments_[i].a].centre;
        if ((debut == ca && fin == cb) || (debut == cb && fin == ca))
            return i;
    }
    return -1;
}

ModeleRelie::Clic ModeleRelie::ClicEtiquette(int index)
{
    if (selection_ < 0) {
        selection_ = index;
        return Clic::Choisie;
    }
    const int choisie = selection_;
    selection_ = -1;
    if (choisie == index)
        return Clic::Lachee;
    const int existant = fn_IndiceExisteSegment(choisie, index);
    if (existant < 0) {
        segments_.push_back({choisie, index, EtatSegment::NonJuge});
        return Clic::Tracee;
    }
    if (segments_[existant].etat != EtatSegment::NonJuge)
        return Clic::Refusee;
    segments_.erase(segments_.begin() + existant);
    return Clic::Retiree;
}

bool ModeleRelie::JugeSegment(int index)
{
    // Each call adds to a counter, so a line judged twice would count twice.
    Segment& s = segments_[index];
    const bool juste = LienJuste(etiquettes_, s.de, s.a);
    s.etat = juste ? EtatSegment::Juste : EtatSegment::Faux;
    ++(juste ? trouves : erreurs);
    return juste;
}

void ModeleRelie::AfficheCorrigé()
{
    segments_.clear();
    for (const auto& [i, j] : PairesLiees(etiquettes_))
        segments_.push_back({i, j, EtatSegment::NonJuge});
}
