// The grouping window offscreen on a small picture: red, blue and a grey bin side by side.
#include "MotsEssai.h"
#include "support/Modales.h"

#include "core/Script.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoRegroupeMath.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "exercises/words/ClavierLettres.h"

#include <QBuffer>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// Plays the grouping page in memory, from mouse drags to the final report. The fixture writes a
// page description and opens the window on it with generated pictures. Pose then drops objects at
// twip coordinates, and the check or the give-up judges the layout. Regroupe makes public the
// buttons and calls the tests drive, and Bilan reads TexteEchange, where the window leaves its
// results once the page has ended. Dialogs and windows that block must have their answer prepared
// before the call that opens them.
class Regroupe : public ExoRegroupeMath {
public:
    using ExoRegroupeMath::ExoRegroupeMath;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Vérifier;
};

// Three bands of 40 pixels (600 twips) under a white strip of 40 pixels: red, blue, the grey bin.
QByteArray Zones()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Red here is 0000FF in the target values of kPage and the blue below is FF0000: that key
    // writes colours with blue in the high byte. A colour changed here must be changed there too.
    p.fillRect(0, 40, 40, 40, QColor(255, 0, 0));
    p.fillRect(40, 40, 40, 40, QColor(0, 0, 255));
    // 128 is 80 in hexadecimal, so this band matches the 808080 entry of the target values.
    p.fillRect(80, 40, 40, 40, QColor(128, 128, 128));
    // The painter lets go of the image before it is encoded.
    p.end();
    QByteArray octets;
    QBuffer tampon(&octets);
    image.save(&tampon, "PNG");
    return octets;
}

// Coins 5, 3 and 2 of 10 pixels (150 twips) in the white strip; red must hold 5, blue 3.
const char* kPage = "<Data.ImageFichier>zones.png</Data.ImageFichier>"
                    "<Texte.ListePoints>00000|00000|01|0005|M|piece.png¬00300|00000|01|0003|M|piece.png¬"
                    "00600|00000|01|0002|M|piece.png¬</Texte.ListePoints>"
                    "<Texte.ValeursCibles>0000FF 0005 0 00|FF0000 0003 0 00|808080 0000 1 00|</Texte.ValeursCibles>"
                    "<Texte.ListePointsCorrigé>00100|00700|piece.png¬00700|00700|piece.png¬</Texte.ListePointsCorrigé>";
// Added to kPage, this makes the page ask for a writing. Its five characters are five slots,
// counted in the report with the three zones.
const char* kExpression = "<Texte.Expression>5+3=8</Texte.Expression>"
                          "<Texte.ExpressionClavier>0 1 2 3 4 5 6 7 8 9 + =</Texte.ExpressionClavier>";

class ExoRegroupeMathTest : public MotsTest {
protected:
    // The extra keys join the page itself, while the parameters go to the description around it.
    // The two picture names must stay those written in kPage.
    std::unique_ptr<Regroupe> Lance(const QString& autres = {}, const char* parametres = "")
    {
        SonsRetour();
        EcritImage(d, QStringLiteral("prog/Ressources/LogoAttention.gif"), QSize(20, 20), Qt::yellow);
        return MotsTest::Lance<Regroupe>(DescriptionMots({EcranExercice(T(kPage) + autres)}, parametres),
                                         {{"zones.png", Zones()}, {"piece.png", Png(QSize(10, 10), Qt::yellow)}});
    }
    // Drags the object so that its left top lands on the point (twips of the drawing).
    static void Pose(Regroupe& f, int objet, QPointF twips)
    {
        // At 15 twips a pixel, {1400, 900} rounds to pixel (93, 60) and the drop is made at (95,
        // 62), inside the grey band. mapTo then passes from the drawing's coordinates to the
        // window's.
        const QPoint dansDessin = Dessin::EnPixels(twips).toPoint() + QPoint(2, 2);
        GlisseSouris(f.Objet()[std::size_t(objet)], f.dessin->mapTo(&f, dansDessin));
    }
    static QString Bilan(const char* cle) { return LitCle(T(cle), TexteEchange); }
};

} // namespace

