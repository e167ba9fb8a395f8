// The reading of a hole text into words and holes, and the flow layout, with a fake measurer.
#include "exercises/texts/FluxTexte.h"

#include "support/Soutien.h"

#include <gtest/gtest.h>

namespace {

const QList<DelimiteursTrou> kChevrons{{QLatin1Char('<'), QLatin1Char('>')}};

// "M:word" for a word, "T:content" for a hole, "/" for a line end.
QStringList Lecture(const QString& texte, const QList<DelimiteursTrou>& trous = kChevrons)
{
    QStringList l;
    for (const MorceauTexte& m : DecoupeTexte(texte, trous)) {
        switch (m.genre) {
        case MorceauTexte::Genre::Mot: l << QStringLiteral("M:") + m.texte; break;
        case MorceauTexte::Genre::Trou: l << QStringLiteral("T%1:").arg(m.genreTrou) + m.texte; break;
        case MorceauTexte::Genre::FinLigne: l << QStringLiteral("/"); break;
        }
    }
    return l;
}

} // namespace

TEST(DecoupeTexte, ReadsWordsHolesAndLineEnds)
{
    struct Cas {
        const char* nom;
        const char* texte;
        QStringList attendu;
    } cas[] = {
        // Words keep the space that ends them; a CR places the pending word, even empty.
        {"words", "Le chat dort.\r\n", {"M:Le ", "M:chat ", "M:dort.", "/"}},
        {"two spaces make a one-space word", "a  b\r\n", {"M:a ", "M: ", "M:b", "/"}},
        {"empty line makes an empty word", "a\r\n\r\n", {"M:a", "/", "M:", "/"}},
        {"a hole after a word", "Le <chat> dort.\r\n", {"M:Le ", "T0:chat", "M: ", "M:dort.", "/"}},
        {"a hole glued to a word", "l'<arbre>.\r\n", {"M:l'", "T0:arbre", "M:.", "/"}},
        // Authoring faults: what the reading does with them.
        {"unclosed hole runs to the end", "Le <chat dort\r\n", {"M:Le ", "T0:chat dort\r\n"}},
        {"an opening inside a hole is part of it", "<a<b> c>\r\n", {"T0:a<b", "M: ", "M:c>", "/"}},
        {"a blank hole is left out", "Le < > chat<>\r\n", {"M:Le ", "M: ", "M:chat", "M:", "/"}},
        {"no line end at the end keeps the last word", "fin", {"M:fin"}},
        {"a CR alone is a line end", "a\rb", {"M:a", "/", "M:b"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Lecture(T(c.texte)), c.attendu) << c.nom;
}

TEST(DecoupeTexte, ReadsEachKindOfHoleOfTheWordProblemWindow)
{
    const QList<DelimiteursTrou> trois{{QLatin1Char('<'), QLatin1Char('>')},
                                       {QLatin1Char('{'), QLatin1Char('}')},
                                       {QLatin1Char('['), QLatin1Char(']')}};
    EXPECT_EQ(Lecture(T("<a> {12} [x|$y]\r\n"), trois),
              (QStringList{"T0:a", "M: ", "T1:12", "M: ", "T2:x|$y", "M:", "/"}));
    // On the gap-fill window the braces are plain text.
    EXPECT_EQ(Lecture(T("{12}\r\n")), (QStringList{"M:{12}", "/"}));
}

namespace {

// Every character is 100 twips wide; holes are 500 wide before, and after a check as given.
int Largeur(const QString& mot) { return int(mot.size()) * 100; }

ParametresFlux Parametres()
{
    ParametresFlux p;
    p.haut = 1000;
    p.pas = 300;
    p.supplementFinLigne = 40;
    p.largeurInterieure = 2500;
    return p;
}

PlacesFlux Place(const char* texte, const ParametresFlux& p, LargeurTrou trou = {500, 500})
{
    return PlaceFlux(DecoupeTexte(QString::fromUtf8(texte), kChevrons), p, Largeur, [trou](int) { return trou; });
}

} // namespace

TEST(PlaceFlux, PlacesWordsAndHolesWithTheirOwnMargins)
{
    // Line from 420 to 2500: a word must end by 2400, a hole by 2080.
    const PlacesFlux a = Place("aaaa bbbbbbbb cc\r\n", Parametres());
    ASSERT_EQ(a.mots.size(), 3);
    EXPECT_EQ(a.mots[0], QPoint(420, 1000));
    EXPECT_EQ(a.mots[1], QPoint(920, 1000));   // 920 + 900 = 1820
    EXPECT_EQ(a.mots[2], QPoint(1820, 1000));  // 1820 + 200 = 2020: fits

    // A hole that ends past 2080 goes to the next line where a word of that width would not.
    const PlacesFlux b = Place("aaaaaaaaaaa <x>\r\n", Parametres());
    ASSERT_EQ(b.trous.size(), 1);
    EXPECT_EQ(b.trous[0], QPoint(420, 1300));  // 1620 + 500 > 2080
    const PlacesFlux c = Place("aaaaaaaaaaa bbbb\r\n", Parametres());
    EXPECT_EQ(c.mots[1], QPoint(1620, 1000));  // 1620 + 400 <= 2400
}

TEST(PlaceFlux, ALineEndAddsThePitchAndItsSupplement)
{
    ParametresFlux p = Parametres();
    const PlacesFlux a = Place("a\r\nb\r\n\r\nc\r\n", p);
    EXPECT_EQ(a.mots[1].y(), 1340);
    EXPECT_EQ(a.mots[2].y(), 1680);  // the empty word of the empty line
    EXPECT_EQ(a.mots[3].y(), 2020);
    p.supplementFinLigne = 0;        // the word-problem window
    EXPECT_EQ(Place("a\r\nb\r\n", p).mots[1].y(), 1300);
}

TEST(PlaceFlux, AWordWiderThanALineStartsANewLineAndRunsPast)
{
    const PlacesFlux a = Place("ab cccccccccccccccccccccccc d\r\n", Parametres());
    EXPECT_EQ(a.mots[1], QPoint(420, 1300));
    EXPECT_EQ(a.mots[2], QPoint(420, 1600));
}

TEST(PlaceFlux, LinesThatReachThePictureRunBesideIt)
{
    ParametresFlux p = Parametres();
    p.largeurInterieure = 6000;
    p.image = QRect(420, 2000, 1000, 800);  // lines whose top passes 2000 - 300 start at 1520
    const PlacesFlux a = Place("a\r\nb\r\nc\r\nd e\r\n", p);
    EXPECT_EQ(a.mots[1], QPoint(420, 1340));
    EXPECT_EQ(a.mots[2], QPoint(420, 1680));
    EXPECT_EQ(a.mots[3], QPoint(1520, 2020));
    EXPECT_EQ(a.mots[4], QPoint(1720, 2020));
}

TEST(PlaceFlux, AHoleJudgedNowBreaksWithItsOldWidthThenTheTextClosesUp)
{
    // "aaaaaaaaaaa " ends at 1620; the hole still 500 wide would pass 2080: a new line, even
    // though its 100 of text would fit. The word after it follows its new width.
    const PlacesFlux a = Place("aaaaaaaaaaa <x> b\r\n", Parametres(), {500, 100});
    EXPECT_EQ(a.trous[0], QPoint(420, 1300));
    EXPECT_EQ(a.mots[1], QPoint(520, 1300));
    // Narrowed at an earlier check, it now fits on the line and pulls the words up.
    const PlacesFlux b = Place("aaaaaaaaaaa <x> b\r\n", Parametres(), {100, 100});
    EXPECT_EQ(b.trous[0], QPoint(1620, 1000));
    EXPECT_EQ(b.mots[1], QPoint(1720, 1000));
}
