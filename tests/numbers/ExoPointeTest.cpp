// The pointing window on a white picture of 200 x 100 pixels whose zones stand side by side:
// three targets, two decoys and an inert zone, clicked with the mouse through the window.
#include "MotsEssai.h"

#include "core/Globals.h"
#include "core/ModuleMultimedia.h"
#include "core/Script.h"
#include "core/SequenceRythmee.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoPointe.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// Republishes the zones, the picture, the illustration, the timer and the buttons for the tests.
// Note that Bouton holds the clickable widgets and Zones() the model with the marks, both in the
// order of the list.
class Pointe : public ExoPointe {
public:
    using ExoPointe::ExoPointe;
    using ExoPointe::Bouton;
    using ExoPointe::Btn_LectureIllustration;
    using ExoPointe::Dessin;
    using ExoPointe::Etiq_Commentaire;
    using ExoPointe::Illustration;
    using ExoPointe::Timer1;
    using ExoPointe::Vérifier;
    using ExoPointe::Zones;
    using ExoCommun::Btn_Aide;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
};

// A zone of 300 x 300 twips (20 pixels) at x, 300 twips from the top, of the kind given.
QString Zone(int x, char genre)
{
    // The numbers are padded to five digits with zeros: Zone(450, '0') gives X00450 Y00300 L00300
    // H00300 G0. Kind 2 is a target, 0 a decoy and 1 an inert zone.
    return QStringLiteral("X%1 Y00300 L00300 H00300 G%2").arg(x, 5, 10, QLatin1Char('0')).arg(QLatin1Char(genre));
}

// Targets 1, 3 and 5, decoys 2 and 4, inert 6, then further zones.
QString Zones(const QStringList& autres = {})
{
    // Zones start every 450 twips and are 300 wide, which leaves 10 pixels between them. The sixth
    // ends at 2550 twips, pixel 170, so the right edge of the picture stays free for clicks beside
    // the zones.
    QStringList zones{Zone(0, '2'), Zone(450, '0'), Zone(900, '2'), Zone(1350, '0'), Zone(1800, '2'), Zone(2250, '1')};
    return (zones + autres).join(QLatin1Char('|'));
}

QString Cles(const QString& zones, const char* autres = "")
{
    return QStringLiteral("<Texte.ListePoints>") + zones
        + QStringLiteral("</Texte.ListePoints><Data.ImageFichier>ferme.png</Data.ImageFichier>") + T(autres);
}

class PointeTest : public MotsTest {
protected:
    // Shows the window and waits until it is exposed, because the clicks go through its window
    // handle, which needs a window really on screen. The caller's files come along with the
    // background picture.
    std::unique_ptr<Pointe> Lance(const QString& cles, const char* parametres = "", QList<EntreeZip> autres = {})
    {
        SonsRetour();
        autres.append({"ferme.png", Png(QSize(200, 100), Qt::white)});
        auto f = MotsTest::Lance<Pointe>(DescriptionMots({EcranExercice(cles)}, parametres), autres);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    // A click through the window at the point of the picture (pixels), as the mouse makes it:
    // it reaches whatever takes clicks there.
    static void Clique(Pointe& f, QPoint dansDessin)
    {
        // The click is sent to the window and not to a widget, so Qt itself picks the receiver.
        // Sent straight to a zone's widget, it would not show what a disabled zone lets through.
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.Dessin->mapTo(&f, dansDessin));
        QCoreApplication::processEvents();
    }
    // A click in the middle of zone n (from 1).
    static void CliqueZone(Pointe& f, int n) { Clique(f, f.Bouton.at(n - 1)->geometry().center()); }
    // Reads the mark from the model, with n counted from 1 as in CliqueZone.
    static Marque MarqueDe(const Pointe& f, int n) { return f.Zones().Zones().at(n - 1).marque; }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
    int Sons(const char* prefixe) const { return SonsJoues(moteur, T(prefixe)); }
};

} // namespace

