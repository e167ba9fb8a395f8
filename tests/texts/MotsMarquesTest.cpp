// The highlighting, underlining and segmentation pages without a screen: the words of a marked
// text and their places, the category buttons, the judging of a word, the comments, the check
// in runs, the editing rules and the walks of the segmentation check.
#include "exercises/texts/LogiqueSegmente.h"
#include "exercises/texts/LogiqueSouligne.h"
#include "exercises/texts/LogiqueSurligne.h"
#include "support/Soutien.h"

#include <gtest/gtest.h>

namespace {
using G = ElementMots::Genre;

// The words and their tags as "mot/tag" joined by "|", a gap as "_", a line break as "¬".
QString Lecture(const QList<ElementMots>& elements)
{
    // A plain word has an empty tag, so it reads as "dort/" with nothing after the slash.
    QStringList s;
    for (const ElementMots& e : elements)
        s.append(e.genre == G::Mot ? e.texte + QLatin1Char('/') + e.tag
                 : e.genre == G::Espace ? QStringLiteral("_")
                                        : QStringLiteral("¬"));
    return s.join(QLatin1Char('|'));
}
} // namespace

// The bracket gives the tag: j for <, r for {, b for [ and v for (. A whole group is one label,
// and each label with a tag is one item, so a group cut by a line break counts twice.
TEST(MotsSurligne, GroupsAreOneLabelAndLineBreaksCutThem)
{
    struct Cas {
        const char* nom;
        const char* texte;
        const char* lecture;
        int items;
        // The count when the green category is "Hors sélection": labels tagged v are then left
        // out.
        int itemsHorsSelection;
    } cas[] = {
        {"blanks inside a group stay in its label", "<le petit chat> dort",
         "le petit chat/j|_|dort/", 1, 1},
        {"a red group and its comma side by side", "{mange}, puis", "mange/r|,/|_|puis/", 1, 1},
        {"a group cut by a line break gives two labels", "[le grand\r\nchien] court",
         "le grand/b|¬|chien/b|_|court/", 2, 2},
        {"green words are not items with Hors sélection", "(cour) {court}", "cour/v|_|court/r", 2, 1},
        {"an opening bracket inside a group switches it, any closing ends it", "<a {b) c", "a/j|b/r|_|c/", 2, 2},
        {"blank words are left out", "< > [x]", "_|x/b", 1, 1},
    };
    for (const Cas& c : cas) {
        const QList<ElementMots> e = MotsSurligne(T(c.texte));
        EXPECT_EQ(Lecture(e), T(c.lecture)) << c.nom;
        EXPECT_EQ(ItemsSurligne(e, false), c.items) << c.nom;
        EXPECT_EQ(ItemsSurligne(e, true), c.itemsHorsSelection) << c.nom;
    }
}

// Unlike MotsSurligne, this gives each word of a group its own label. The tag is a letter for the
// kind of bracket and a number shared by the group, running through all kinds: S01, P02, N03.
// Plain words get Nxx. Only the <...> group is an item, hence 1, even though it has two words.
TEST(MotsSouligne, EveryWordIsALabelWithItsGroupAndTheLastIsDashes)
{
    int items = 0;
    const QList<ElementMots> e = MotsSouligne(T("Le <gros chat> [dort] {vite}.\r\nFin"), &items);
    EXPECT_EQ(Lecture(e), T("Le/Nxx|_|gros/S01|_|chat/S01|_|dort/P02|_|vite/N03|./Nxx|¬|Fin/Nxx|¬|---/Nxx"));
    EXPECT_EQ(items, 1);
}

TEST(PlaceMots, LinesBreakWrapAndRunBesideThePicture)
{
    // The leading line break matters: it is what pushes the first line down from the top.
    const QList<ElementMots> e = MotsSurligne(T("\r\naa bb\r\ncc dd"));
    ParametresMots p;
    p.haut = 1000;
    p.pas = 400;
    p.limiteDroite = 2000;
    p.largeurEspace = 100;
    // A fixed width for each word replaces the font, so the places can be worked out by hand.
    const auto largeur = [](const QString& m) { return m == QLatin1String("dd") ? 1500 : 500; };
    // The first line stands 1.3 s under the top (the text begins with a line break), the second
    // 1.3 s further, dd wraps by s.
    EXPECT_EQ(PlaceMots(e, p, largeur), (QList<QPoint>{{420, 1520}, {1020, 1520}, {420, 2040}, {420, 2440}}));
    // A picture whose top is at 2200: lines under 2200 - s start at its right edge + 420.
    p.image = QRect(420, 2200, 1000, 1000);
    // The limit is raised so that dd still fits beside the picture. The second line is at 2040,
    // past 2200 - 400 = 1800, and so starts at 420 + 1000 + 420 = 1840. dd then starts at 1840 +
    // 500 + 100 = 2440 and ends at 3940, under 4000.
    p.limiteDroite = 4000;
    EXPECT_EQ(PlaceMots(e, p, largeur), (QList<QPoint>{{420, 1520}, {1020, 1520}, {1840, 2040}, {2440, 2040}}));
}

