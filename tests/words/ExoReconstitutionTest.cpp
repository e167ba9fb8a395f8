// The text reconstitution: the text cut into labels, typed words matched, the trash, the flashes,
// the scores and report lines, the silence flag, and keys queued while a sound plays.
#include "MotsEssai.h"

#include "exercises/words/ExoReconstitution.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// The using lines make protected members of ExoCommun public here, so a test can click the page's
// buttons and read its counters directly instead of guessing them from the screen.
class Reconstitution : public ExoReconstitution {
public:
    using ExoReconstitution::ExoReconstitution;
    using ExoCommun::Btn_ConsigneOrale;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Compte;
    using ExoCommun::Deroulement;

    // Types the word and validates it with the check button.
    void Place(const QString& mot)
    {
        // setText swaps the whole content of the box without sending a key, so this path leaves
        // out the Enter and Space handling; the queued-keys test below covers that with real key
        // events.
        Saisie_Mot->setText(mot);
        Btn_Vérifier->click();
    }
};

// The extra keys are placed after the text, in the order given; the flash test relies on this
// order when it writes a plain key followed by its M form.
QString Texte(const char* texte, const char* autres = "")
{
    return EcranExercice(T("<Texte.Exercice>") + T(texte) + T("</Texte.Exercice>") + T(autres));
}

class ReconstitutionTest : public MotsTest {
protected:
    // The caller owns the window through the unique_ptr. It is shown before it is returned because
    // isVisible() and the geometry checks of the scrolling tests mean something only on a shown
    // window.
    std::unique_ptr<Reconstitution> Lance(const QStringList& pages, const QList<EntreeZip>& autres = {})
    {
        SonsRetour();
        auto f = MotsTest::Lance<Reconstitution>(DescriptionMots(pages, "<Flag.PasserEcran>1</Flag.PasserEcran>"),
                                                 autres);
        f->show();
        return f;
    }
};

// Keeps only the legends, so a comparison covers the cutting and its order but not the kind of
// each piece; kinds are checked separately.
QStringList Legendes(const QList<MotTexte>& mots)
{
    QStringList l;
    for (const MotTexte& m : mots)
        l << m.legende;
    return l;
}

} // namespace

TEST(ModeleReconstitution, TheTextIsCutIntoWordsGivenWordsAndSeparators)
{
    struct Cas {
        const char* texte;
        QStringList legendes;
        int aTrouver;
    };
    // Each piece, blanks and punctuation included, takes an entry, and a line break closes the
    // list even when the text has none. Words in angle brackets are given, so they are not to be
    // found: in the first case Le, chat and dort make 3. A hyphen or an inner apostrophe does not
    // cut a word, and one pair of brackets around two words yields two given words.
    const Cas cas[] = {
        {"Le <petit> chat dort.", {"Le", " ", "petit", " ", "chat", " ", "dort", ".", "\n"}, 3},
        {"«Oui», dit-il.", {"«", "Oui", "»", ",", " ", "dit-il", ".", "\n"}, 2},
        {"\"Non\" l'eau", {"\"", "Non", "\"", " ", "l'eau", "\n"}, 2},
        {"<Il était> une fois", {"Il", " ", "était", " ", "une", " ", "fois", "\n"}, 2},
    };
    for (const Cas& c : cas) {
        TexteReconstitution t;
        t.Prepare(T(c.texte));
        EXPECT_EQ(Legendes(t.mots), c.legendes) << c.texte;
        EXPECT_EQ(t.ATrouver(), c.aTrouver) << c.texte;
    }
    TexteReconstitution t;
    t.Prepare(T("Le <petit> chat"));
    // Blanks take an index too: Le is 0, petit 2 and chat 4.
    EXPECT_EQ(t.mots[2].genre, GenreMot::Donne);
    EXPECT_EQ(t.mots[2].tag, QString());
    EXPECT_EQ(t.mots[4].genre, GenreMot::AtTrouver);
    EXPECT_EQ(t.mots.last().genre, GenreMot::Saut);
    // A hidden word: a mark per letter, underscores or bullets.
    EXPECT_EQ(Affichage(t.mots[4], false, false).texte, T("____"));
    EXPECT_EQ(Affichage(t.mots[4], false, true).texte, T("••••"));
    EXPECT_EQ(Affichage(t.mots[4], true, false).couleur, 5);
}