// Marks, unmarks, checks, then finds the last target. Three targets found less one decoy marked
// gives 2 of 3, written 067; the two clicks beside the zones appear in the report and do not
// change the score.
TEST_F(PointeTest, ThreeTargetsAndTwoDecoysAskForTheLastThenScore67WithTheClicksBesideReported)
{
    auto f = Lance(Cles(Zones()));
    ASSERT_EQ(f->Bouton.size(), 6u);
    EXPECT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    CliqueZone(*f, 1);
    CliqueZone(*f, 3);
    CliqueZone(*f, 2);
    CliqueZone(*f, 6);
    EXPECT_EQ(MarqueDe(*f, 1), Marque::Pupille);
    EXPECT_EQ(MarqueDe(*f, 6), Marque::Cachee) << "inert";
    // One for each of zones 1, 3 and 2; the click on the inert zone 6 plays nothing of the kind.
    EXPECT_EQ(Sons("annule"), 3) << "a mark plays annule";
    CliqueZone(*f, 5);
    // A second click on the same zone takes its mark away, so target 5 is left unfound for the
    // first check.
    CliqueZone(*f, 5);
    EXPECT_EQ(MarqueDe(*f, 5), Marque::Cachee);
    EXPECT_EQ(Sons("pointe"), 1) << "taking a mark away plays pointe";
    Clique(*f, {190, 90});
    // The count is 1 and not 2, so the earlier click on the inert zone was not taken for a click
    // beside.
    EXPECT_EQ(f->Zones().ClicsDehors(), 1);
    EXPECT_EQ(Sons("possib"), 1);
    SauveCapture(f.get(), T("pointe-marques"));

    f->Btn_Vérifier->click();
    SauveCapture(f.get(), T("pointe-verifie"));
    EXPECT_EQ(f->Etiq_Commentaire->text(), T("Il en reste 1 à trouver"));
    EXPECT_TRUE(f->Etiq_Commentaire->isVisibleTo(f.get()));
    EXPECT_EQ(MarqueDe(*f, 1), Marque::Trouvee);
    EXPECT_TRUE(f->Zones().Zones().at(1).croix);
    // Targets 1 and 3 are confirmed with a sound each, and the marked decoy 2 gets the failure
    // sound and a cross.
    EXPECT_EQ(Sons("reussi"), 2);
    EXPECT_EQ(Sons("echec"), 1);
    // The marks and the cross stand on the zones' rectangles.
    EXPECT_EQ(f->Dessin->Traits().size(), 2u);
    // A cross is two lines, the diagonals of the zone. The first runs from the top left to the
    // bottom right corner of zone 2, which has index 1.
    EXPECT_EQ(f->Dessin->Traits().front(), QLineF(f->Bouton[1]->Rectangle().topLeft(), f->Bouton[1]->Rectangle().bottomRight()));

    // A judged zone is disabled: the click passes through to the picture and counts beside.
    CliqueZone(*f, 1);
    EXPECT_EQ(f->Zones().ClicsDehors(), 2);
    EXPECT_EQ(MarqueDe(*f, 1), Marque::Trouvee);
    CliqueZone(*f, 5);
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Dessin->isEnabled());
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("067"));
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("1"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]")
                    .contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 1\\par ¬Clics en dehors des zones : 2\\par ¬")))
        << Bilan("[BILAN.RAPPORT_RTF]").toStdString();
}

