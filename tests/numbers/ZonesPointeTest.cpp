// The zone list of the pointing exercise and the zones' states through a page.
#include "exercises/numbers/ZonesPointe.h"

#include "support/Soutien.h"

#include <gtest/gtest.h>

namespace {

// A zone of 30 characters at x, 100 twips from the top, 200 x 200 twips, of the kind given.
QString Zone(int x, char genre)
{
    // The number is padded to five digits: Zone(300, '0') gives "X00300 Y00100 L00200 H00200 G0".
    // The length must stay 30, because the number of zones is worked out from the length of the
    // list.
    return QStringLiteral("X%1 Y00100 L00200 H00200 G%2").arg(x, 5, 10, QLatin1Char('0')).arg(QLatin1Char(genre));
}

// Three targets (0, 2, 4), two decoys (1, 3) and an inert zone (5).
QString Page()
{
    return QStringList{Zone(0, '2'), Zone(300, '0'), Zone(600, '2'), Zone(900, '0'), Zone(1200, '2'), Zone(1500, '1')}
        .join(QLatin1Char('|'));
}

Marque MarqueDe(const PointageZones& p, int i) { return p.Zones().at(i).marque; }

} // namespace

// The number of zones comes from the length of the list, not from its separators.
TEST(ZonesPointe, TheListGivesItsZonesByLengthAndEachFieldByItsLetter)
{
    const QString a = T("X00800 Y00400 L01000 H00600 G2");
    ASSERT_EQ(a.size(), 30);
    // The counts fit the length divided by 31, a zone and its separator, then rounded: 61 / 31 =
    // 1.97 gives 2, 15 / 31 = 0.48 gives 0 and 16 / 31 = 0.52 gives 1. A final separator therefore
    // changes nothing.
    struct Cas {
        const char* nom;
        QString liste;
        int zones;
    } cas[] = {
        {"two zones, 61 characters", a + "|" + a, 2},
        {"two zones and a final separator, 62 characters", a + "|" + a + "|", 2},
        {"one zone", a, 1},
        {"nothing", QString(), 0},
        {"15 characters round to 0", a.left(15), 0},
        {"16 characters round to 1", a.left(16), 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LitZones(c.liste).size(), std::size_t(c.zones)) << c.nom;

    const DescripteurZone z = LitZone(a);
    EXPECT_EQ(z.rectangle, QRectF(800, 400, 1000, 600));
    EXPECT_EQ(z.genre, GenreZone::Cible);
    // Fields are found by their letter, wherever it stands.
    EXPECT_EQ(LitZone(T("G0 H00050 L00070 Y00030 X00010")).rectangle, QRectF(10, 30, 70, 50));
}

TEST(ZonesPointe, EmptyPiecesMissingPiecesAndUnknownKindsTakeNoPart)
{
    const QString a = Zone(100, '2');
    // An empty piece between two zones: the count of 62 characters keeps the first two pieces.
    std::vector<DescripteurZone> zones = LitZones(a + "||" + a);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_FALSE(zones[0].vide());
    EXPECT_TRUE(zones[1].vide());
    // A long piece without separators promises two zones; the second is empty.
    zones = LitZones(a + a.left(30) + "  ");
    // Again 30 + 30 + 2 = 62 characters promise two zones, but there is a single piece to read.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_TRUE(zones[1].vide());

    // Only 2 makes a target and only 0 a decoy. Another digit, a letter, a missing value or a
    // missing G gives an inert zone, not a failure.
    struct Cas {
        const char* piece;
        GenreZone genre;
    } genres[] = {
        {"X00100 Y00100 L00200 H00200 G2", GenreZone::Cible},
        {"X00100 Y00100 L00200 H00200 G0", GenreZone::Leurre},
        {"X00100 Y00100 L00200 H00200 G1", GenreZone::Inerte},
        {"X00100 Y00100 L00200 H00200 G7", GenreZone::Inerte},
        {"X00100 Y00100 L00200 H00200 Gx", GenreZone::Inerte},
        {"X00100 Y00100 L00200 H00200 G", GenreZone::Inerte},
        {"X00100 Y00100 L00200 H00200 K2", GenreZone::Inerte},
    };
    for (const Cas& c : genres)
        EXPECT_EQ(LitZone(T(c.piece)).genre, c.genre) << c.piece;

    // Empty and inert zones neither count nor take a mark.
    PointageZones p;
    // This list is 62 characters long too, so it keeps the target and the empty piece, and the
    // zone of kind 7 is cut off. The next list is the one that brings in an inert zone.
    p.Charge(a + "||" + Zone(400, '7'));
    EXPECT_EQ(p.Zones().size(), 2u);
    EXPECT_EQ(p.Cibles(), 1);
    p.Charge(Zone(0, '7') + "|" + Zone(400, '2'));
    p.Commence(false);
    EXPECT_EQ(p.Clique(0), ClicZone::Rien);
    EXPECT_EQ(MarqueDe(p, 0), Marque::Cachee);
    // A click on an inert zone is not a click beside the zones either.
    EXPECT_EQ(p.ClicsDehors(), 0);
}

TEST(ZonesPointe, ClicksToggleMarksAndCountBesideTheZonesOnlyWhileThePictureTakesThem)
{
    PointageZones p;
    p.Charge(Page());
    EXPECT_EQ(p.Cibles(), 3);
    // Charge alone does not open the picture; before Commence clicks are ignored, on a zone or
    // beside it.
    EXPECT_EQ(p.Clique(0), ClicZone::Rien) << "the picture waits for the start";
    EXPECT_EQ(p.ClicImage(), ClicZone::Rien);
    p.Commence(false);
    EXPECT_EQ(p.Clique(0), ClicZone::Marque);
    EXPECT_EQ(MarqueDe(p, 0), Marque::Pupille);
    EXPECT_EQ(p.Clique(0), ClicZone::Demarque);
    EXPECT_EQ(MarqueDe(p, 0), Marque::Cachee);
    EXPECT_EQ(p.Clique(1), ClicZone::Marque) << "a decoy takes a mark as a target does";
    EXPECT_EQ(p.Clique(5), ClicZone::Rien) << "inert";
    EXPECT_EQ(p.ClicImage(), ClicZone::Dehors);
    // The click on the picture before the start and the one on the inert zone have left no trace
    // in this count.
    EXPECT_EQ(p.ClicsDehors(), 1);
}

TEST(ZonesPointe, ShowFirstShowsTheTargetsAndTheStartTakesThemAway)
{
    PointageZones p;
    p.Charge(Page());
    p.MontreCibles();
    for (int i : {0, 2, 4})
        EXPECT_EQ(MarqueDe(p, i), Marque::Montree) << i;
    EXPECT_EQ(MarqueDe(p, 1), Marque::Cachee);
    // While the targets are shown the decoys are closed as well, so no mark can be placed before
    // the start.
    EXPECT_FALSE(p.Zones().at(1).active);
    p.Commence(true);
    EXPECT_EQ(MarqueDe(p, 0), Marque::Cachee);
    EXPECT_TRUE(p.Zones().at(1).active);
    EXPECT_TRUE(p.DessinActif());
}

TEST(ZonesPointe, AChecksJudgesTheMarkedZonesAndGivesTheRestBack)
{
    PointageZones p;
    p.Charge(Page());
    p.Commence(false);
    p.Clique(0);
    p.Clique(2);
    p.Clique(3);
    QList<QPair<int, Jugement>> juges;
    // With false, Juge reports the marked zones alone: target 4 and decoy 1, left unmarked, do not
    // reach the callback.
    p.Juge(false, [&](int i, Jugement j) { juges.append({i, j}); });
    EXPECT_EQ(juges, (QList<QPair<int, Jugement>>{{0, Jugement::Trouvee}, {2, Jugement::Trouvee}, {3, Jugement::Erreur}}));
    EXPECT_EQ(MarqueDe(p, 0), Marque::Trouvee);
    // A wrong decoy loses the pupil's mark and gets a cross, kept in a field of its own.
    EXPECT_EQ(MarqueDe(p, 3), Marque::Cachee);
    EXPECT_TRUE(p.Zones().at(3).croix);
    // Three targets less the two found.
    EXPECT_EQ(p.Restantes(), 1);
    // The picture stays closed after a check until Reprend opens it again.
    EXPECT_FALSE(p.DessinActif());

    p.Reprend();
    // Reprend reopens only the zones that have not been judged, so a found target cannot be
    // unmarked and a crossed decoy cannot be marked again.
    EXPECT_FALSE(p.Zones().at(0).active) << "judged";
    EXPECT_TRUE(p.Zones().at(4).active);
    EXPECT_EQ(p.Clique(0), ClicZone::Dehors) << "a judged zone lets the click through to the picture";
    EXPECT_EQ(p.Clique(3), ClicZone::Dehors);
    p.Clique(4);
    juges.clear();
    p.Juge(false, [&](int i, Jugement j) { juges.append({i, j}); });
    // Decoy 3 was judged at the first check and is not reported again, which keeps the errors at
    // 1.
    EXPECT_EQ(juges, (QList<QPair<int, Jugement>>{{4, Jugement::Trouvee}})) << "each decoy counts once";
    EXPECT_EQ(p.Trouves(), 3);
    EXPECT_EQ(p.Erreurs(), 1);
    // The two clicks on judged zones, 0 and 3, were counted as beside the zones.
    EXPECT_EQ(p.ClicsDehors(), 2);
}

TEST(ZonesPointe, TheGiveUpJudgesTheMarksThenShowsTheMissedTargetsInRed)
{
    PointageZones p;
    p.Charge(Page());
    p.Commence(false);
    p.Clique(0);
    p.Clique(2);
    QList<QPair<int, Jugement>> juges;
    // With true, the targets left without a mark are reported too, here zone 4.
    p.Juge(true, [&](int i, Jugement j) { juges.append({i, j}); });
    EXPECT_EQ(juges, (QList<QPair<int, Jugement>>{{0, Jugement::Trouvee}, {2, Jugement::Trouvee}, {4, Jugement::Manquee}}));
    EXPECT_EQ(MarqueDe(p, 4), Marque::Manquee);
    EXPECT_EQ(p.Trouves(), 2);
    // A missed target is not an error; errors come from marked decoys.
    EXPECT_EQ(p.Erreurs(), 0);
    EXPECT_EQ(p.Zones().at(4).etat, EtatCible::Reglee);
}

TEST(ZonesPointe, AQuickViewShowsEveryTargetLeftForItsTimeThenThePupilsMarksComeBack)
{
    PointageZones p;
    // The added zone has index 6 and is a fourth target, so that several are left after the first
    // check.
    p.Charge(Page() + "|" + Zone(1800, '2'));
    ASSERT_EQ(p.Cibles(), 4);
    p.Commence(false);
    p.Clique(0);  // a target, found at the check
    p.Clique(1);
    // The callback may be empty: the zones are judged all the same.
    p.Juge(false, {});
    p.Reprend();
    p.Clique(2);  // a target marked
    p.Clique(3);  // a decoy marked
    // Targets 2, 4 and 6 are still to be found at this point; the mark on 2 has not been judged.
    EXPECT_EQ(p.DebutVue(), 900);
    EXPECT_FALSE(p.DessinActif());
    EXPECT_FALSE(p.Zones().at(2).active);
    EXPECT_EQ(MarqueDe(p, 0), Marque::Trouvee);
    // A target the pupil has marked gets a state of its own during the view, different from that
    // of an unmarked one. FinVue can then give the mark back to 2 and hide 4.
    EXPECT_EQ(MarqueDe(p, 2), Marque::PupilleVue);
    EXPECT_EQ(MarqueDe(p, 3), Marque::Pupille) << "decoys show nothing";
    EXPECT_EQ(MarqueDe(p, 4), Marque::Montree);
    EXPECT_EQ(p.Clique(4), ClicZone::Rien);
    p.FinVue();
    EXPECT_EQ(MarqueDe(p, 0), Marque::Trouvee);
    EXPECT_EQ(MarqueDe(p, 2), Marque::Pupille);
    EXPECT_EQ(MarqueDe(p, 3), Marque::Pupille);
    EXPECT_EQ(MarqueDe(p, 4), Marque::Cachee);
    EXPECT_TRUE(p.Zones().at(4).active);
    // The end of the view reopens the zones still in play, not the target found at the check.
    EXPECT_FALSE(p.Zones().at(0).active);
    EXPECT_TRUE(p.DessinActif());
}