TEST(ModeleReconstitution, TypedWordsRevealEveryOccurrenceOrGoToTheTrash)
{
    // A typed entry has three outcomes: it reveals words, it is rejected, or neither. Given words,
    // punctuation, words already found and blanks fall in the last group, with reveles at 0 and
    // rejete false, so they cost the pupil nothing.
    struct Cas {
        const char* nom;
        const char* texte;
        QStringList saisies;  // the last one is judged
        bool majuscules, accents;
        int reveles;
        bool rejete;
    };
    const Cas cas[] = {
        {"exact", "Le chat dort.", {"chat"}, false, false, 1, false},
        {"case without tolerance", "Le chat dort.", {"le"}, false, false, 0, true},
        {"case with tolerance", "Le chat dort.", {"le"}, true, false, 1, false},
        {"accents with tolerance", "Une école.", {"ecole"}, false, true, 1, false},
        {"accents without tolerance", "Une école.", {"ecole"}, true, false, 0, true},
        {"capital without accent: neither rule alone", "Une école.", {"Ecole"}, true, true, 0, true},
        {"three occurrences", "chat, chat et chat", {"chat"}, false, false, 3, false},
        {"given word", "Le <petit> chat", {"petit"}, false, false, 0, false},
        {"punctuation", "Le chat.", {"."}, false, false, 0, false},
        {"a word found already", "Le chat.", {"chat", "chat"}, false, false, 0, false},
        {"a wrong word twice", "Le chat.", {"chien", "chien"}, false, false, 0, true},
        {"the marks of a hidden word", "Le chat.", {"____"}, false, false, 0, true},
        {"blanks only", "Le chat.", {"   "}, false, false, 0, false},
    };
    for (const Cas& c : cas) {
        TexteReconstitution t;
        t.Prepare(T(c.texte));
        Validation v;
        int apres = 0;
        // v is overwritten on each pass, so only the last entry is judged, while apres adds up the
        // callbacks of them all.
        for (const QString& s : c.saisies)
            v = t.Valide(s, c.majuscules, c.accents, [&apres](int) { ++apres; });
        EXPECT_EQ(v.reveles.size(), c.reveles) << c.nom;
        EXPECT_EQ(v.rejete, c.rejete) << c.nom;
        // With several entries the two counts may differ: for "chat" typed twice the first entry
        // calls back once, yet the last one reveals 0. The callback is therefore compared only
        // when there is a single entry.
        if (c.saisies.size() == 1) {
            EXPECT_EQ(apres, c.reveles) << c.nom;
        }
    }
}