// Buttons with a caption are placed from the last category to the first, starting at 5880 and
// going left by 1855 each time. An empty caption or "Hors sélection" takes no place. The category
// chosen at the start is the one whose caption comes first in the instruction, case ignored, or -1
// if none is there.
TEST(PrepareBoutons, ButtonsPackFromTheRightAndTheInstructionChooses)
{
    using L = std::array<QString, kCategories>;
    struct Cas {
        const char* nom;
        L libelles;
        bool masque;
        const char* consigne;
        std::array<int, kCategories> x;  // 0: not taking part
        std::array<bool, kCategories> visibles;
        // Index of the category chosen at the start; -1 leaves the choice to the pupil.
        int selection;
        int taille;
    } cas[] = {
        {"green, blue, red packed right to left; nouns first in the instruction",
         {"", "verbes", "noms", "adjectifs"}, false, "Colorie les NOMS puis les verbes",
         {0, 2170, 4025, 5880}, {false, true, true, true}, 2, 12},
        {"Hors sélection: no green button; the first caption in the text wins",
         {"", "verbes", "noms", T("Hors sélection")}, false, "les verbes et les noms",
         {0, 4025, 5880, 0}, {false, true, true, false}, 1, 12},
        {"an empty green caption still lets the others be set up; none named",
         {"ab", "", "cd", ""}, false, "rien", {4025, 0, 5880, 0}, {true, false, true, false}, -1, 14},
        {"masked and alone: hidden but chosen", {"adjectifs", "", "", T("Hors sélection")}, true, "",
         {5880, 0, 0, 0}, {false, false, false, false}, 0, 14},
        {"masked, two categories: shown as \"-\"", {"", "verbes", "noms", ""}, true, "les noms",
         {0, 4025, 5880, 0}, {false, true, true, false}, 2, 14},
    };
    for (const Cas& c : cas) {
        const BoutonsSurligne b = PrepareBoutons(c.libelles, c.masque, T(c.consigne));
        for (int k = 0; k < kCategories; ++k) {
            // x has a meaning only for a button that takes part, so the others are compared as 0.
            EXPECT_EQ(b.participent[k] ? b.x[k] : 0, c.x[k]) << c.nom << " button " << k;
            EXPECT_EQ(b.visibles[k], c.visibles[k]) << c.nom << " button " << k;
            // Masked buttons read "-", even the single one that stays hidden, so the captions
            // cannot give the categories away.
            if (c.masque && b.participent[k]) {
                EXPECT_EQ(b.libelles[k], T("-")) << c.nom;
            }
        }
        EXPECT_EQ(b.selection, c.selection) << c.nom;
        EXPECT_EQ(b.taille, c.taille) << c.nom;
    }
}

