#include "core/PagesExercice.h"

#include "core/Aleatoire.h"
#include "support/Soutien.h"

#include <algorithm>
#include <numeric>

namespace {

QStringList Blocs(const QString& texte, int n)
{
    QStringList blocs;
    for (qsizetype i = 0; i < texte.size(); i += n)
        blocs << texte.mid(i, n);
    return blocs;
}

QStringList Tries(QStringList blocs)
{
    blocs.sort();
    return blocs;
}

// A page description made of the given pages, each the inside of one "Ecran" element.
QString Pages(const DossierTest& d, std::initializer_list<const char*> ecrans)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Exercice>\r\n"
                     "<Parametres><Flag.PageM/></Parametres>\r\n";
    for (const char* e : ecrans)
        xml += QByteArray("<Ecran>") + e + "</Ecran>\r\n";
    xml += "</Exercice>\r\n";
    d.ecrit(QStringLiteral("Lu_Exercice.xml"), xml);
    return d.fichier(QStringLiteral("Lu_Exercice.xml"));
}

const char* const kDocument = "<Data.TypePage>Document</Data.TypePage>";

} // namespace

TEST(OrdreEcrans, LevelListsOfTheFivePagePackage)
{
    DossierTest d;
    // Page 1 a document page, pages 2-3 exercise pages of level F, pages 4-5 of level D.
    const QString chemin = Pages(d, {
        kDocument,
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageF>0</Flag.PageF>",
        "<Flag.PageF/><Data.TypePage>Exercice</Data.TypePage>",
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageD/>",
        "<Flag.PageD/><Data.TypePage>Exercice</Data.TypePage>",
    });
    EXPECT_EQ(OrdreEcrans(chemin, QStringLiteral("F"), false), T("010203"));
    EXPECT_EQ(OrdreEcrans(chemin, QStringLiteral("D"), false), T("010405"));
    EXPECT_EQ(OrdreEcrans(chemin, QStringLiteral("M"), false), T("0102030405"));  // no exercise page of its own
    EXPECT_EQ(OrdreEcrans(chemin, QStringLiteral("X"), false), T("0102030405"));

    QSet<QString> suites;
    for (std::uint64_t graine = 1; graine <= 20; ++graine) {
        GraineAleatoire(graine);
        const QString liste = OrdreEcrans(chemin, QStringLiteral("D"), true);
        ASSERT_EQ(liste.left(2), T("01"));
        ASSERT_EQ(Tries(Blocs(liste, 2)), QStringList({T("01"), T("04"), T("05")}));
        suites.insert(liste);
    }
    EXPECT_EQ(suites.size(), 2);  // both orders of 04 and 05 come up
}

TEST(OrdreEcrans, RandomOrderKeepsTheLevelsOwnFirstPage)
{
    DossierTest d;
    // The first page is an exercise page of another level: it is neither added nor put first,
    // and no page of the level is dropped.
    const QString chemin = Pages(d, {
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageF/>",
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageD/>",
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageD/>",
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageD/>",
    });
    for (std::uint64_t graine = 1; graine <= 10; ++graine) {
        GraineAleatoire(graine);
        const QString liste = OrdreEcrans(chemin, QStringLiteral("D"), true);
        EXPECT_EQ(liste.left(2), T("02")) << liste.toStdString();
        EXPECT_EQ(Tries(Blocs(liste, 2)), QStringList({T("02"), T("03"), T("04")})) << liste.toStdString();
    }
}

