// Pages of any size in the windows: controls made from a page's items (pots, words, slots and
// keys) stand inside the window and clear of its buttons, in rows or smaller letters; a page
// whose items cannot fit even so is refused with a message, and the run goes on.
#include "ColoriageEssai.h"
#include "MotsEssai.h"

#include "core/Script.h"
#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ExoCalculReflechi.h"
#include "exercises/numbers/ExoColoriage.h"
#include "exercises/texts/ExoSurligne.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

template <class Exo>
class Ouverte : public Exo {
public:
    using Exo::Exo;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Deroulement;
    using ExoCommun::Etiq_NbPages;
    using ExoCommun::Etiq_PageCourante;
};

// The page's item controls of that name that show.
QList<QWidget*> Items(QWidget* fenetre, const char* nom)
{
    QList<QWidget*> items;
    for (QWidget* w : fenetre->findChildren<QWidget*>(QString::fromUtf8(nom)))
        if (w->isVisibleTo(fenetre))
            items << w;
    return items;
}

QRect DansFenetre(QWidget* fenetre, QWidget* w)
{
    return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size());
}

// Every item lies inside the window and clear of the frame's buttons and page counts.
void ExigeDegages(QWidget* fenetre, const QList<QWidget*>& items)
{
    QList<QWidget*> cadre;
    for (const char* nom : {"Btn_Vérifier", "Btn_Suite", "Btn_Commencer", "Etiq_PageCourante", "Etiq_NbPages"})
        if (auto* w = fenetre->findChild<QWidget*>(QString::fromUtf8(nom)))
            cadre << w;
    for (QWidget* item : items) {
        const QRect r = DansFenetre(fenetre, item);
        EXPECT_TRUE(fenetre->rect().contains(r)) << item->objectName().toStdString();
        for (QWidget* c : cadre)
            EXPECT_TRUE(c == item || !r.intersects(DansFenetre(fenetre, c)))
                << item->objectName().toStdString() << " over " << c->objectName().toStdString();
    }
}

class GrandesPagesTest : public MotsTest {
protected:
    // Shows the window of the page; the refusal message, when there is one, is answered and kept.
    template <class Exo>
    std::unique_ptr<Ouverte<Exo>> Ouvre(const QString& ecran, const QList<EntreeZip>& autres = {})
    {
        SonsRetour();
        demande_.clear();
        RepondDialogue("Btn_Droit", &demande_);
        auto f = MotsTest::Lance<Ouverte<Exo>>(DescriptionMots({ecran}), autres);
        f->show();
        QTest::qWait(150);
        return f;
    }
    // The page was refused: the message said why, nothing of it stands, the run goes on.
    template <class Exo>
    void ExigeRefusee(Ouverte<Exo>& f, const char* nom)
    {
        EXPECT_TRUE(demande_.contains(TextePageRefusee));
        EXPECT_TRUE(Items(&f, nom).isEmpty());
        EXPECT_TRUE(f.Btn_Suite->isVisible());
        ExigeDegages(&f, {f.Btn_Suite});
        EXPECT_EQ(f.Deroulement().PagesComptees, 0);
        EXPECT_EQ(f.Deroulement().NbItems, 0);
        EXPECT_FALSE(f.Deroulement().RapportExercice.contains(QStringLiteral("Page n°")));
        SauveCapture(&f, QStringLiteral("refusee-") + QString::fromUtf8(nom));
        f.Btn_Suite->click();
        EXPECT_EQ(TexteEchange, QString());  // no page counted: nothing to record
    }

    QString demande_;
};

// A colouring page of n regions, each of its own colour.
QString PageCouleurs(int n)
{
    QString points;
    for (int i = 0; i < n; ++i)
        points += QStringLiteral("00010 00010 %1¬").arg(100 + i);
    return EcranExercice(QStringLiteral("<Texte.ListePoints>") + points
                         + QStringLiteral("</Texte.ListePoints><Data.ImageFichier>maison.png</Data.ImageFichier>"));
}