// Checks at 125 % that the zones grow with the screen scale, and that a page set to show first
// keeps its picture disabled until Btn_Commencer is clicked.
TEST_F(PointeTest, ZonesFollowTheScreenScaleAndShowFirstShowsTheTargetsUntilTheStart)
{
    const int echelle = EchelleEcran;
    // EchelleEcran is shared by the whole program, so it must be put back for the other tests. The
    // guard does it even when an ASSERT leaves the test early.
    const auto remet = qScopeGuard([echelle] { EchelleEcran = echelle; });
    // Must be set before Lance, since the zones take their size when the page is built.
    EchelleEcran = 125;
    auto f = Lance(Cles(T("X00800 Y00400 L01000 H00600 G2|X00100 Y00100 L00200 H00200 G0|"),
                        "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>"));
    // The list ends with a bar, and this must not create a third, empty zone.
    ASSERT_EQ(f->Bouton.size(), 2u);
    // Every number is multiplied by 1.25: 800 gives 1000, 400 gives 500, 1000 gives 1250 and 600
    // gives 750.
    EXPECT_EQ(f->Bouton[0]->Rectangle(), QRectF(1000, 500, 1250, 750));
    EXPECT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    EXPECT_EQ(MarqueDe(*f, 1), Marque::Montree);
    EXPECT_FALSE(f->Dessin->isEnabled());
    SauveCapture(f.get(), T("pointe-montrer"));
    f->Btn_Commencer->click();
    EXPECT_EQ(MarqueDe(*f, 1), Marque::Cachee);
    EXPECT_TRUE(f->Dessin->isEnabled());
    EXPECT_TRUE(f->Bouton[0]->EstActif());
    EXPECT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
}

// Finds targets 1 and 3 and gives up on 5. A missed target is not an error: 2 found less 0 errors
// is 2 of 3, so 067.
TEST_F(PointeTest, TheGiveUpShowsTheMissedTargetInRedAndScoresOnlyWhatWasFound)
{
    auto f = Lance(Cles(Zones()), "<Flag.PasserEcran>1</Flag.PasserEcran>");
    CliqueZone(*f, 1);
    CliqueZone(*f, 3);
    // The answer to the confirmation must be ready before the click, because the dialog opened by
    // Btn_Passer holds the test until it is closed.
    RepondDialogue("Btn_Gauche");
    f->findChild<QPushButton*>(QStringLiteral("Btn_Passer"))->click();
    EXPECT_EQ(MarqueDe(*f, 5), Marque::Manquee);
    EXPECT_EQ(MarqueDe(*f, 1), Marque::Trouvee);
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    SauveCapture(f.get(), T("pointe-abandon"));
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("067"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T(" ===> \\cf1  Abandon sur cette feuille\\cf0")));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 3 - Trouvés : 2 - Erreurs : 0")));
}

// The 200 added targets overlap and lie beyond the right edge of the picture; that does not matter
// here, as none is clicked and only their number sets the duration.
TEST_F(PointeTest, AQuickViewOfAPageOfManyTargetsLastsTenSecondsAtMost)
{
    QStringList cibles;
    for (int i = 0; i < 200; ++i)
        cibles << Zone(3000 + i * 30, '2');
    auto f = Lance(Cles(Zones(cibles), "<Data.NombreAideFugitives>1</Data.NombreAideFugitives>"));
    f->Btn_Aide->click();
    // 203 targets at 100 ms each plus 500 ms would make 20,800 ms; the interval stops at 10,000.
    EXPECT_EQ(f->Timer1->interval(), 10000) << "203 targets would ask for 20.8 s";
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 0"));
}

