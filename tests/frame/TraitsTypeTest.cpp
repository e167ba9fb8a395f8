/*
 * Checks the table that gives each exercise type its traits, first row by row, then by tallies.
 * Compte and Noms both run a criterion over TableTypes(), one giving the number of rows that meet
 * it and the other their names. A change to one row thus shows as a wrong number or list, and a
 * new type means going through the tallies again.
 */
#include "exercises/frame/TraitsType.h"
#include "support/Soutien.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

int Compte(const std::function<bool(const TraitsType&)>& critere)
{
    // Kept in a variable so that begin and end belong to the same object.
    const auto table = TableTypes();
    return int(std::count_if(table.begin(), table.end(), critere));
}

QStringList Noms(const std::function<bool(const TraitsType&)>& critere)
{
    QStringList noms;
    // Names come out in the order of the table, and the lists expected below depend on it.
    for (const TraitsType& t : TableTypes())
        if (critere(t))
            noms.append(QString::fromUtf8(t.nom));
    return noms;
}

} // namespace

TEST(TraitsType, TheTableHoldsTheTwentyEightTypesOnce)
{
    QSet<QString> noms;
    for (const TraitsType& t : TableTypes()) {
        noms.insert(QString::fromUtf8(t.nom));
        // Compares addresses: the search must give back the row itself. Were a name there twice,
        // one of its two rows would fail here.
        EXPECT_EQ(TraitsDuType(QString::fromUtf8(t.nom)), &t);
        // Every page that has no instruction sound starts with "transi".
        EXPECT_TRUE(t.PrefixesSons().contains(QStringLiteral("transi"))) << t.nom;
    }
    // 28 different names for 28 rows: no name comes twice.
    EXPECT_EQ(noms.size(), 28);
    EXPECT_EQ(TableTypes().size(), 28u);
    // The search minds capitals, and the document reader has no row: both give null.
    EXPECT_EQ(TraitsDuType(QStringLiteral("exotrous")), nullptr);
    EXPECT_EQ(TraitsDuType(QStringLiteral("ExoDocument")), nullptr);
}

TEST(TraitsType, RowsAgreeWithTheCountsOfEachRule)
{
    // 21 rows with the trait and the 7 named below without it make the 28.
    EXPECT_EQ(Compte([](auto& t) { return t.choixNiveau; }), 21);
    EXPECT_EQ(Noms([](auto& t) { return !t.choixNiveau; }),
              QStringList({"ExoCompteur", "ExoHorloge", "ExoOrdreGr", "ExoProblemes", "ExoRelieTexte", "ExoTransforme",
                           "ExoTrous"}));
    EXPECT_EQ(Compte([](auto& t) { return t.blancInterdit; }), 8);
    EXPECT_EQ(Compte([](auto& t) { return !t.consigneCRLF; }), 6);
    EXPECT_EQ(Compte([](auto& t) { return t.litImage; }), 24);
    // Word copying reads its show flags itself: they flash its model. Flash reading has no
    // show-first view: every page starts at once.
    EXPECT_EQ(Compte([](auto& t) { return t.litMontrer; }), 15);
    EXPECT_FALSE(TraitsDuType(QStringLiteral("ExoLectureFlash"))->litMontrer);
    EXPECT_EQ(Compte([](auto& t) { return t.litMontrerNiveau; }), 14);
    EXPECT_EQ(Compte([](auto& t) { return t.litSilence; }), 11);
    EXPECT_EQ(Noms([](auto& t) { return QString::fromUtf8(t.suffixe) == QLatin1String(" - Pointe"); }),
              QStringList({"ExoAssocie", "ExoCompteur", "ExoPointe", "ExoTransforme"}));

    // These four styles cover 19 + 2 + 2 + 2 = 25 rows; the three others have another style.
    EXPECT_EQ(Compte([](auto& t) { return t.entete == StyleEntete::Consigne; }), 19);
    EXPECT_EQ(Compte([](auto& t) { return t.entete == StyleEntete::TiretsToujours; }), 2);
    EXPECT_EQ(Compte([](auto& t) { return t.entete == StyleEntete::SujetApresTiret; }), 2);
    EXPECT_EQ(Compte([](auto& t) { return t.entete == StyleEntete::SujetEnItalique; }), 2);

    EXPECT_EQ(Noms([](auto& t) { return t.abandon == EntreeAbandon::Aucune; }), QStringList({"ExoBalance"}));
    EXPECT_EQ(Compte([](auto& t) { return t.abandon == EntreeAbandon::VerificationFinale; }), 9);
    EXPECT_EQ(Compte([](auto& t) { return t.suiteApresAbandon; }), 8);
    EXPECT_EQ(Compte([](auto& t) { return t.barreDecalee; }), 4);

    EXPECT_EQ(Compte([](auto& t) { return t.recommencer == Recommencer::Aucun; }), 16);
    EXPECT_EQ(Compte([](auto& t) { return t.boutonMelanger; }), 3);
    EXPECT_EQ(Compte([](auto& t) { return t.boutonZoom; }), 13);
    EXPECT_EQ(Compte([](auto& t) { return t.consigneOrale == ConsigneOrale::ParAffichage; }), 3);

    // The arrows are counted for the rows without a keyboard of their own: 3 + 18 + 5 + 2 = 28, so
    // each row falls in one of these four groups.
    EXPECT_EQ(Compte([](auto& t) { return t.clavierPropre; }), 3);
    EXPECT_EQ(Compte([](auto& t) { return !t.clavierPropre && t.fleches == Fleches::Quatre; }), 18);
    EXPECT_EQ(Compte([](auto& t) { return !t.clavierPropre && t.fleches == Fleches::HautBas; }), 5);
    EXPECT_EQ(Compte([](auto& t) { return !t.clavierPropre && t.fleches == Fleches::Aucune; }), 2);
    EXPECT_EQ(Compte([](auto& t) { return !t.echapMasqueAvant; }), 4);
    EXPECT_EQ(Noms([](auto& t) { return t.transiAttendu; }), QStringList({"ExoRelieTexte"}));
    // The types whose pages are worked on their picture.
    EXPECT_EQ(Noms([](auto& t) { return t.imageRequise; }),
              QStringList({"ExoColoriage", "ExoColorieMath", "ExoDeplacement", "ExoPlaceMath", "ExoPointe",
                           "ExoRegroupeMath"}));
    // A rule between two traits: a type that cannot do without its picture must also read it.
    EXPECT_EQ(Compte([](auto& t) { return t.imageRequise && !t.litImage; }), 0);
}
