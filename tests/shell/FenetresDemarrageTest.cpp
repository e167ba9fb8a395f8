/*
 * Drives the start-up windows for tips, news and the splash screen as a user would, then checks
 * their labels, check boxes and files on disk. Each test first builds an Ecole, which points the
 * global folder paths at a test folder, so it must exist before any window is constructed. Child
 * widgets are found by object name, so renaming one breaks these tests.
 */
#include "core/Aleatoire.h"
#include "core/Globals.h"
#include "shell/Astuces.h"
#include "shell/FrmSplash.h"
#include "shell/FrmTip.h"
#include "shell/Info.h"
#include "support/Soutien.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A school and a Ressources folder inside one test folder.
struct Ecole {
    DossierTest d;
    Ecole()
    {
        // The trailing slash matters, because file names are appended directly to these globals.
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        DossierEtablissement = d.fichier(QStringLiteral("Bilans/"));
        d.ecrit(QStringLiteral("Bilans/param.txt"), "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n");
    }
};

} // namespace

TEST(Astuces, TipsAreDrawnAndFollowEachOther)
{
    Ecole e;
    // The blank middle line counts as a tip, hence 3 and not 2.
    e.d.ecrit(QStringLiteral("Ressources/astuces.txt"), "un\r\n\r\ntrois");
    GraineAleatoire(7);
    Astuces astuces(DossierRessources + QStringLiteral("astuces.txt"));
    ASSERT_EQ(astuces.nombre(), 3);
    const int premiere = astuces.numeroCourant();
    EXPECT_GE(premiere, 1);
    EXPECT_LE(premiere, 3);
    // Three steps over three tips make a full turn, so the check holds whichever tip was drawn
    // first.
    for (int i = 1; i <= 3; ++i)
        astuces.suivante();
    EXPECT_EQ(astuces.numeroCourant(), premiere);

    EXPECT_EQ(Astuces(DossierRessources + QStringLiteral("absent.txt")).texteCourant(),
              QStringLiteral("Le fichier des astuces n'a pas été trouvé ! "));
}

TEST(FrmTip, AOneLineFileAlwaysShowsThatLine)
{
    Ecole e;
    // The final line break must not add an empty second tip, or the click below would blank the
    // label.
    e.d.ecrit(QStringLiteral("Ressources/astuces.txt"), "Une seule astuce.\r\n");
    FrmTip tip;
    auto* texte = tip.findChild<QLabel*>(QStringLiteral("lblTipText"));
    ASSERT_TRUE(texte);
    EXPECT_EQ(texte->text(), QStringLiteral("Une seule astuce."));
    QTest::mouseClick(tip.findChild<QPushButton*>(QStringLiteral("Btn_NextTip")), Qt::LeftButton);
    EXPECT_EQ(texte->text(), QStringLiteral("Une seule astuce."));
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("QMT5 - Astuce du jour"));
}

TEST(FrmTip, TheBoxRecordsTheChoice)
{
    Ecole e;
    EXPECT_TRUE(AstucesDemandees());
    FrmTip tip;
    auto* coche = tip.findChild<QCheckBox*>(QStringLiteral("Coche_LoadTipsAtStartup"));
    ASSERT_TRUE(coche);
    EXPECT_EQ(coche->checkState(), Qt::Checked);
    coche->click();
    // The rewritten entry gains a space after the bracket, while the other line stays byte for
    // byte the same.
    EXPECT_EQ(LitOctets(e.d.fichier(QStringLiteral("Bilans/param.txt"))), QByteArray("[ASTUCE] 0\r\n[PLEIN_ECRAN]0\r\n"));
    EXPECT_FALSE(AstucesDemandees());

    // A value above 1 shows the box checked, not half-checked.
    e.d.ecrit(QStringLiteral("Bilans/param.txt"), "[ASTUCE]2\r\n");
    FrmTip autre;
    EXPECT_EQ(autre.findChild<QCheckBox*>(QStringLiteral("Coche_LoadTipsAtStartup"))->checkState(), Qt::Checked);
}

TEST(Info, TickingTheBoxDeletesTheNews)
{
    Ecole e;
    e.d.ecrit(QStringLiteral("Ressources/info.txt"), "Nouveau !");
    Info info(QStringLiteral("Nouveau !"));
    EXPECT_EQ(info.windowTitle(), QString());
    auto* coche = info.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_TRUE(coche);
    coche->click();
    EXPECT_FALSE(QFileInfo::exists(e.d.fichier(QStringLiteral("Ressources/info.txt"))));
    // The window is never shown, so isVisible() would be false anyway; isHidden() proves the box
    // itself was hidden.
    EXPECT_TRUE(coche->isHidden());
}

TEST(FrmSplash, ClosesOnAKeyAndOnItsTimer)
{
    Ecole e;
    // QPointer becomes null when the splash is destroyed, which makes the deletion observable.
    QPointer<FrmSplash> splash = new FrmSplash;
    splash->show();
    QTest::keyClick(splash, Qt::Key_A);
    QTRY_VERIFY(splash.isNull());  // deleted once closed

    splash = new FrmSplash;
    // No key is sent this time, so the 50 ms timer must close the splash within the 2000 ms wait.
    splash->timUnload()->setInterval(50);
    splash->show();
    EXPECT_TRUE(splash->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 2000);
}