TEST_F(ExoRegroupeMathTest, TheBinHidesWhatFallsInItAndUndoBringsItBack)
{
    auto f = Lance();
    // Stops the test here if an object is lacking, since index 2 is read below.
    ASSERT_EQ(f->Objet().size(), 3U);
    Pose(*f, 2, {1400, 900});
    EXPECT_FALSE(f->Modele().Objets()[2].visible);
    // isVisibleTo tells whether the widget would show if the window did, so it also answers for a
    // window that is not on screen.
    EXPECT_FALSE(f->Objet()[2]->isVisibleTo(f.get()));
    f->Btn_Défaire->click();
    EXPECT_TRUE(f->Objet()[2]->isVisibleTo(f.get()));
    EXPECT_EQ(f->Objet()[2]->Position(), QPointF(600, 0));
}

TEST_F(ExoRegroupeMathTest, AWrongZoneIsToldThenTheRightGroupingEndsThePage)
{
    auto f = Lance();
    Pose(*f, 0, {100, 900});
    Pose(*f, 1, {200, 700});  // 3 in the red zone too: too much red
    Pose(*f, 2, {1400, 900});
    SauveCapture(f.get(), T("regroupe-faux"));
    QString demande;
    // Prepared before the click, because the click returns only once the dialog has been answered;
    // demande is filled by then.
    RepondDialogue("Btn_Droit", &demande);
    f->Btn_Vérifier->click();
    EXPECT_TRUE(demande.contains(T("===> Il y a trop d'éléments dans la couleur rouge"))) << demande.toStdString();
    // Blue is wrong as well at this point: it is empty and should hold 3.
    EXPECT_FALSE(demande.contains(T("bleue"))) << "only the first wrong zone is told";
    EXPECT_EQ(f->Compte().ErreursPage, 1);
    ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
    // Red keeps 5, blue gets its 3 and the 2 is still in the bin, so this check passes.
    Pose(*f, 1, {700, 900});
    f->Btn_Vérifier->click();
    ASSERT_TRUE(f->Btn_Suite->isVisibleTo(f.get())) << "without a writing to ask, the page waits for Suite";
    f->Btn_Suite->click();
    // Three zones to find and one error leave two thirds, rounded and written on three digits.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("067"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("\\cf1 ===> Il y a trop d'éléments dans la couleur rouge \\cf0 ")));
}

TEST_F(ExoRegroupeMathTest, TheGiveUpShowsTheCorrectedLayoutThenAsksTheWriting)
{
    auto f = Lance(T(kExpression), "<Flag.PasserEcran>1</Flag.PasserEcran>");
    Pose(*f, 0, {700, 900});  // 5 in blue: red and blue wrong
    bool dessinVu = false;
    int objets = 0;
    // Registered before the give-up, as the callback runs while the writing window is open. What
    // it sees of the page is kept in the two variables and checked after the window has closed.
    QuandModale<ExpressionCommune>([&](ExpressionCommune* e) {
        dessinVu = f->dessin->isVisibleTo(f.get());
        objets = int(f->Objet().size());
        SauveCapture(f.get(), T("regroupe-abandon"));
        Ecrit(*e->Clavier(), T("5+3=8"));
        e->Btn_Vérifier->click();
        e->Btn_Suite->click();
    });
    f->Vérifier(ModeVerification::Passer);
    EXPECT_TRUE(dessinVu);
    EXPECT_EQ(objets, 2) << "the corrected layout in place of the pupil's objects";
    // The five found are the slots of the writing, right at the first try; the abandoned zones add
    // none.
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T("Abandon sur la manipulation des objets"))) << rapport.toStdString();
    EXPECT_FALSE(rapport.contains(T("trop d'éléments"))) << "no message on a give-up";
    // Three zones and five slots to find, one error for the wrong red zone.
    EXPECT_TRUE(rapport.contains(T("A trouver : 8 - Trouvés : 5 - Erreurs : 1"))) << rapport.toStdString();
}

TEST_F(ExoRegroupeMathTest, TheCorrectedLayoutShownFirstMakesWayForTheObjectsAtTheStart)
{
    auto f = Lance(T("<Flag.MontrerM>1</Flag.MontrerM>"));
    ASSERT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    // Two pieces belong to the corrected layout, against three in the pupil's list, so the count
    // tells which one is shown.
    EXPECT_EQ(f->Objet().size(), 2U);
    EXPECT_EQ(f->Objet()[1]->Position(), QPointF(700, 700)) << "the corrected layout is not scaled";
    // The drawing stays disabled until Commencer, so the model layout cannot be dragged.
    EXPECT_FALSE(f->dessin->isEnabled());
    f->Btn_Commencer->click();
    EXPECT_EQ(f->Objet().size(), 3U);
    EXPECT_TRUE(f->dessin->isEnabled());
    ASSERT_TRUE(f->Btn_Vérifier->isVisibleTo(f.get()));
}