// A highlighting page of n words, every tenth one yellow.
QString PageMots(int n)
{
    QString texte;
    for (int i = 0; i < n; ++i)
        texte += i % 10 == 0 ? QStringLiteral("&lt;mot&gt; ") : QStringLiteral("mot ");
    return EcranExercice(QStringLiteral("<Texte.Exercice>") + texte
                         + QStringLiteral("</Texte.Exercice><Texte.DelimiteurJaune>nom</Texte.DelimiteurJaune>"
                                          "<Texte.DelimiteurVert>Hors sélection</Texte.DelimiteurVert>"));
}

// A mental-calculation page of a writing n characters long.
QString PageCases(int n)
{
    QString ecriture;
    for (int i = 0; i < n; ++i)
        ecriture += QString::number(i % 10);
    return EcranExercice(QStringLiteral("<Texte.Exercice>") + ecriture + QStringLiteral("</Texte.Exercice>"));
}

} // namespace

TEST_F(GrandesPagesTest, PotsGoInRowsClearOfTheButtonsAndTooManyRefuseThePage)
{
    {
        auto f = Ouvre<ExoColoriage>(PageCouleurs(15), {{"maison.png", DessinBandes(7)}});
        const QList<QWidget*> pots = Items(f.get(), "Godet");
        ASSERT_EQ(pots.size(), 16);
        EXPECT_TRUE(demande_.isEmpty());
        // Two rows of smaller pots.
        EXPECT_NE(pots.first()->y(), pots.last()->y());
        ExigeDegages(f.get(), pots);
        SauveCapture(f.get(), T("pots-en-rangees"));
    }
    auto f = Ouvre<ExoColoriage>(PageCouleurs(10000), {{"maison.png", DessinBandes(7)}});
    ExigeRefusee(*f, "Godet");
}

TEST_F(GrandesPagesTest, WordsShrinkToStayAboveTheMessageAndTooManyRefuseThePage)
{
    {
        auto f = Ouvre<ExoSurligne>(PageMots(400));
        const QList<QWidget*> mots = Items(f.get(), "EtiqMot");
        ASSERT_EQ(mots.size(), 400);
        EXPECT_TRUE(demande_.isEmpty());
        EXPECT_LT(mots.first()->font().pointSize(), 12);
        EXPECT_GE(mots.first()->font().pointSize(), kTaillePoliceLisible);
        const QWidget* message = f->findChild<QWidget*>(QStringLiteral("Etiq_Commentaire"));
        for (QWidget* mot : mots)
            EXPECT_LE(DansFenetre(f.get(), mot).bottom(), message->y());
        ExigeDegages(f.get(), mots);
        SauveCapture(f.get(), T("mots-resserres"));
    }
    auto f = Ouvre<ExoSurligne>(PageMots(10000));
    ExigeRefusee(*f, "EtiqMot");
}

TEST_F(GrandesPagesTest, SlotsAndKeysWrapAboveTheStatusRowAndTooManyRefuseThePage)
{
    {
        auto f = Ouvre<ExoCalculReflechi>(PageCases(60));
        const QList<QWidget*> cases = Items(f.get(), "Lettre");
        ASSERT_EQ(cases.size(), 60);
        EXPECT_TRUE(demande_.isEmpty());
        EXPECT_NE(cases.first()->y(), cases.last()->y());
        QList<QWidget*> items = cases + Items(f.get(), "Btn_clavier") + Items(f.get(), "Btn_FlècheGauche")
            + Items(f.get(), "Btn_FlècheDroite");
        const QWidget* ligne = f->findChild<QWidget*>(QStringLiteral("Line1"));
        for (QWidget* item : items)
            EXPECT_LE(DansFenetre(f.get(), item).bottom(), ligne->y());
        ExigeDegages(f.get(), items);
        SauveCapture(f.get(), T("cases-en-rangees"));
    }
    auto f = Ouvre<ExoCalculReflechi>(PageCases(10000));
    ExigeRefusee(*f, "Lettre");
}
