// The weighing, grouping and word-problem lesson of the demo school from the main window to the
// pupil's file, offscreen: the fruits weighed, the coins grouped, the shopping problem solved.
#include "MotsEssai.h"
#include "RouteDemo.h"
#include "support/Modales.h"

#include "core/ModuleMultimedia.h"
#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/Calculatrice1.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "exercises/numbers/ObjetsAGlisser.h"
#include "exercises/words/ClavierLettres.h"
#include "exercises/texts/ControlesTexte.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

class RoutePeserTest : public MotsTest {
protected:
    // The spoken numbers of the counting end at once too.
    void FinDesNombres()
    {
        QObject::connect(&finNombres_, &QTimer::timeout, [this] {
            if (moteur.modes.value(AliasCanalSon) == QLatin1String("playing"))
                moteur.modes[AliasCanalSon] = QStringLiteral("stopped");
        });
        finNombres_.start(20);
    }
    QTimer finNombres_;
};

// Drags the object of the window so that its left top lands on the point (twips of the drawing).
void Pose(ExoCommun* exo, int objet, QPointF twips)
{
    auto* f = dynamic_cast<ObjetsAGlisser*>(exo);
    ASSERT_NE(f, nullptr);
    ASSERT_LT(std::size_t(objet), f->Objet().size());
    const QPoint dansDessin = Dessin::EnPixels(twips).toPoint() + QPoint(2, 2);
    GlisseSouris(f->Objet()[std::size_t(objet)], f->dessin->mapTo(f, dansDessin));
}

// Writes in the expression window once it shows; a right writing then closes it with Suite.
void Ecriture(const QString& ecriture, bool juste)
{
    QuandModale<ExpressionCommune>([ecriture, juste](ExpressionCommune* e) {
        SauveCapture(e, QStringLiteral("demo-expression"));
        Ecrit(*e->Clavier(), ecriture);
        e->Btn_Vérifier->click();
        if (juste)
            e->Btn_Suite->click();
    });
}

// The holes of the page on screen, in order.
QList<SaisieClic*> Trous(ExoCommun* exo)
{
    QList<SaisieClic*> trous;
    for (int i = 1;; ++i) {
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

TEST_F(RoutePeserTest, TheShoppingProblemIsRecordedInThePupilsFile)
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

TEST_F(RoutePeserTest, TheFruitsWeighedThenWrittenAreRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, QStringLiteral("J Peser"), 0, QStringLiteral("ExoBalance"), [](ExoCommun* exo) {
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        // The melon (8) against 5, 2 and 1 on the right pan; each weight leaves a copy behind.
        Pose(exo, 3, {6000, 3000});
        Pose(exo, 2, {6800, 3000});
        Pose(exo, 1, {7600, 3000});
        QTest::qWait(1200);
        SauveCapture(exo, QStringLiteral("demo-balance-equilibre"));
        Ecriture(QStringLiteral("8=5+1+1"), false);
        verifier->click();
        Ecriture(QStringLiteral("8=5+2+1"), true);
        verifier->click();
        // The apple (3) against 2 and 1.
        Pose(exo, 2, {6000, 3000});
        Pose(exo, 1, {7000, 3000});
        Ecriture(QStringLiteral("3=2+1"), true);
        verifier->click();
    });
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[FC\\]peser_fruits\\.zip\\|\\[ID\\]DEFAL_010\\|\\[N\\]M\\|"
                                                  "\\[M\\]12\\|\\[J\\]12\\|\\[F\\]1\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]093\\r\\n$"))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}

TEST_F(RoutePeserTest, TheCoinsGroupedThenGivenUpAreRecordedInThePupilsFile)
{
    SonsRetour();
    FinDesNombres();
    QString message;
    const QString ligne = LigneRunDemo(d, QStringLiteral("J Peser"), 1, QStringLiteral("ExoRegroupeMath"), [&message](ExoCommun* exo) {
        auto* verifier = exo->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"));
        // Coins 1, 2, 2, 5, 5, 1; red 6, blue 7, green 3. The last 1 in blue first: too much blue.
        Pose(exo, 3, {300, 2000});
        Pose(exo, 0, {1200, 2000});
        Pose(exo, 4, {2700, 2000});
        Pose(exo, 1, {3600, 2000});
        Pose(exo, 2, {5100, 2000});
        Pose(exo, 5, {3600, 3000});
        SauveCapture(exo, QStringLiteral("demo-regroupe-place"));
        RepondDialogue("Btn_Droit", &message);
        verifier->click();
        Pose(exo, 5, {6000, 3000});
        Ecriture(QStringLiteral("6+7+3=16"), true);
        verifier->click();
        // The page with a bin, given up.
        SauveCapture(exo, QStringLiteral("demo-regroupe-poubelle"));
        RepondDialogue("Btn_Gauche");
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Passer"))->click();
        SauveCapture(exo, QStringLiteral("demo-regroupe-abandon"));
        exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
    });
    EXPECT_TRUE(message.contains(QStringLiteral("===> Il y a trop d'éléments dans la couleur bleue"))) << message.toStdString();
    // The first page: 3 zones and 8 slots, one error (91); the given-up page scores nothing.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[FC\\]grouper_pieces\\.zip\\|\\[ID\\]DEFAL_010\\|\\[N\\]M\\|"
                                                  "\\[M\\]14\\|\\[J\\]11\\|\\[F\\]3\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]046\\r\\n$"))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}
