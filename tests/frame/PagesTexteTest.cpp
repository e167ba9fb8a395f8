/*
 * Follows a text from its division into pages to the record of its reading. TablePages works out
 * the page breaks for a font and a width, and NombrePages and TextePage read that table.
 * Feuilletage takes the path of its text from the global TexteEchange when it is constructed and
 * writes "ok" there when left by Quitter, so each test fills TexteEchange first. Speed, score and
 * record are checked on plain numbers, without a window.
 */
#include "core/BilanExercice.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "exercises/frame/Feuilletage.h"
#include "exercises/frame/LectureDocument.h"
#include "exercises/frame/PagesTexte.h"
#include "support/Soutien.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Line wrapping depends on the font, so the table tests share this one. The fractional size needs
// setPointSizeF, as setPointSize takes an integer.
QFont Police()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14.25);
    return f;
}

// The line ends stand between the lines and not after the last: 50 lines hold 49 of them.
QString Lignes(int nombre, const QString& ligne)
{
    QStringList l;
    for (int i = 0; i < nombre; ++i)
        l.append(ligne);
    return l.join(QStringLiteral("\r\n"));
}

} // namespace

TEST(PagesTexte, PagesHoldTwentyLinesAndAtLeastAHundredCharacters)
{
    // Lines far narrower than the page: no wrapping.
    const QString cinquante = Lignes(50, QStringLiteral("Une ligne de texte assez courte pour tenir."));
    const QList<int> table = TablePages(cinquante, Police(), 4000);
    // 50 lines make pages of 20, 20 and 10.
    ASSERT_EQ(NombrePages(table), 3);
    EXPECT_TRUE(TextePage(cinquante, table, 1).startsWith(QLatin1String("Une ligne")));
    // Twenty lines have 19 line ends between them; the one at the page break is not part of the
    // page's text.
    EXPECT_EQ(TextePage(cinquante, table, 1).count(QLatin1String("\r\n")), 19);
    EXPECT_EQ(TextePage(cinquante, table, 3).count(QLatin1String("\r\n")), 9);
    // The last page keeps the body's last character.
    EXPECT_TRUE(TextePage(cinquante, table, 3).endsWith(QLatin1String("tenir.")));

    // Twenty empty lines are fewer than a hundred characters: the first break waits for line 40.
    const QString vides = Lignes(20, QString()) + QStringLiteral("\r\n") + Lignes(30, QStringLiteral("Du texte, enfin du texte."));
    const QList<int> t2 = TablePages(vides, Police(), 4000);
    ASSERT_EQ(NombrePages(t2), 2);
    EXPECT_EQ(TextePage(vides, t2, 1).count(QLatin1String("\r\n")), 39 - 20);  // leading line ends trimmed

    // Short and empty texts are one page.
    for (const QString& court : {QString(), QStringLiteral("Bonjour.")}) {
        const QList<int> t = TablePages(court, Police(), 500);
        EXPECT_EQ(NombrePages(t), 1);
        EXPECT_EQ(TextePage(court, t, 1), court);
    }
    // Long lines wrap, and wrapped lines count.
    const QString longues = Lignes(12, QString(40, QLatin1Char('m')).append(QStringLiteral(" ")).repeated(3));
    // Twelve unwrapped lines would fit on one page, so a second page shows that wrapped lines are
    // counted. The exact number depends on the font's metrics, hence the lower bound.
    EXPECT_GE(NombrePages(TablePages(longues, Police(), 500)), 2);
}

TEST(PagesTexte, TheGlossaryOfThePage)
{
    const DocumentTexte doc = DecoupeDocument(QStringLiteral(
        "La maison* et l'arbre* du jardin.\r\n===\r\nmaison|Un endroit\\où l'on vit.\r\nMaison|Autre\r\narbre|Une plante.\r\n"));
    ASSERT_TRUE(doc.aGlossaire);
    // The body is cut just before the line feed that precedes the separator, so the carriage
    // return stays at its end.
    EXPECT_EQ(doc.corps, QStringLiteral("La maison* et l'arbre* du jardin.\r"));
    const QStringList dico = ChargeDictionnaire(doc.glossaire);
    const QString tirets = QString(20, QLatin1Char('-'));
    // Marked words appear in text order, each closed by a line of 20 hyphens. The backslash in a
    // definition becomes a line break, and the second entry, Maison, leaves no trace because the
    // first match is used.
    EXPECT_EQ(ChercheDictionnaire(doc.corps, dico),
              QStringLiteral("...maison* : Un endroit\r\noù l'on vit.\r\n") + tirets + QStringLiteral("\r\n...arbre* : Une plante.\r\n") + tirets + QStringLiteral("\r\n"));
    EXPECT_EQ(ChercheDictionnaire(QStringLiteral("Sans mot marqué."), dico), QString());
}