// A word is judged from its category (-1 for a plain word), its paint and whether this is the
// give-up. At a normal check an unpainted group word is left alone and a wrong colour is cleared
// for another try. At the give-up both count as missed, and the wrong colour is an error as well.
TEST(JugeMotSurligne, TheJudgingTableInBothModes)
{
    using F = JugementMot::Fond;
    struct Cas {
        const char* nom;
        int categorie;
        bool horsSelection;
        int peinture;
        bool final;
        // These are not exclusive: a wrong colour at the give-up is both an error and an omission.
        bool trouve, erreur, oubli;
        F fond;
        bool bordure, rouge;
        // A plain or "Hors sélection" word gets its verdict with a line break in front.
        // Fn_Commente is given this form for a plain word and then returns the comment line
        // without a verdict.
        const char* verdict;
    } cas[] = {
        {"right colour", 2, false, 2, false, true, false, false, F::Garde, true, false, "JUSTE : "},
        {"right colour, give-up", 2, false, 2, true, true, false, false, F::Garde, true, false, "JUSTE : "},
        {"group word not painted", 1, false, kSansPeinture, false, false, false, false, F::Garde, false, false, ""},
        {"group word not painted, give-up", 1, false, kSansPeinture, true, false, false, true, F::Forte, true, false,
         "OUBLI : "},
        {"wrong colour: cleared, paintable again", 1, false, 2, false, false, true, false, F::Fenetre, false, false,
         "FAUX : "},
        {"wrong colour, give-up: strong and missed", 1, false, kPeintureNoire, true, false, true, true, F::Forte, true,
         false, "FAUX : "},
        {"Hors sélection painted: locked in red", 3, true, 1, false, false, true, false, F::Fenetre, true, true,
         "\r\nFAUX : "},
        {"Hors sélection left alone", 3, true, kSansPeinture, true, false, false, false, F::Garde, false, false, ""},
        {"plain word painted", -1, false, 0, false, false, true, false, F::Fenetre, true, true, "\r\nFAUX : "},
        {"plain word left alone", -1, false, kSansPeinture, true, false, false, false, F::Garde, false, false, ""},
    };
    for (const Cas& c : cas) {
        const JugementMot j = JugeMotSurligne(c.categorie, c.horsSelection, c.peinture, c.final);
        EXPECT_EQ(j.trouve, c.trouve) << c.nom;
        EXPECT_EQ(j.erreur, c.erreur) << c.nom;
        EXPECT_EQ(j.oubli, c.oubli) << c.nom;
        EXPECT_EQ(j.fond, c.fond) << c.nom;
        EXPECT_EQ(j.bordure, c.bordure) << c.nom;
        EXPECT_EQ(j.texteRouge, c.rouge) << c.nom;
        EXPECT_EQ(j.verdict, QString::fromUtf8(c.verdict)) << c.nom;
        // A sound goes with each word that is found, wrong or missed; a word with no outcome stays
        // silent.
        EXPECT_EQ(j.son.isEmpty(), !c.trouve && !c.erreur && !c.oubli) << c.nom;
    }
}

// In the matching line the opening brackets go and each closing one becomes " -> ", which is why
// "{dormir}" also leaves an arrow at the end of its comment.
TEST(Fn_Commente, CommentsOfBothTypesTakeTheirLineAndVerdict)
{
    // The text starts with a line break so that its first line, like the others, has one in front.
    const QString surligne = T("\r\n<chat> un animal\r\n{dort} verbe {dormir}\r\nLéo prénom");
    EXPECT_EQ(Fn_Commente(surligne, T("JUSTE : "), T("<chat>")), T("\r\nJUSTE : chat ->  un animal"));
    EXPECT_EQ(Fn_Commente(surligne, T("FAUX : "), T("{dort}")), T("\r\nFAUX : dort ->  verbe dormir -> "));
    // A plain word keeps its line as written, without verdict; a word not there gives nothing.
    EXPECT_EQ(Fn_Commente(surligne, T("\r\nFAUX : "), T("Léo")), T("\r\nLéo prénom"));
    // The search is case-sensitive: "<Chat>" does not find "<chat>".
    EXPECT_EQ(Fn_Commente(surligne, T("JUSTE : "), T("<Chat>")), QString());
    // Only a line that begins with the expression: "verbe" inside the comment of "dort" is none.
    EXPECT_EQ(Fn_Commente(surligne, T("\r\nFAUX : "), T("verbe")), QString());

    // Here the caller passes no verdict: the bracket gives it, < for JUSTE, [ for ACCEPTABLE and {
    // for FAUX.
    const QString souligne = T("\r\n<vache> donne du lait\r\n[petits poussins] bébés\r\n{fermier} personne");
    EXPECT_EQ(Fn_CommenteSouligne(souligne, T("<vache>")), T("\r\nJUSTE - vache\r\n ->  donne du lait"));
    EXPECT_EQ(Fn_CommenteSouligne(souligne, T("[petits poussins]")), T("\r\nACCEPTABLE - petits poussins\r\n ->  bébés"));
    EXPECT_EQ(Fn_CommenteSouligne(souligne, T("{fermier}")), T("\r\nFAUX - fermier\r\n ->  personne"));
}

namespace {
// The words of an underlining text, with the words given marked.
QList<MotSouligne> Marques(const char* texte, const QStringList& marques, bool barrer = false)
{
    // Gaps and line breaks are dropped, so indexes count words only: in "le <gros chat noir>
    // dort", "chat" is 2. Marks go by text, so equal words would all be marked. barrer decides
    // whether the mark is a strike-through or an underline.
    QList<MotSouligne> mots;
    for (const ElementMots& e : MotsDe(MotsSouligne(T(texte))))
        mots.append({e.texte, e.tag, MotSouligne::Etat::Noir, !barrer && marques.contains(e.texte),
                     barrer && marques.contains(e.texte)});
    return mots;
}

// The sounds of all the steps in playing order, so that one comparison checks both their number
// and their order.
QString Sons(const ResultatSouligne& r)
{
    QStringList s;
    for (const EtapeSouligne& e : r.etapes)
        s += e.sons;
    return s.join(QLatin1Char(' '));
}
} // namespace

