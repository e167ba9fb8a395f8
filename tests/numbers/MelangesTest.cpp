// Every caller of the shuffles, through its own model, at counts around the old two-digit limit
// and far past it: each item of the page shows once. (The number library links the word and
// text families, so their callers are tried here too.)
#include "core/Aleatoire.h"
#include "core/PagesExercice.h"
#include "exercises/numbers/JugementColorieMath.h"
#include "exercises/numbers/OrdreImages.h"
#include "exercises/texts/LogiqueOrdre.h"
#include "exercises/texts/LogiqueParagraphes.h"
#include "exercises/texts/LogiqueRelier.h"
#include "exercises/words/ExoCopieMots.h"
#include "exercises/words/ModeleAssemblage.h"
#include "support/Soutien.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

QStringList Numerotes(const QString& prefixe, int n)
{
    QStringList textes;
    for (int i = 0; i < n; ++i)
        textes << prefixe + QString::number(i);
    return textes;
}

QList<int> Tries(QList<int> liste)
{
    std::sort(liste.begin(), liste.end());
    return liste;
}

QList<int> Suite(int premier, int n)
{
    QList<int> suite(n);
    std::iota(suite.begin(), suite.end(), premier);
    return suite;
}

} // namespace

TEST(Melanges, EveryCallerShowsEachItemOnceAtEveryCount)
{
    for (const int n : {1, 99, 100, 101, 1000}) {
        GraineAleatoire(n);
        SCOPED_TRACE(n);

        // The gap-fill's pile: the numbers, then their list shuffled again.
        EXPECT_EQ(Tries(MelangeEntiers(MelangeNumeros(n - 1, 0))), Suite(0, n));

        // Linking texts: each left text and each right text on one row.
        QString exercice;
        for (int i = 0; i < n; ++i)
            exercice += QStringLiteral("g%1|d%1\n").arg(i);
        PlateauRelier relier;
        relier.Prepare(ListePaires(exercice));
        relier.Melange(MelangeRelier(n));
        QSet<QString> gauches, droites;
        for (const PlateauRelier::Rang& r : relier.Rangs()) {
            gauches.insert(r.gauche);
            droites.insert(r.droite);
        }
        EXPECT_EQ(gauches.size(), n);
        EXPECT_EQ(droites.size(), n);
        EXPECT_FALSE(gauches.contains(QString()) || droites.contains(QString()));

        // Paragraph reordering: each paragraph on one place.
        OrdreParagraphes paragraphes(n);
        paragraphes.Melange(MelangeNumeros(n - 1, 0));
        QList<int> places;
        for (int i = 0; i < n; ++i)
            places << paragraphes.Place(i);
        EXPECT_EQ(Tries(places), Suite(0, n));

        // Sentence reordering: each label on the pool, at a place of its own.
        PhraseOrdre phrase;
        phrase.Prepare(Numerotes(QStringLiteral("m"), n), {}, QList<int>(n, 100));
        phrase.Commence(MelangeNumeros(n - 1, 0));
        QSet<int> xs;
        for (const EtiquetteOrdre& e : phrase.Etiquettes())
            if (e.etat == EtatEtiquette::EnJeu)
                xs.insert(e.xPool);
        EXPECT_EQ(xs.size(), n);

        // Assembly: one word and its intruders, each piece laid at a home of its own.
        PageAssemblage page;
        page.type = TypeAssemblage::A;
        MotAssemblage chat;
        chat.texte = QStringLiteral("chat");
        page.mots = {chat};
        page.intrus = Numerotes(QStringLiteral("i"), n - 1);
        MesuresAssemblage mesures;
        mesures.largeur = [](const QString& t) { return 100 * static_cast<int>(t.size()); };
        PlateauAssemblage plateau;
        plateau.Construit(page, mesures, MelangeEntiers);
        QSet<QPair<int, int>> maisons;
        for (const PieceAssemblage& p : plateau.pieces)
            maisons.insert({p.maison.x(), p.maison.y()});
        EXPECT_EQ(maisons.size(), n);
        EXPECT_FALSE(maisons.contains({0, 0}));

        // Reordering pictures: n places, the last one empty; every picture still shows once.
        QString liste;
        for (int i = 0; i < n; ++i)
            liste += QStringLiteral("%1 %2 ").arg(i * 10, 6).arg(0, 6)
                + (i + 1 < n ? QStringLiteral("p%1.png").arg(i) : QString(kPlaceVide)) + QLatin1Char('|');
        ModeleOrdreGr ordre;
        ordre.Lit(liste, 100);
        ordre.Melange(QList<int>{n} + MelangeNumeros(n - 1, 1));
        QStringList tags;
        for (const PlaceOrdre& p : ordre.Places())
            tags << p.tag;
        tags.removeDuplicates();
        EXPECT_EQ(tags.size(), n);
        EXPECT_EQ(ordre.NbImages(), n - 1);

        // Word copying: the word list keeps each word.
        QStringList mots = Numerotes(QStringLiteral("w"), n);
        MelangeListe(mots);
        mots.removeDuplicates();
        EXPECT_EQ(mots.size(), n);

        // Colouring by sums: the give-up search over n regions finds a value of the last line.
        QStringList lignes;
        for (int i = 0; i < n; ++i)
            lignes << QStringLiteral("%1|00001|00001|12").arg(i == n - 1 ? 7 : 1000, 4, 10, QLatin1Char('0'));
        const QList<int> choisies = ChercheSolution(lignes, QStringLiteral("12"), 7, MelangeEntiers);
        EXPECT_EQ(choisies, QList<int>{n - 1});
    }
}