TEST(LectureDocument, SpeedAndScore)
{
    struct Cas { int mots; qint64 ms; int vitesse; int score; };
    // Speed is words per minute, rounded: 300 words in 19 seconds give 18000 / 19 = 947. The score
    // falls in steps as speed rises: 100 at 300, 75 at 400 and 450, 49 from 550 to 900, 25 at 947.
    const Cas cas[] = {
        {300, 60000, 300, 100}, {300, 40000, 450, 75}, {300, 30000, 600, 49}, {300, 19000, 947, 25},
        {400, 60000, 400, 75}, {550, 60000, 550, 49}, {900, 60000, 900, 49},
        {10, 0, 600, 49},  // closed at once: one second at least, no division by zero
        {100000, 3600000, 1667, 25},
    };
    for (const Cas& c : cas) {
        const int vitesse = VitesseLecture(c.mots, SecondesLecture(c.ms));
        EXPECT_EQ(vitesse, c.vitesse) << c.mots << " " << c.ms;
        EXPECT_EQ(ScoreLecture(vitesse), c.score) << c.mots << " " << c.ms;
    }
    // Halves go to the even second: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(SecondesLecture(2500), 2);
    EXPECT_EQ(SecondesLecture(3500), 4);
    EXPECT_EQ(CompteMots(QStringLiteral("Un chat.\r\n\r\nDeux chiens\r\n")), 4);
    EXPECT_EQ(CompteMots(QStringLiteral("a   b")), 2);  // three spaces become two
}

TEST(Feuilletage, OnePageLeavesWithOk)
{
    DossierTest d;
    d.ecrit(QStringLiteral("texte.txt"), "Un texte court.\r\n");
    int voyants = 0;
    TexteEchange = d.fichier(QStringLiteral("texte.txt"));
    Feuilletage f(nullptr, [&voyants](int n) { voyants = n; });
    // The constructor empties the exchange text once it has the path, so a window closed some
    // other way does not leave the path behind as an answer.
    EXPECT_EQ(TexteEchange, QString());
    EXPECT_EQ(voyants, 1);
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Etiq_NumPage"))->text(), QStringLiteral("1/1"));
    // isHidden is used because the window is never shown: isVisible would be false for any child,
    // whatever its own state.
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("Btn_Suivante"))->isHidden());
    f.findChild<QPushButton*>(QStringLiteral("Btn_Quitter"))->click();
    EXPECT_EQ(TexteEchange, QStringLiteral("ok"));

    // An empty or missing text is one empty page.
    TexteEchange = d.fichier(QStringLiteral("absent.txt"));
    Feuilletage vide;
    EXPECT_EQ(vide.nombrePages(), 1);
    EXPECT_EQ(vide.findChild<QTextEdit*>(QStringLiteral("Page"))->toPlainText(), QString());
}