TEST_F(ReconstitutionTest, FlashesAreCountedAndLastAsLongAsTheHiddenWordsAsk)
{
    // 20 hidden words: 3000 ms, not 4000; unlimited flashes show no counter yet.
    QString vingt;
    for (int i = 0; i < 20; ++i)
        vingt += QStringLiteral("m%1 ").arg(i);
    auto f = Lance({Texte(vingt.toUtf8().constData(), "<Data.NombreAideFugitives>Illimitées</Data.NombreAideFugitives>"),
                    Texte("Un mot.", "<Data.NombreAideFugitives>Aucune</Data.NombreAideFugitives>"),
                    Texte("Un mot.", "<Data.NombreAideFugitives>3</Data.NombreAideFugitives>"
                                     "<Data.NombreAideFugitivesM>2</Data.NombreAideFugitivesM>")});
    // Unlimited is held as a plain count of 300.
    EXPECT_EQ(f->PageTexte().flashs, 300);
    ASSERT_TRUE(f->Btn_Flash->isEnabled());
    f->Btn_Flash->click();
    EXPECT_EQ(f->DureeFlash(), 3000);
    EXPECT_TRUE(f->Etiq_NombreFlash->text().isEmpty());
    EXPECT_EQ(f->EtiqMot[0]->text(), T("m0"));
    // During a flash the words stand in clear and the typing area is hidden, so nothing can be
    // copied down while reading.
    EXPECT_FALSE(f->Support_Saisie->isVisibleTo(f.get()));
    // Restarting the timer at 0 ends the flash on the next turn of the event loop instead of after
    // 3 seconds.
    f->minuterie->start(0);
    QTRY_VERIFY(f->Support_Saisie->isVisibleTo(f.get()));
    EXPECT_EQ(f->EtiqMot[0]->text(), T("__"));
    // The answer is set up before the click, because the question opens within it.
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_TRUE(f->Deroulement().RapportExercice.contains(T("===> Nombre de visualisations du texte :\\cf1   1\\cf0")));
    // The flash has its own report line and is not counted as a help.
    EXPECT_EQ(f->Deroulement().NbAides, 0);

    f->Btn_Suite->click();
    EXPECT_FALSE(f->Btn_Flash->isEnabled());
    f->Place(T("Un"));
    f->Place(T("mot"));
    f->Btn_Suite->click();
    // The level's number, standing last, wins; the counter shows from the first flash.
    EXPECT_EQ(f->PageTexte().flashs, 2);
    f->Btn_Flash->click();
    EXPECT_EQ(f->Etiq_NombreFlash->text(), T("1/2"));
}

TEST_F(ReconstitutionTest, ScoresAndReportLinesOfAFinishedAndAGivenUpPage)
{
    auto f = Lance({Texte("un deux trois quatre cinq six sept huit neuf dix"),
                    Texte("un deux trois quatre cinq six sept huit neuf dix")});
    EXPECT_EQ(f->Compte().ATrouverPage, 10);
    EXPECT_EQ(f->Deroulement().NbItems, 10);
    // Braces and backslash are RTF syntax: the word must be rejected like any other and come out
    // escaped in the report line below.
    f->Place(T("{\\b}"));
    f->Place(T("zéro"));
    EXPECT_TRUE(f->Liste_poubelle->isVisibleTo(f.get()));
    EXPECT_EQ(f->Etiq_NbMotsRejetés->text(), T(" 2"));
    EXPECT_EQ(f->Liste_poubelle->currentRow(), 1);
    for (const char* mot : {"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix"})
        f->Place(T(mot));
    // 10 found less 2 errors, out of 10, gives 80.
    EXPECT_EQ(f->Deroulement().SommeScores, 80);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(
        T("A trouver : 10 - Trouvés : 10 - Erreurs : 2\\par \r\n ===> Erreur sur :\\cf1  \\{\\\\b\\} - zéro\\cf0\\par \r\n")));
    EXPECT_FALSE(f->Support_Saisie->isVisibleTo(f.get()));

    // Given up with 6 found, 1 rejected and 4 missed: 5 errors, (6 - 5) / 10.
    f->Btn_Suite->click();
    EXPECT_FALSE(f->Liste_poubelle->isVisibleTo(f.get()));
    for (const char* mot : {"un", "deux", "trois", "quatre", "cinq", "six", "onze"})
        f->Place(T(mot));
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Compte().ErreursPage, 5);
    // The scores add up over the pages: 80 from the first and 10 from this one.
    EXPECT_EQ(f->Deroulement().SommeScores, 90);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(
        T("A trouver : 10 - Trouvés : 6 - Erreurs : 5\\par \r\n ===> Erreur sur :\\cf1  onze\\cf0\\par \r\n")
        + LigneAbandon() + T(" ===> Oubli sur :\\cf1  sept - huit - neuf - dix\\cf0\\par \r\n")));
    // Words and blanks alternate, so the seventh word, sept, has index 2 x 6 = 12; giving up has
    // revealed it.
    EXPECT_EQ(f->EtiqMot[12]->text(), T("sept"));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
}

