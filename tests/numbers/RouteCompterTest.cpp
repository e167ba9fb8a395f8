// Counter and clock runs of the demo school from the main window to the pupil's file, offscreen:
// the counter's three pages, one of them checked wrong first; the clock's pages set right,
// wrong then right, given up, and the trial page.
#include "MotsEssai.h"
#include "RouteDemo.h"

#include "exercises/frame/ExoCommun.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

class RouteCompterTest : public MotsTest {};

bool LigneAttendue(const QString& ligne, const char* motif)
{
    return QRegularExpression(QString::fromUtf8(motif)).match(ligne).hasMatch();
}

} // namespace

TEST_F(RouteCompterTest, TheCounterWithOneWrongCheckIsRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, QStringLiteral("K Compter"), 0, QStringLiteral("ExoCompteur"), [](ExoCommun* exo) {
        auto* barre = exo->findChild<QScrollBar*>(QStringLiteral("Défilement"));
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        auto* suite = exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
        auto amene = [barre](int n) { barre->setValue(barre->maximum() - n); };
        amene(25);
        SauveCapture(exo, QStringLiteral("demo-compteur-roues"));
        verifier->click();
        suite->click();
        amene(340);
        verifier->click();
        SauveCapture(exo, QStringLiteral("demo-compteur-blocs-faux"));
        amene(347);
        verifier->click();
        suite->click();
        amene(200);
        SauveCapture(exo, QStringLiteral("demo-compteur-suivants"));
        verifier->click();
        suite->click();
    });
    // Three pages, one wrong check: (100 + 0 + 100) / 3.
    EXPECT_TRUE(LigneAttendue(ligne, "\\[FC\\]compter_compteur\\.zip\\|\\[ID\\]DEFAL_011\\|\\[N\\]M\\|"
                                     "\\[M\\]3\\|\\[J\\]3\\|\\[F\\]1\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]067\\r\\n$"))
        << ligne.toStdString();
}

TEST_F(RouteCompterTest, TheClockSetRightWrongAndGivenUpIsRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, QStringLiteral("K Compter"), 1, QStringLiteral("ExoHorloge"), [](ExoCommun* exo) {
        const QList<QPushButton*> ajuste = exo->findChildren<QPushButton*>(QStringLiteral("Btn_Ajuste"));
        ASSERT_EQ(ajuste.size(), 6);
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        auto* suite = exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
        auto appuie = [&ajuste](int bouton, int fois) {
            for (int i = 0; i < fois; ++i)
                ajuste[bouton]->click();
        };
        // 12:00 to 3:30 on the digital clock.
        appuie(1, 3);
        appuie(3, 30);
        SauveCapture(exo, QStringLiteral("demo-horloge-digitale"));
        verifier->click();
        suite->click();
        // 9:00 to 10:15 with the hands, checked once too early.
        verifier->click();
        appuie(1, 1);
        appuie(3, 15);
        SauveCapture(exo, QStringLiteral("demo-horloge-aiguilles"));
        verifier->click();
        suite->click();
        // The evening: given up.
        SauveCapture(exo, QStringLiteral("demo-horloge-soir"));
        RepondDialogue("Btn_Gauche");
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Passer"))->click();
        SauveCapture(exo, QStringLiteral("demo-horloge-reponse"));
        suite->click();
        // The trial page: both clocks move, then the run ends.
        appuie(5, 3);
        SauveCapture(exo, QStringLiteral("demo-horloge-essai"));
        suite->click();
    });
    // Four pages shown, three counted: (100 + 0 + 0) / 3.
    EXPECT_TRUE(LigneAttendue(ligne, "\\[FC\\]lire_heure\\.zip\\|\\[ID\\]DEFAL_011\\|\\[N\\]M\\|"
                                     "\\[M\\]4\\|\\[J\\]2\\|\\[F\\]2\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]033\\r\\n$"))
        << ligne.toStdString();
}