// Marks a target and a decoy, then takes two quick views: the first ends with the real timer, the
// second by calling its handler. The pupil's marks must survive both, and the views do not lower
// the score.
TEST_F(PointeTest, AQuickViewOfFourTargetsLasts900MsThenThePupilsMarksComeBack)
{
    // The seventh zone runs from pixel 180 to 200, so it still fits in the picture and can be
    // clicked. It is the fourth target.
    auto f = Lance(Cles(Zones({Zone(2700, '2')}), "<Data.NombreAideFugitives>2</Data.NombreAideFugitives>"));
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 2"));
    ASSERT_TRUE(f->Btn_Aide->isEnabled());
    CliqueZone(*f, 1);
    CliqueZone(*f, 2);
    f->Btn_Aide->click();
    EXPECT_TRUE(f->Timer1->isActive());
    // 100 ms for each of the four targets plus 500 ms.
    EXPECT_EQ(f->Timer1->interval(), 900);
    // A target the pupil had already marked gets a mark of its own during the view, different from
    // that of the targets merely shown.
    EXPECT_EQ(MarqueDe(*f, 1), Marque::PupilleVue);
    EXPECT_EQ(MarqueDe(*f, 3), Marque::Montree);
    EXPECT_FALSE(f->Dessin->isEnabled());
    EXPECT_FALSE(f->Btn_Vérifier->isEnabled());
    EXPECT_FALSE(f->Btn_Aide->isEnabled());
    EXPECT_EQ(f->Btn_Aide->toolTip(), T("Visualisation rapide - nombre d'essais : 1"));
    SauveCapture(f.get(), T("pointe-vue-rapide"));
    // Clicks during the view reach nothing.
    CliqueZone(*f, 4);
    EXPECT_EQ(MarqueDe(*f, 4), Marque::Cachee);
    EXPECT_EQ(f->Zones().ClicsDehors(), 0);

    // Waits 100 ms longer than the view lasts, so that the timer fires by itself.
    QTest::qWait(1000);
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_EQ(MarqueDe(*f, 1), Marque::Pupille);
    EXPECT_EQ(MarqueDe(*f, 2), Marque::Pupille);
    EXPECT_EQ(MarqueDe(*f, 3), Marque::Cachee);
    EXPECT_TRUE(f->Dessin->isEnabled());
    EXPECT_TRUE(f->Btn_Vérifier->isEnabled());
    f->Btn_Aide->click();
    f->Timer1_Timer();
    EXPECT_FALSE(f->Btn_Aide->isEnabled()) << "no view left, no help text or sound";
    // Takes the mark off decoy 2, which would otherwise cost an error. Target 1 is still marked,
    // so only 3, 5 and 7 remain to be clicked.
    CliqueZone(*f, 2);
    for (int n : {3, 5, 7})
        CliqueZone(*f, n);
    f->Btn_Vérifier->click();
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.NB_AIDES]"), T("2"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}

// A decoy and an inert zone leave nothing to find, so the page is finished as soon as it opens.
// Giving up makes no sense any more and Btn_Passer is disabled.
TEST_F(PointeTest, ACountedPageWithoutTargetsEndsAtOnceAndScores100)
{
    auto f = Lance(Cles(T("X00100 Y00100 L00200 H00200 G0|X00500 Y00100 L00200 H00200 G1")),
                   "<Flag.PasserEcran>1</Flag.PasserEcran>");
    EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get()));
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("Btn_Passer"))->isEnabled());
    f->Btn_Suite->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("0"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 0 - Trouvés : 0 - Erreurs : 0")));
}

