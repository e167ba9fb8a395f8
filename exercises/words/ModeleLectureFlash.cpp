/*
 * Reads a flash-reading page, works out its display times and picture places, and follows each
 * picture from click to judgement. Prepare copies what the picks need out of the page, so
 * ChoixFlash no longer refers to it afterwards. Clique toggles a mark between free and picked, and
 * Juge turns a picked one into right or wrong for good. On a give-up Juge has to run before
 * MarqueOubli, which passes over a match still waiting as picked.
 */
#include "exercises/words/ModeleLectureFlash.h"

#include "core/Nombres.h"

#include <algorithm>
#include <cmath>

PageLectureFlash LitPageLectureFlash(const ClesPage& cles)
{
    PageLectureFlash p;
    p.phrase = cles.Texte("Texte.Exercice").replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    for (int n = 1; n <= kImagesFlash; ++n) {
        p.images[n - 1] = cles.Fichier(Cle(QStringLiteral("Data.ImageFichier%1").arg(n)));
        p.gagne[n - 1] = cles.Valeur(Cle(QStringLiteral("Flag.ImageGagne%1").arg(n))) == QLatin1String("1");
    }
    p.dureeParCaractere = std::max(0, cles.Entier(Cle(QString(), QStringLiteral("Data.DureeAffichage")), 300));
    p.revues = cles.Compte(Cle(QString(), QStringLiteral("Data.AidesFugitives")), 2);
    return p;
}

qint64 DureeFlashPhrase(qint64 parCaractere, qint64 caracteres)
{
    return parCaractere * caracteres;
}

// The division drops the remainder: 23 characters lose 4, so at 300 ms each the re-view lasts 19 x
// 300 = 5700 ms.
qint64 DureeRevue(qint64 parCaractere, qint64 caracteres)
{
    return parCaractere * (caracteres - caracteres / 5);
}

// 300 becomes 270 or 330. Very small values stick: 4 gives 3.6 or 4.4, both rounded back to 4, and
// 0 stays 0.
qint64 DureeApresChoix(qint64 parCaractere, bool juste)
{
    // The default rounding mode sends halves to the even integer.
    return std::llrint(double(parCaractere) * (juste ? 0.9 : 1.1));
}

QList<QPoint> EmplacementsFlash(int images, int sw, int fw, int fh, int ye, int yb)
{
    const auto R = [](double x) { return Arrondi(x); };
    // The free width is shared equally between the gaps and both margins: with sw 10485 and fw
    // 2415, g2 is 1885 and a pair starts at 1885 and 6185.
    const int g2 = R((sw - 2.0 * fw) / 3);
    const int g3 = R((sw - 3.0 * fw) / 4);
    const int e1 = R((yb - ye - double(fh)) / 2);
    const int e2 = R((yb - ye - 2.0 * fh) / 3);
    const QList<int> deux{g2, 2 * g2 + fw};
    const QList<int> trois{g3, 2 * g3 + fw, 3 * g3 + 2 * fw};
    const int haut = ye + e2;
    const int bas = ye + 2 * e2 + fh;
    QList<QPoint> places;
    const auto rangee = [&](const QList<int>& xs, int y) {
        for (int x : xs)
            places.append({x, y});
    };
    switch (images) {
    case 1: places.append({R((sw - fw) / 2.0), R(ye + (yb - ye - fh) / 2.0)}); break;
    case 2: rangee(deux, ye + e1); break;
    case 3: rangee(trois, ye + e1); break;
    case 4: rangee(deux, haut); rangee(deux, bas); break;
    case 5: rangee(deux, haut); rangee(trois, bas); break;
    case 6: rangee(trois, haut); rangee(trois, bas); break;
    default: break;
    }
    return places;
}

void ChoixFlash::Prepare(const PageLectureFlash& page)
{
    for (int i = 0; i < kImagesFlash; ++i) {
        nommee_[i] = page.images[i].nomme;
        // An unnamed picture is never a match, whatever its flag says; otherwise ATrouver would
        // count one that Clique refuses.
        gagne_[i] = nommee_[i] && page.gagne[i];
        etats_[i] = Repere::Libre;
    }
}

int ChoixFlash::ATrouver() const
{
    return static_cast<int>(std::count(std::begin(gagne_), std::end(gagne_), true));
}

bool ChoixFlash::Clique(int index)
{
    if (index < 0 || index >= kImagesFlash || !nommee_[index])
        return false;
    if (etats_[index] == Repere::Libre)
        etats_[index] = Repere::Choisi;
    else if (etats_[index] == Repere::Choisi)
        etats_[index] = Repere::Libre;
    else
        return false;
    return true;
}

bool ChoixFlash::ChoixEnAttente() const
{
    return std::find(std::begin(etats_), std::end(etats_), Repere::Choisi) != std::end(etats_);
}

std::optional<bool> ChoixFlash::Juge(int index, ComptePage& compte)
{
    if (etats_[index] != Repere::Choisi)
        return std::nullopt;
    const bool juste = gagne_[index];
    etats_[index] = juste ? Repere::Juste : Repere::Faux;
    ++(juste ? compte.TrouvesPage : compte.ErreursPage);
    return juste;
}

// Right picks are no longer Libre, so a match found earlier is not counted again as an error.
bool ChoixFlash::MarqueOubli(int index, ComptePage& compte)
{
    if (!gagne_[index] || etats_[index] != Repere::Libre)
        return false;
    etats_[index] = Repere::Oublie;
    ++compte.ErreursPage;
    return true;
}