TEST(OrdreEcrans, DocumentPagesUnmarkedPagesAndEmptyPackages)
{
    DossierTest d;
    // A document page marked for F comes twice in F: where its mark and its type stand.
    const QString chemin = Pages(d, {
        "<Flag.PageF/><Data.TypePage>exercice</Data.TypePage>",
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageF/>",
        "<Texte.Consigne>ni type ni niveau</Texte.Consigne>",
        "<Data.TypePage>Exercice</Data.TypePage><Flag.PageM/>",
    });
    EXPECT_EQ(OrdreEcrans(chemin, QStringLiteral("F"), false), T("010102"));
    EXPECT_EQ(OrdreEcrans(chemin, QStringLiteral("M"), false), T("0104"));
    EXPECT_EQ(OrdreEcrans(chemin, QStringLiteral("D"), false), T("01020304"));  // unmarked page 3 only here

    // A page list names 99 pages at the most: the pages after them are left out.
    QByteArray cent = "<Exercice>";
    for (int i = 0; i < 100; ++i)
        cent += "<Ecran/>";
    d.ecrit(QStringLiteral("cent.xml"), cent + "</Exercice>");
    const QString liste = OrdreEcrans(d.fichier(QStringLiteral("cent.xml")), QStringLiteral("M"), false);
    EXPECT_EQ(liste.size(), 198);
    EXPECT_TRUE(liste.endsWith(QStringLiteral("9899")));

    const QString vide = Pages(d, {});
    EXPECT_EQ(OrdreEcrans(vide, QStringLiteral("F"), false), T(""));
    EXPECT_EQ(OrdreEcrans(vide, QStringLiteral("F"), true), T("01"));
    d.ecrit(QStringLiteral("Lu_Exercice.xml"), "<Exercice><Ecran>");
    EXPECT_EQ(OrdreEcrans(vide, QStringLiteral("M"), false), T(""));
    EXPECT_EQ(OrdreEcrans(d.fichier(QStringLiteral("absent.xml")), QStringLiteral("M"), true), T("01"));
}

TEST(MelangeBlocs, PermutesAndMovesEveryDistinctBlock)
{
    const QString texte = QStringLiteral("0001000200030004000500060007");
    const QString trois = QStringLiteral("aabbcc");
    for (std::uint64_t graine = 1; graine <= 50; ++graine) {
        GraineAleatoire(graine);
        const QString s = MelangeBlocs(texte, 4);
        ASSERT_EQ(Tries(Blocs(s, 4)), Tries(Blocs(texte, 4))) << s.toStdString();
        const QString t = MelangeBlocs(trois, 2);
        const QStringList blocs = Blocs(t, 2);
        ASSERT_EQ(Tries(blocs), Tries(Blocs(trois, 2))) << t.toStdString();
        for (qsizetype i = 0; i < blocs.size(); ++i)
            EXPECT_NE(blocs[i], Blocs(trois, 2)[i]) << t.toStdString();
    }

    // Two blocks may stay as they are; equal blocks and odd lengths keep every character.
    GraineAleatoire(7);
    EXPECT_EQ(Tries(Blocs(MelangeBlocs(QStringLiteral("0102"), 2), 2)), QStringList({T("01"), T("02")}));
    EXPECT_EQ(MelangeBlocs(QStringLiteral("xxxxxx"), 2), T("xxxxxx"));
    EXPECT_EQ(Tries(MelangeBlocs(QStringLiteral("abcde"), 2).split(QString(), Qt::SkipEmptyParts)),
              QStringList({T("a"), T("b"), T("c"), T("d"), T("e")}));
    EXPECT_EQ(MelangeBlocs(QString(), 2), T(""));
    EXPECT_EQ(MelangeBlocs(QStringLiteral("abc"), 0), T("abc"));
}

TEST(MelangeNumeros, EveryNumberComesOnceAtEveryCount)
{
    struct Cas {
        int premier, dernier;
    };
    const Cas cas[] = {{0, 0}, {0, 98}, {0, 99}, {0, 100}, {1, 1000}, {9, 12}, {-3, 3}};
    for (const Cas& c : cas) {
        GraineAleatoire(c.dernier);
        QList<int> attendus(c.dernier - c.premier + 1);
        std::iota(attendus.begin(), attendus.end(), c.premier);
        QList<int> nombres = MelangeNumeros(c.dernier, c.premier);
        const bool bouge = nombres != attendus;
        std::sort(nombres.begin(), nombres.end());
        EXPECT_EQ(nombres, attendus) << c.premier << " to " << c.dernier;
        // From three numbers on, the passes go on while one keeps its place.
        if (attendus.size() > 2) {
            EXPECT_TRUE(bouge) << c.premier << " to " << c.dernier;
        }
    }
    EXPECT_TRUE(MelangeNumeros(0, 1).isEmpty());

    // A list shuffled keeps each of its numbers, an equal one in place counting as in place.
    GraineAleatoire(5);
    QList<int> liste{7, 7, 3, 1, 3, 9};
    QList<int> melange = MelangeEntiers(liste);
    bool unEnPlace = false;
    for (int i = 0; i < liste.size(); ++i)
        unEnPlace = unEnPlace || melange[i] == liste[i];
    EXPECT_FALSE(unEnPlace);
    std::sort(melange.begin(), melange.end());
    std::sort(liste.begin(), liste.end());
    EXPECT_EQ(melange, liste);
    EXPECT_TRUE(MelangeEntiers({}).isEmpty());
}
