// Pages of any size in the windows: controls made from a page's items (pots, words, slots and
// keys) stand inside the window and clear of its buttons, in rows or smaller letters; a page
// whose items cannot fit even so is refused with a message, before any of its controls is made,
// and the run goes on. A page whose picture it is worked on cannot be shown is refused too.
#include "ColoriageEssai.h"
#include "GrandesPagesEssai.h"
#include "MotsEssai.h"

#include "core/Script.h"
#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/ExoCalculReflechi.h"
#include "exercises/numbers/ExoColoriage.h"
#include "exercises/numbers/ExoBalance.h"
#include "exercises/numbers/ExoColorieMath.h"
#include "exercises/numbers/ExoCompteur.h"
#include "exercises/numbers/ExoDeplacement.h"
#include "exercises/numbers/ExoPlaceMath.h"
#include "exercises/numbers/ExoPointe.h"
#include "exercises/numbers/ExoRegroupeMath.h"
#include "exercises/texts/ExoSurligne.h"
#include "support/Disposition.h"

#include <QChildEvent>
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

// Counts the controls made inside a window while it lives, those deleted since included.
class ControlesCrees : public QObject {
public:
    explicit ControlesCrees(QWidget* fenetre) : fenetre_(fenetre) { qApp->installEventFilter(this); }
    ~ControlesCrees() override { qApp->removeEventFilter(this); }
    int nombre() const { return nombre_; }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::ChildAdded && objet->isWidgetType()
            && static_cast<QChildEvent*>(evenement)->child()->isWidgetType()) {
            auto* parent = static_cast<QWidget*>(objet);
            if (parent == fenetre_ || fenetre_->isAncestorOf(parent))
                ++nombre_;
        }
        return false;
    }

private:
    QWidget* fenetre_;
    int nombre_ = 0;
};