TEST(JugeSouligne, RunsCountAGroupOnceAndOneErrorPerRun)
{
    // A group of three found by one word, then again by the others: counted once.
    QSet<QString> trouves;
    QList<MotSouligne> mots = Marques("le <gros chat noir> dort", {T("chat")});
    ResultatSouligne r = JugeSouligne(mots, false, false, {}, trouves);
    EXPECT_EQ(r.trouves, 1);
    EXPECT_EQ(mots[2].etat, MotSouligne::Etat::Vert);
    EXPECT_EQ(mots[1].etat, MotSouligne::Etat::Noir);
    // The judging changes the words in place, so the test goes on from the state the first check
    // left. The group gives 0 new finds but still plays its sound.
    mots[1].souligne = mots[3].souligne = true;
    r = JugeSouligne(mots, false, false, {}, trouves);
    EXPECT_EQ(r.trouves, 0);
    EXPECT_EQ(Sons(r), T("reussi"));

    // Two wrong plain words between two groups: one error, both captions; a wrong word after the
    // last group: red and listed, no count, no sound.
    trouves.clear();
    // The runs are "un", "deux trois", "quatre" and then "cinq" with the closing dashes. A wrong
    // run is counted when a group follows it, which gives 1 error for "deux trois" and none for
    // "cinq".
    mots = Marques("<un> deux trois <quatre> cinq", {T("un"), T("deux"), T("trois"), T("cinq")});
    r = JugeSouligne(mots, false, false, T("\r\n<un> le premier"), trouves);
    EXPECT_EQ(r.trouves, 1);
    EXPECT_EQ(r.erreurs, 1);
    EXPECT_EQ(r.erreursListe, T("deux trois  - cinq "));
    EXPECT_EQ(Sons(r), T("reussi echec"));
    EXPECT_EQ(mots[4].etat, MotSouligne::Etat::Rouge);
    EXPECT_TRUE(mots[1].barre && !mots[1].souligne);  // an underline wrong becomes a strike-through
    EXPECT_EQ(r.commentaire, T("\r\nJUSTE - un\r\n ->  le premier"));
}

TEST(JugeSouligne, StrikingAndTheGiveUp)
{
    // With Flag.Barrer a wrong strike goes; the give-up shows the missed words red and struck.
    QSet<QString> trouves;
    // The words are 0 "pomme", 1 "carotte", 2 "poire" and 3 "chaise". One wrong strike, one right
    // strike and one missed group meet in a single give-up.
    QList<MotSouligne> mots = Marques("pomme <carotte> poire <chaise>", {T("pomme"), T("carotte")}, true);
    const ResultatSouligne r = JugeSouligne(mots, true, true, {}, trouves);
    EXPECT_EQ(mots[0].etat, MotSouligne::Etat::Rouge);
    EXPECT_FALSE(mots[0].barre);
    EXPECT_EQ(mots[1].etat, MotSouligne::Etat::Vert);
    EXPECT_EQ(mots[3].etat, MotSouligne::Etat::Rouge);
    // The pupil never struck "chaise": the give-up strikes it to show the answer.
    EXPECT_TRUE(mots[3].barre);
    EXPECT_FALSE(mots[3].souligne);
    EXPECT_EQ(r.trouves, 1);
    EXPECT_EQ(r.erreurs, 2);  // the plain run of "pomme", the missed group
    EXPECT_EQ(r.oublis, T("chaise  - "));

    // An acceptable group plays "possib" and counts nothing.
    mots = Marques("[les poussins] <x>", {T("poussins")});
    const ResultatSouligne a = JugeSouligne(mots, false, false, {}, trouves);
    EXPECT_EQ(Sons(a), T("possib"));
    EXPECT_EQ(mots[1].etat, MotSouligne::Etat::Magenta);
}

