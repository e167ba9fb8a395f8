// A mental-calculation run of the demo school from the main window to the pupil's file,
// offscreen: the pupil chooses the lesson "Calcul", launches the apples, writes one page right,
// one wrong then right, and the last right.
#include "MotsEssai.h"
#include "RouteDemo.h"

#include "exercises/frame/ExoCommun.h"

#include <QDate>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Clicks the keys of the window that show the characters of the writing, then the check button.
void EcritEtVerifie(QWidget* fenetre, const QString& ecriture)
{
    const QList<QPushButton*> touches = fenetre->findChildren<QPushButton*>(QStringLiteral("Btn_clavier"));
    for (const QChar c : ecriture)
        for (QPushButton* touche : touches)
            if (touche->text() == QString(c) && touche->isVisible()) {
                touche->click();
                break;
            }
    fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Vérifier"))->click();
}

class RouteCalculTest : public MotsTest {};

} // namespace

TEST_F(RouteCalculTest, ThreePagesOfApplesAreRecordedInThePupilsFile)
{
    SonsRetour();
    const QString ligne = LigneRunDemo(d, QStringLiteral("Calcul"), 0, QStringLiteral("ExoCalculReflechi"), [](ExoCommun* exo) {
        exo->Btn_Niveau_Click(1);
        auto* suite = exo->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
        SauveCapture(exo, QStringLiteral("demo-pommes"));
        EcritEtVerifie(exo, QStringLiteral("2+3=5"));
        suite->click();
        EcritEtVerifie(exo, QStringLiteral("4+5=1"));
        SauveCapture(exo, QStringLiteral("demo-essai-faux"));
        EcritEtVerifie(exo, QStringLiteral("1+4=5"));
        SauveCapture(exo, QStringLiteral("demo-juste"));
        suite->click();
        EcritEtVerifie(exo, QStringLiteral("3+2=5"));
        suite->click();
    });
    // 15 slots, all found; one wrong try of 2 errors on a page of 5: (100 + 60 + 100) / 3.
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[DT\\]%1\\|\\[FC\\]calcul_pommes\\.zip\\|\\[ID\\]DEFAL_004\\|\\[N\\]M\\|"
                                                  "\\[M\\]15\\|\\[J\\]15\\|\\[F\\]2\\|\\[TP\\]\\d+\\|\\[NM\\]\\d*\\|\\[SC\\]087\\r\\n$")
                    .arg(jour))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
}