TEST_F(ReconstitutionTest, TheSilenceFlagKeepsThePageQuiet)
{
    const char* consigne = "<Data.ConsigneSonore.Fichier>c.mp3</Data.ConsigneSonore.Fichier>";
    // Both pages name the same sound file; only the flag differs, so the missing order on the
    // first page can come from nothing else.
    const QByteArray silence = QByteArray(consigne) + "<Flag.SilenceM>1</Flag.SilenceM>";
    auto f = Lance({Texte("Chut.", silence.constData()),
                    Texte("Parle.", consigne)},
                   {{"c.mp3", "ID3"}});
    EXPECT_EQ(moteur.ordres.filter(T("Ouvre canal_son")).size(), 0);
    EXPECT_FALSE(f->Btn_ConsigneOrale->isEnabled());
    f->Place(T("Chut"));
    f->Btn_Suite->click();
    EXPECT_EQ(moteur.ordres.filter(T("Ouvre canal_son")).size(), 1);
    EXPECT_TRUE(f->Btn_ConsigneOrale->isEnabled());
}

TEST_F(ReconstitutionTest, EnterAndSpaceQueuedOnTheLastWordJudgeThePageOnce)
{
    auto f = Lance({Texte("Le chat.")});
    f->Place(T("Le"));
    // The sound must not end by itself here: the fake player stays in play until the timer below
    // sets its mode to stopped, which leaves a window in which to queue keys.
    moteur.finAussitot = false;
    finSons_->stop();
    f->Saisie_Mot->setText(T("chat"));
    // The keys come while "reussi" plays, and reach the window after it.
    QTimer::singleShot(30, f.get(), [&] {
        // postEvent takes ownership of the event, which must therefore be allocated with new.
        QCoreApplication::postEvent(f->Saisie_Mot, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        QCoreApplication::postEvent(f->Saisie_Mot, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, T(" ")));
        moteur.modes[QStringLiteral("sons_retour")] = QStringLiteral("stopped");
    });
    // Space validates the word just as the check button does. The wait that follows lets any key
    // still in the queue be delivered before the counts are read.
    QTest::keyClick(f->Saisie_Mot, Qt::Key_Space);
    QTest::qWait(50);
    // One for each of the two words; a second judgement would also repeat the "A trouver" line.
    EXPECT_EQ(f->Deroulement().NbJustes, 2);
    EXPECT_EQ(f->Deroulement().RapportExercice.count(T("A trouver")), 1);
    EXPECT_FALSE(f->Support_Saisie->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(ReconstitutionTest, ALongTextScrollsInItsArea)
{
    QByteArray long_;
    for (int i = 0; i < 300; ++i)
        long_ += "mot" + QByteArray::number(i) + (i % 8 == 7 ? "\n" : " ");
    auto f = Lance({Texte(long_.constData())});
    EXPECT_GT(f->ZoneTexte->verticalScrollBar()->maximum(), 0);
    // The cut text ends with a line break, so the label before the last one is taken.
    const QRect dernier = f->EtiqMot[f->EtiqMot.size() - 2]->geometry();
    EXPECT_GT(dernier.bottom(), f->ZoneTexte->viewport()->height());
    EXPECT_LT(f->EtiqMot[0]->geometry().right(), f->ZoneTexte->viewport()->width());
}

TEST_F(ReconstitutionTest, AfterAGiveUpNoWordOfALongTextRunsUnderTheScrollBar)
{
    // Short words fill each row to its end; more rows than the area holds.
    QByteArray long_;
    for (int i = 0; i < 150; ++i)
        long_ += "Il a vu le lit. ";
    auto f = Lance({Texte(long_.constData())});
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    ASSERT_TRUE(f->ZoneTexte->verticalScrollBar()->isVisible());
    // The viewport's width leaves out the scroll bar. QRect::right() is left + width - 1, so a
    // label ending flush with the edge gives vue - 1 and passes; from vue on, it runs under the
    // bar.
    const int vue = f->ZoneTexte->viewport()->width();
    QStringList dessous;
    for (const QLabel* mot : std::as_const(f->EtiqMot))
        if (mot->isVisible() && mot->geometry().right() >= vue)
            dessous << mot->text();
    // Comparing lists rather than a flag makes a failure print the words concerned.
    EXPECT_EQ(dessous, QStringList()) << "under the scroll bar, right of " << vue;
}