class GrandesPagesTest : public MotsTest {
protected:
    // Shows the window of the page; the refusal message, when there is one, is answered and kept.
    template <class Exo>
    std::unique_ptr<Ouverte<Exo>> Ouvre(const QString& ecran, const QList<EntreeZip>& autres = {})
    {
        SonsRetour();
        RepondMessage();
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

    // The page, worked on a picture that cannot be shown, was refused before anything of it
    // showed: the message said why, and the run counts nothing of it.
    template <class Exo>
    void ExigeImageRefusee(const QByteArray& cles, const QList<EntreeZip>& autres = {})
    {
        ExigeRefusAvec<Exo>(cles, TexteImageRefusee, autres);
    }
    // The same for the refusal whose message is given.
    template <class Exo>
    void ExigeRefusAvec(const QByteArray& cles, const QString& texte, const QList<EntreeZip>& autres = {})
    {
        auto f = Ouvre<Exo>(EcranExercice(QString::fromUtf8(cles)), autres);
        EXPECT_TRUE(demande_.contains(texte));
        EXPECT_EQ(f->Deroulement().PagesComptees, 0);
        EXPECT_EQ(f->Deroulement().NbItems, 0);
        EXPECT_FALSE(f->Deroulement().RapportExercice.contains(QStringLiteral("A trouver")));
        ASSERT_TRUE(f->Btn_Suite->isVisible());
        f->Btn_Suite->click();
        EXPECT_EQ(TexteEchange, QString());
    }

    // The page is refused with the message of a number that cannot be read, or shown without a
    // message.
    template <class Exo>
    void Essaie(const QByteArray& cles, bool refusee, const QList<EntreeZip>& autres)
    {
        if (refusee) {
            ExigeRefusAvec<Exo>(cles, TexteNombreRefuse, autres);
            return;
        }
        auto f = Ouvre<Exo>(EcranExercice(QString::fromUtf8(cles)), autres);
        EXPECT_EQ(messages_->faites(), 0);
        EXPECT_FALSE(f->Btn_Suite->isVisible());
    }

    // The next message window is answered and its request kept in demande_; a message awaited
    // earlier and never shown is awaited no more.
    void RepondMessage()
    {
        demande_.clear();
        messages_ = std::make_unique<Scenario>();
        messages_->ajouteDialogue("Btn_Droit", &demande_);
        messages_->demarre();
    }

    QString demande_;
    std::unique_ptr<Scenario> messages_;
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

TEST_F(GrandesPagesTest, EveryTypeShowsAPageOfTenThousandItemsWholeOrRefusesItBeforeMakingItsControls)
{
    SonsRetour();
    for (const GrandePage& page : GrandesPages(10000)) {
        SCOPED_TRACE(page.type);
        QList<EntreeZip> fichiers;
        for (const auto& [nom, octets] : page.fichiers)
            fichiers.append({nom.toUtf8(), octets});
        TexteEchange = Demande(DescriptionMots({EcranExercice(QString::fromUtf8(page.cles))}), fichiers);
        std::unique_ptr<QDialog> f(page.construit());
        int crees = 0;
        {
            const ControlesCrees compte(f.get());
            page.charge(f.get());
            crees = compte.nombre();
        }
        // A page being worked hides Btn_Suite; a refused one shows it, and its message once the
        // window shows.
        auto* suite = f->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
        const bool refusee = suite && suite->isVisibleTo(f.get());
        RepondMessage();
        f->show();
        QTest::qWait(50);
        SauveCapture(f.get(), QStringLiteral("10000-") + QString::fromUtf8(page.type));
        if (!refusee) {
            const QStringList defauts = DefautsDisposition(f.get());
            EXPECT_TRUE(defauts.isEmpty()) << defauts.mid(0, 5).join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(messages_->faites(), 0);
            continue;
        }
        // Refused: the message said why, nothing of the page was made, and it counts nothing. The
        // counter's target of n digits is a number it cannot show.
        EXPECT_TRUE(QTest::qWaitFor([this] { return messages_->faites() == 1; }, 10000));
        EXPECT_TRUE(demande_.contains(qstrcmp(page.type, "ExoCompteur") == 0 ? TexteNombreRefuse : TextePageRefusee));
        EXPECT_EQ(crees, 0);
        suite->click();
        EXPECT_EQ(TexteEchange, QString());
    }
}

namespace {

// A GIF whose header gives 65535 x 65535 pixels: no picture that large is read.
QByteArray GifGeant()
{
    return QByteArray("GIF89a") + QByteArray::fromHex("ffffffff800000") + QByteArray::fromHex("000000ffffff")
        + QByteArray::fromHex("2c00000000ffffffff00") + QByteArray::fromHex("0202440100") + QByteArray(";");
}

} // namespace

TEST_F(GrandesPagesTest, APageWhosePictureCannotBeShownIsRefusedAndCountsNothing)
{
    // Each page is worked on its picture: a colouring drawing too large to be read, then
    // pictures that the package does not hold.
    const QByteArray absente = "<Data.ImageFichier>absente.png</Data.ImageFichier>";
    struct Cas {
        const char* nom;
        std::function<void()> essai;
    } cas[] = {
        {"coloriage", [&] {
             ExigeImageRefusee<ExoColoriage>("<Texte.ListePoints>00010 00010 255¬00030 00010 65280¬</Texte.ListePoints>"
                                             "<Data.ImageFichier>geant.gif</Data.ImageFichier>",
                                             {{"geant.gif", GifGeant()}});
         }},
        {"coloriage par sommes", [&] {
             ExigeImageRefusee<ExoColorieMath>("<Texte.ListePoints>00010 00010 12 0 0004¬</Texte.ListePoints>"
                                               "<Texte.ValeurCibleRouge>4</Texte.ValeurCibleRouge>" + absente);
         }},
        {"pointage", [&] {
             ExigeImageRefusee<ExoPointe>("<Texte.ListePoints>X00000 Y00300 L00300 H00300 G2</Texte.ListePoints>" + absente);
         }},
        {"placement", [&] {
             ExigeImageRefusee<ExoPlaceMath>("<Texte.ListeVignettes>00150|02250|    | |¬00300|00300|0001|M|a.png¬"
                                             "</Texte.ListeVignettes>" + absente);
         }},
        {"labyrinthe", [&] {
             ExigeImageRefusee<ExoDeplacement>("<Texte.ListeVignettes>00075|00675|0000|D|souris.png¬00675|00675|0000|A|"
                                               "objet.png¬</Texte.ListeVignettes><Texte.Corrige>D</Texte.Corrige>" + absente);
         }},
        {"regroupement", [&] {
             ExigeImageRefusee<ExoRegroupeMath>("<Texte.ListePoints>00000|00000|01|0005|M|piece.png¬</Texte.ListePoints>"
                                                "<Texte.ValeursCibles>0000FF 0005 0 00|</Texte.ValeursCibles>" + absente);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.essai();
    }
}

TEST_F(GrandesPagesTest, APageWhoseNumberCannotBeShownOrAddedUpIsRefusedAndCountsNothing)
{
    // Values of four characters written with an exponent beyond them ("2e9" is 2,000,000,000),
    // and whole numbers beyond an int, are refused; "-1" is a value like any other.
    const QList<EntreeZip> dessin{{"dessin.png", PngUni(400, 300, Qt::white)}, {"piece.png", PngUni(20, 20, Qt::red)}};
    const QByteArray image = "<Data.ImageFichier>dessin.png</Data.ImageFichier>";
    const auto regroupement = [&](const char* valeur, const char* cible) {
        return QByteArray("<Texte.ListePoints>00000|00000|01|0005|M|piece.png¬00300|00000|01|") + valeur
            + "|M|piece.png¬</Texte.ListePoints><Texte.ValeursCibles>0000FF 0005 0 00|FF0000 " + cible
            + " 0 00|</Texte.ValeursCibles>" + image;
    };
    const auto pesee = [&](const char* valeur) {
        return QByteArray("<Texte.ListePoints>00600|00600|01|0005|M|piece.png¬00900|00600|01|") + valeur
            + "|F|piece.png¬</Texte.ListePoints>";
    };
    const auto colorie = [&](const char* valeur, const char* cible) {
        return QByteArray("<Texte.ListePoints>00010 00010 12 0 0004¬00030 00010 12 0 ") + valeur
            + "¬</Texte.ListePoints><Texte.ValeurCibleRouge>" + cible + "</Texte.ValeurCibleRouge>" + image;
    };
    const auto compteur = [](const char* exercice) {
        return QByteArray("<Texte.Exercice>") + exercice + "</Texte.Exercice><Flag.Litterale>1</Flag.Litterale>";
    };
    const auto deplacement = [&](const char* valeur, const char* cible) {
        return QByteArray("<Texte.ListeVignettes>00075|00675|0000|D|piece.png¬00675|00675|") + valeur
            + "|P|piece.png¬</Texte.ListeVignettes><Data.ValeurCible>" + cible
            + "</Data.ValeurCible><Flag.Mode1M>1</Flag.Mode1M>" + image;
    };
    struct Cas {
        const char* nom;
        bool refusee;
        std::function<void(bool)> essai;
    } cas[] = {
        {"regroupement, valeur 2e9", true, [&](bool r) { Essaie<ExoRegroupeMath>(regroupement("2e9 ", "0005"), r, dessin); }},
        {"regroupement, valeur -8e8", true, [&](bool r) { Essaie<ExoRegroupeMath>(regroupement("-8e8", "0005"), r, dessin); }},
        {"regroupement, cible 2e9", true, [&](bool r) { Essaie<ExoRegroupeMath>(regroupement("0005", "2e9 "), r, dessin); }},
        {"regroupement, valeur -1", false, [&](bool r) { Essaie<ExoRegroupeMath>(regroupement("-1  ", "-1  "), r, dessin); }},
        {"pesée, valeur 2e9", true, [&](bool r) { Essaie<ExoBalance>(pesee("2e9 "), r, dessin); }},
        {"pesée, valeur -1", false, [&](bool r) { Essaie<ExoBalance>(pesee("-1  "), r, dessin); }},
        {"coloriage, valeur -8e8", true, [&](bool r) { Essaie<ExoColorieMath>(colorie("-8e8", "10"), r, dessin); }},
        {"coloriage, cible de 20 chiffres", true,
         [&](bool r) { Essaie<ExoColorieMath>(colorie("0006", "99999999999999999999"), r, dessin); }},
        {"coloriage, valeur -1, cible 2e9", false, [&](bool r) { Essaie<ExoColorieMath>(colorie("-1  ", "2e9"), r, dessin); }},
        {"compteur, cible -8e8", true, [&](bool r) { Essaie<ExoCompteur>(compteur("0|-8e8|2e9"), r, dessin); }},
        {"compteur, maximum de 20 chiffres", true,
         [&](bool r) { Essaie<ExoCompteur>(compteur("0|5|99999999999999999999"), r, dessin); }},
        {"compteur, maximum 2e9", false, [&](bool r) { Essaie<ExoCompteur>(compteur("1999999990|2e9|2e9"), r, dessin); }},
        {"déplacement, valeur 2e9", true, [&](bool r) { Essaie<ExoDeplacement>(deplacement("2e9 ", "5"), r, dessin); }},
        {"déplacement, cible de 20 chiffres", true,
         [&](bool r) { Essaie<ExoDeplacement>(deplacement("0005", "99999999999999999999"), r, dessin); }},
        {"déplacement, valeur -1", false, [&](bool r) { Essaie<ExoDeplacement>(deplacement("-1  ", "-1"), r, dessin); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.essai(c.refusee);
    }
}