// A page-turner on a text of three full pages, shown and active.
struct TroisPages {
    DossierTest d;
    // Declared after d, so the window is destroyed before its folder.
    std::unique_ptr<Feuilletage> f;
    TroisPages()
    {
        d.ecrit(QStringLiteral("texte.txt"),
                Lignes(50, QStringLiteral("Une ligne de texte assez courte pour tenir.")).toLatin1());
        TexteEchange = d.fichier(QStringLiteral("texte.txt"));
        f = std::make_unique<Feuilletage>();
        f->show();
        QApplication::setActiveWindow(f.get());
        // Without an active window QApplication::focusWidget() can be null, and the Tab test sends
        // its keys there. EXPECT is used because GoogleTest's ASSERT macros cannot stand in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    QPushButton* bouton(const char* nom) const { return f->findChild<QPushButton*>(QString::fromLatin1(nom)); }
};

TEST(Feuilletage, TabNeverReachesQuitterBeforeTheLastPage)
{
    TroisPages t;
    ASSERT_EQ(t.f->nombrePages(), 3);
    for (int page = 1; page <= 3; ++page) {
        // Quitter lies beneath the arrow, shown only once the arrow is gone.
        EXPECT_EQ(t.bouton("Btn_Quitter")->isVisible(), page == 3) << page;
        EXPECT_EQ(t.bouton("Btn_Suivante")->isVisible(), page < 3) << page;
        QStringList atteints;
        for (int i = 0; i < 6; ++i) {
            // The focus is asked for anew at each press, since the previous Tab has moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            atteints.append(QApplication::focusWidget()->objectName());
        }
        EXPECT_EQ(atteints.contains(QStringLiteral("Btn_Quitter")), page == 3) << page << " " << atteints.join(u',').toStdString();
        if (page < 3)
            t.bouton("Btn_Suivante")->click();
    }
    // Turning pages leaves the exchange text empty; the answer comes with Quitter.
    EXPECT_EQ(TexteEchange, QString());
    t.bouton("Btn_Quitter")->click();
    EXPECT_EQ(TexteEchange, QStringLiteral("ok"));
}

TEST(Feuilletage, TheLastLineOfAFullPageIsWhole)
{
    TroisPages t;
    auto* page = t.f->findChild<QTextEdit*>(QStringLiteral("Page"));
    int lignes = 0;
    // A paragraph may wrap, so the lines of each block's layout are added up and not the blocks.
    for (QTextBlock b = page->document()->begin(); b.isValid(); b = b.next())
        lignes += b.layout()->lineCount();
    ASSERT_EQ(lignes, 20);
    const QRectF derniere = page->document()->documentLayout()->blockBoundingRect(page->document()->lastBlock());
    // The block's rectangle is in document coordinates, which match the viewport's as long as the
    // page is not scrolled.
    EXPECT_LE(derniere.bottom(), page->viewport()->height());
    EXPECT_FALSE(page->verticalScrollBar()->isVisible());
    // The page area ends above the arrows and the page dots.
    EXPECT_LT(page->geometry().bottom(), t.bouton("Btn_Precedente")->geometry().top());
    EXPECT_LE(t.bouton("Btn_Quitter")->geometry().bottom(), t.f->height());
}

TEST(Feuilletage, APageOfShortLinesScrollsToItsLastLine)
{
    // Forty lines of two letters: the first break waits for line 40, past the area's twenty.
    DossierTest d;
    d.ecrit(QStringLiteral("court.txt"), Lignes(45, QStringLiteral("ab")).toLatin1());
    TexteEchange = d.fichier(QStringLiteral("court.txt"));
    Feuilletage f;
    f.show();
    // Lets the pending layout and show events run, so that the scroll bar has its final state and
    // range when it is read.
    QApplication::processEvents();
    auto* page = f.findChild<QTextEdit*>(QStringLiteral("Page"));
    ASSERT_EQ(page->document()->blockCount(), 40);
    EXPECT_TRUE(page->verticalScrollBar()->isVisible());
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    const QRectF derniere = page->document()->documentLayout()->blockBoundingRect(page->document()->lastBlock());
    // Subtracting the scroll position turns the document coordinate into one of the viewport.
    EXPECT_LE(derniere.bottom() - page->verticalScrollBar()->value(), page->viewport()->height());
}

TEST(LectureDocument, TheRecordOfAReading)
{
    // No Meta.xml exists at this path, yet a template must come back that the record can be filled
    // into.
    const QString modele = BilanInitial(QStringLiteral("/absent/Meta.xml"));
    const QString bilan = BilanLecture(EcritCle(QStringLiteral("[DC.TITLE]"), modele, QStringLiteral("Le loup")), 300, 40,
                                       QDate(2026, 12, 17));
    // 300 words in 40 seconds are 450 a minute, which scores 75. The key holds it as three digits,
    // while the report below shows it out of ten as 7,50.
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), bilan), QStringLiteral("075"));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.DATE_REALISATION]"), bilan), QStringLiteral("2026-12-17"));
    EXPECT_TRUE(bilan.contains(QLatin1String("[BILAN.TEMPS_REALISATION] 40\r\n")));
    EXPECT_TRUE(bilan.contains(QLatin1String("[BILAN.NB_ITEMS] 300\r\n")));
    EXPECT_TRUE(bilan.contains(QLatin1String("[BILAN.NB_JUSTES] 300\r\n")));
    EXPECT_TRUE(bilan.endsWith(QLatin1String("[BILAN.NMPM] 450\r\n")));  // appended after the template
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NB_PAGES_COMPTABILISEES]"), bilan), QStringLiteral("1"));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NIVEAU_REALISATION]"), bilan), QStringLiteral("M"));
    const QString rapport = LitCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), bilan);
    EXPECT_EQ(rapport,
              QStringLiteral("jeudi 17 décembre 2026 -  - \\par ¬\\fs22\\b  - Le loup\\fs20\\b0 \\par ¬")
                  + QString(50, QLatin1Char('=')) + QStringLiteral("\\par ¬Durée : 00:40 - Score sur 10 : \\b\\cf2 7,50\\b0\\cf0 \\par ¬")
                  + QStringLiteral("\\fs24\\b ") + QString(40, QLatin1Char('=')) + QStringLiteral("\\fs20\\b0\\par ¬"));
    // A slow reading over an hour: no figure overflows.
    const QString long_ = BilanLecture(modele, 100000, 3725, QDate(2026, 12, 17));
    // The key keeps the full 3725 seconds. That is 1 h 2 min 5 s, and the report's clock shows the
    // minutes and seconds, 02:05.
    EXPECT_TRUE(long_.contains(QLatin1String("[BILAN.TEMPS_REALISATION] 3725\r\n")));
    // About 1611 words a minute score 25, shown as 2,50 and in colour 1, where the 7,50 above has
    // colour 2.
    EXPECT_TRUE(LitCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), long_).contains(QStringLiteral("Durée : 02:05 - Score sur 10 : \\b\\cf1 2,50")));
}