// Checks the illustration's place and the order of the sounds, by reading the orders sent to
// moteur. The sound files contain four bytes only, as nothing is really played.
TEST_F(PointeTest, TheIllustrationStandsAboveThePictureAndItsSoundFollowsTheInstruction)
{
    const char* sons = "<Texte.Consigne>Trouve les oiseaux.</Texte.Consigne>"
                       "<Data.ConsigneSonore.Fichier>consigne.wav</Data.ConsigneSonore.Fichier>"
                       "<Data.ImageInactiveFichier>poule.png</Data.ImageInactiveFichier>"
                       "<Data.AideSonore.Fichier>cot.wav</Data.AideSonore.Fichier>";
    // The instruction ends soon after it starts, so that the illustration's sound follows.
    QTimer finConsigne;
    // Plays the part of a sound coming to its end: every 20 ms, a channel still marked as playing
    // is marked as stopped. It must be running before Lance, because both sounds are expected in
    // the list read just after the window opens.
    QObject::connect(&finConsigne, &QTimer::timeout, [this] {
        if (moteur.modes.value(AliasCanalSon) == QLatin1String("playing"))
            moteur.modes[AliasCanalSon] = QStringLiteral("stopped");
    });
    finConsigne.start(20);
    auto f = Lance(Cles(Zones(), sons), "",
                   {{"poule.png", Png(QSize(60, 40), Qt::yellow)}, {"consigne.wav", "RIFF"}, {"cot.wav", "RIFF"}});
    ASSERT_TRUE(f->Illustration->isVisibleTo(f.get()));
    EXPECT_LT(f->Illustration->geometry().bottom(), f->Dessin->y());
    // Beside the illustration's top left corner, covering none of it.
    EXPECT_EQ(f->Btn_LectureIllustration->y(), f->Illustration->y());
    EXPECT_LT(f->Btn_LectureIllustration->geometry().right(), f->Illustration->x());
    EXPECT_TRUE(f->Btn_LectureIllustration->isVisibleTo(f.get()));
    // The list keeps the order of the calls, so index 0 is the first sound opened: the
    // instruction, then the illustration's.
    const QStringList ouverts = moteur.ordres.filter(QStringLiteral("Ouvre canal_son"));
    ASSERT_EQ(ouverts.size(), 2) << ouverts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ouverts[0].contains(QStringLiteral("consigne.wav")));
    EXPECT_TRUE(ouverts[1].contains(QStringLiteral("cot.wav")));
    SauveCapture(f.get(), T("pointe-illustration"));

    // The illustration's own button plays its sound again.
    f->Btn_LectureIllustration->click();
    // Once by itself after the instruction, and once for the click.
    EXPECT_EQ(moteur.ordres.filter(QStringLiteral("Ouvre canal_son")).filter(QStringLiteral("cot.wav")).size(), 2);

    // Sounds kept apart: the instruction alone when the page shows.
    moteur.ordres.clear();
    // The flag is appended after the other keys of the same page. With it the illustration's sound
    // is no longer started by the page, but its button must still be there to play it.
    auto g = Lance(Cles(Zones(), sons).append(T("<Flag.DissocierSons>1</Flag.DissocierSons>")), "",
                   {{"poule.png", Png(QSize(60, 40), Qt::yellow)}, {"consigne.wav", "RIFF"}, {"cot.wav", "RIFF"}});
    EXPECT_EQ(moteur.ordres.filter(QStringLiteral("Ouvre canal_son")).size(), 1);
    EXPECT_TRUE(g->Btn_LectureIllustration->isVisibleTo(g.get()));
}

// A page of 10,000 targets: the give-up shows its first misses one by one with their sound, then
// the rest at once; however long judging them takes, the first miss is heard.
TEST_F(PointeTest, TheGiveUpOf10000TargetsIsPacedThenShowsTheRestAtOnce)
{
    QStringList zones;
    // Lays the targets on a grid of 100 x 100, each one pixel square, 30 twips apart across and 15
    // down. Target i = 250 is in column 50 and row 2, so at X01500 Y00030. The last reaches 2985
    // by 1500 twips, inside the picture of 3000 x 1500.
    for (int i = 0; i < 10000; ++i)
        zones << QStringLiteral("X%1 Y%2 L00015 H00015 G2").arg(i % 100 * 30, 5, 10, QLatin1Char('0')).arg(i / 100 * 15, 5, 10, QLatin1Char('0'));
    auto f = Lance(Cles(zones.join(QLatin1Char('|'))), "<Flag.PasserEcran>1</Flag.PasserEcran>");
    ASSERT_EQ(f->Zones().Cibles(), 10000);
    // Forgets the sounds of the opening, so that the counts below belong to the give-up alone.
    moteur.ordres.clear();
    RepondDialogue("Btn_Gauche");
    f->findChild<QPushButton*>(QStringLiteral("Btn_Passer"))->click();
    // Paced: a first sound however long the judging took, then at most so many, within the
    // sequence's time (how long it takes: bench/SequencesBench.cpp).
    EXPECT_GT(Sons("echec"), 0);
    EXPECT_LE(Sons("echec"), SequenceRythmee::SonsRythmesMax);
    // The very last target must be shown as missed too, although its sound was left out.
    EXPECT_EQ(MarqueDe(*f, 10000), Marque::Manquee);
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    f->Btn_Suite->click();
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("A trouver : 10000 - Trouvés : 0 - Erreurs : 0")));
}