// Position c lies before character c. In "Le_chat dort" the fixed space is character 2 and the
// ordinary one is 7. A right space, once fixed, can be neither removed nor doubled: positions 2
// and 3 refuse every edit. At 7 the space lies after the cursor, so Delete takes it; at 8 it lies
// before, so Backspace does.
TEST(Segmente, EditingRulesAtTheStartAndBesideSpaces)
{
    const QString t = T("Le") + kEspaceFixe + T("chat dort");  // "Le_chat dort"
    struct Cas {
        const char* nom;
        int c;
        // What a mouse click does at this position: insert a space, remove the one before or
        // after, or nothing.
        EditionClic clic;
        // Whether the space bar, Backspace and Delete are accepted here. They must agree with the
        // click, since both ways edit the same text.
        bool espace, retour, suppr;
    } cas[] = {
        {"at the start", 0, EditionClic::Rien, false, false, false},
        {"before a fixed space", 2, EditionClic::Rien, false, false, false},
        {"after a fixed space", 3, EditionClic::Rien, false, false, false},
        {"between two letters", 4, EditionClic::Insere, true, false, false},
        {"right before a space", 7, EditionClic::RetireApres, false, false, true},
        {"right after a space", 8, EditionClic::RetireAvant, false, true, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ClicSegmente(t, c.c), c.clic) << c.nom;
        EXPECT_EQ(EspaceAccepte(t, c.c), c.espace) << c.nom;
        EXPECT_EQ(RetourAccepte(t, c.c), c.retour) << c.nom;
        EXPECT_EQ(SupprAccepte(t, c.c), c.suppr) << c.nom;
    }
    // A line break is one character in the box, CR LF in the model.
    const QString deux = T("ab\r\ncd");
    // The model is a, b, CR, LF, c, d. Position 4 in the box is before "d", which is character 5
    // in the model, as the line break takes one more place there.
    EXPECT_EQ(IndexModele(deux, 4), 5);
    EXPECT_EQ(PositionBoite(deux, 5), 4);
    // In an authored answer "¬" stands for a line break and "_" for a space that is fixed from the
    // start.
    EXPECT_EQ(ReponseSegmente(T("Papa lit.¬Maman_boit.")), T("Papa lit.\r\nMaman") + kEspaceFixe + T("boit."));
}

// Both walks fix the right spaces and take out the wrong ones. They differ on missing spaces: a
// normal check ignores them, while the give-up adds them as ordinary spaces and counts each as an
// error. For "Le ch atdort" the give-up finds 1 right, 1 wrong and 1 missing space, hence 1 found,
// 2 errors and 3 steps.
TEST(Segmente, TheWalks)
{
    const QString f = QString(kEspaceFixe);
    struct Cas {
        const char* nom;
        bool final;
        const char* eleve;
        const char* reponse;
        int trouves, erreurs;
        // True when the pupil's text, outer spaces aside, was not the answer before the
        // correction. It is needed beside erreurs: "Lechatdort" has 0 errors but is not finished.
        bool differences;
        // The text left in the box after the walk, with found spaces turned into fixed ones.
        QString apres;
        // One step for each space that is right, wrong or, at the give-up, added. A space that is
        // merely missing at a normal check makes none.
        int etapes;
    } cas[] = {
        {"a wrong space alone", false, "Lech at", "Le chat", 0, 1, true, T("Lechat"), 1},
        {"right spaces are fixed, a wrong one goes", false, "Le ch at dort", "Le chat dort", 2, 1, true,
         T("Le") + f + T("chat") + f + T("dort"), 3},
        {"only missing spaces: no error", false, "Lechatdort", "Le chat dort", 0, 0, true, T("Lechatdort"), 0},
        {"outer spaces are trimmed", false, " Le chat ", "Le chat", 1, 0, false, T("Le") + f + T("chat"), 1},
        {"give-up with nothing placed", true, "Lechatdort", "Le chat dort", 0, 2, true, T("Le chat dort"), 2},
        {"give-up: right, wrong and missing", true, "Le ch atdort", "Le chat dort", 1, 2, true,
         T("Le") + f + T("chat dort"), 3},
        {"no space to find", false, "Oui.", "Oui.", 0, 0, false, T("Oui."), 0},
    };
    for (const Cas& c : cas) {
        const ResultatSegmente r =
            c.final ? VerifieSegmenteFinale(T(c.eleve), T(c.reponse)) : VerifieSegmente(T(c.eleve), T(c.reponse));
        EXPECT_EQ(r.trouves, c.trouves) << c.nom;
        EXPECT_EQ(r.erreurs, c.erreurs) << c.nom;
        EXPECT_EQ(r.differences, c.differences) << c.nom;
        EXPECT_EQ(r.eleve, c.apres) << c.nom;
        EXPECT_EQ(r.etapes.size(), c.etapes) << c.nom;
    }
    // The flashes: "_" for a right space, "¤" for a wrong one.
    const ResultatSegmente r = VerifieSegmente(T("Le ch at"), T("Le chat"));
    // Each step shows the text as it is at that moment: the wrong space is still there in the
    // first flash. In the second, the space already found has become a fixed one.
    EXPECT_EQ(r.etapes[0].affiche, T("Le_ch at"));
    EXPECT_EQ(r.etapes[1].affiche, T("Le") + f + T("ch¤at"));
    EXPECT_EQ(r.etapes[1].son, T("echec"));
}
