// The word problem of the demo school from the main window to the pupil's file, offscreen: the
// shopping problem answered with one wrong hole, then the calculator page given up.
#include "MotsEssai.h"
#include "RouteDemo.h"
#include "support/Modales.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/Calculatrice1.h"
#include "exercises/texts/ControlesTexte.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

class RouteProblemesTest : public MotsTest {};

// The holes of the page on screen, in order.
QList<SaisieClic*> Trous(ExoCommun* exo)
{
    QList<SaisieClic*> trous;
    for (int i = 0;; ++i) {
        SaisieClic* trouve = nullptr;
        for (SaisieClic* t : exo->findChildren<SaisieClic*>(QStringLiteral("SaisieTrou")))
            if (t->accessibleName() == QStringLiteral("Trou %1").arg(i))
                trouve = t;
        if (!trouve)
            return trous;
        trous.append(trouve);
    }
}

void Choisit(ExoCommun* exo, SaisieClic* trou, const QString& item)
{
    QTest::mouseClick(trou, Qt::LeftButton);
    auto* liste = exo->findChild<QListWidget*>(QStringLiteral("Liste_choix"));
    const auto items = liste->findItems(item, Qt::MatchExactly);
    liste->setCurrentItem(items.value(0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(items.value(0)).center());
}

void Calcule(SaisieClic* trou, const QList<int>& touches)
{
    QuandModale<Calculatrice1>([touches](Calculatrice1* c) {
        SauveCapture(c->parentWidget()->window(), QStringLiteral("demo-probleme-calculatrice"));
        for (int t : touches)
            c->Btn_Touche[t]->click();
        c->Btn_Touche[Calculatrice::Trouve]->click();
    });
    QTest::mouseClick(trou, Qt::LeftButton);
}

} // namespace

TEST_F(RouteProblemesTest, TheShoppingProblemIsRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne =
        LigneRunDemo(d, QStringLiteral("J Peser"), 2, QStringLiteral("ExoProblemes"), [](ExoCommun* exo) {
            QList<SaisieClic*> trous = Trous(exo);
            ASSERT_EQ(trous.size(), 3);
            QTest::keyClicks(trous[0], QStringLiteral("3"));  // wrong: a notebook costs 2
            Choisit(exo, trous[1], QStringLiteral("plus"));
            Calcule(trous[2], {1, 0});
            SauveCapture(exo, QStringLiteral("demo-probleme-rempli"));
            auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
            verifier->click();
            QTest::keyClicks(trous[0], QStringLiteral("2"));
            verifier->click();
            SauveCapture(exo, QStringLiteral("demo-probleme-juste"));
            auto* suite = exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
            suite->click();
            // The second page: the calculator's number, then the choice.
            trous = Trous(exo);
            ASSERT_EQ(trous.size(), 2);
            Calcule(trous[0], {1, 2, 5, 0});
            Choisit(exo, trous[1], QStringLiteral("plus"));
            verifier->click();
            suite->click();
        });
    // Five holes, all found, one error: page scores 67 and 100, the run 84 (halves to even).
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[FC\\]probleme_courses\\.zip\\|\\[ID\\]DEFAL_010\\|\\[N\\]M\\|"
                                                  "\\[M\\]5\\|\\[J\\]5\\|\\[F\\]1\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]084\\r\\n$"))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}
