#include "core/Accessibilite.h"
#include "core/BoiteImage.h"
#include "core/RtfRestreint.h"

#include "support/Soutien.h"

namespace {

// The head that the report viewer puts in front of a run report: Arial, red, green.
const QString TeteRapport = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs18");

// A head with two fonts and the same colours, the body following it.
QString AvecTete(const QString& corps)
{
    return QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}"
                          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\\viewkind4")
        + corps;
}

// The steps in a short written form: [B+] bold on, [/] line end, "word", 'character'...
QString Decrit(const QList<EtapeRTF>& etapes)
{
    QStringList d;
    for (const EtapeRTF& e : etapes) {
        const QString signe = e.actif ? QStringLiteral("+") : QStringLiteral("-");
        switch (e.genre) {
        case EtapeRTF::Genre::FinLigne: d << QStringLiteral("[/]"); break;
        case EtapeRTF::Genre::Police: d << QStringLiteral("[F:%1]").arg(e.texte); break;
        case EtapeRTF::Genre::Taille: d << QStringLiteral("[T:%1]").arg(e.taille); break;
        case EtapeRTF::Genre::Gras: d << QStringLiteral("[B%1]").arg(signe); break;
        case EtapeRTF::Genre::Italique: d << QStringLiteral("[I%1]").arg(signe); break;
        case EtapeRTF::Genre::Souligne: d << QStringLiteral("[U%1]").arg(signe); break;
        case EtapeRTF::Genre::Barre: d << QStringLiteral("[S%1]").arg(signe); break;
        case EtapeRTF::Genre::Couleur: d << QStringLiteral("[C:%1]").arg(e.couleur.name()); break;
        case EtapeRTF::Genre::Mot: d << QLatin1Char('"') + e.texte + QLatin1Char('"'); break;
        case EtapeRTF::Genre::Caractere: d << QLatin1Char('\'') + e.texte + QLatin1Char('\''); break;
        }
    }
    return d.join(QLatin1Char(' '));
}

} // namespace

TEST(LitRTF, ReadsCommandsWordsAndEscapes)
{
    const std::pair<QString, QString> cas[] = {
        // Bold on and off: the space ending "\b0" is a mark never written, the second space is.
        {AvecTete(QStringLiteral("\\uc1\\pard\\b un\\b0  deux")), QStringLiteral("[B+] \"¬un\" [B-] \"¬\" \" deux\"")},
        // A "\b" that ended a line of the file is not turned on; the line end is a space.
        {AvecTete(QStringLiteral(" a\\b\r\nb")), QStringLiteral("\" a\" \"¬b\"")},
        // Colours: 1 is the table's first entry, 0 black, "\cf12" reads one digit.
        {AvecTete(QStringLiteral("\\cf1 rouge \\cf0 noir \\cf12 un")),
         QStringLiteral("[C:#ff0000] \"¬rouge\" \" \" [C:#000000] \"¬noir\" \" \" [C:#ff0000] \"¬un\"")},
        // Sizes: two digits halved, so "\fs100" gives 5 points.
        {AvecTete(QStringLiteral("\\fs24 a\\fs100 b")), QStringLiteral("[T:12] \"¬a\" [T:5] \"¬b\"")},
        // Fonts 0 to 2 of the table; a font missing from it changes nothing.
        {AvecTete(QStringLiteral("\\f1 t\\f2 u\\f0 v")), QStringLiteral("[F:Times New Roman] \"¬t\" \"¬u\" [F:Arial] \"¬v\"")},
        // Escapes in either case for Windows-1252 codes from 32 on, two in a row, none below 32.
        {AvecTete(QStringLiteral(" cr\\'e9\\'e9 \\'E9t\\'e9 \\'9c\\'92\\'80 \\'1f")),
         QStringLiteral("\" cr\" 'é' 'é' \" \" 'é' \"t\" 'é' \" \" 'œ' '’' '€' \" \"")},
        // A group becomes " ¤ "; punctuation right after a command is swallowed with it.
        {AvecTete(QStringLiteral(" avant {\\i dedans} apres\\i0, suite")),
         QStringLiteral("\" avant\" \" \" \" ¤\" \" \" \" apres\" [I-] \"¬suite\"")},
        // Underline, strike-through, the right quote and the paragraph end.
        {AvecTete(QStringLiteral(" \\ul a\\ulnone b\\strike c\\strike0 d l\\rquote ami\\par x")),
         QStringLiteral("\" \" [U+] \"¬a\" [U-] \"¬b\" [S+] \"¬c\" [S-] \"¬d\" \" l'ami\" [/] \"¬x\"")},
        // Escaped braces and backslashes, and Unicode escapes with their stand-in, join their
        // word: a text written as the pupil typed it reads back as typed, and no command begins
        // inside an escaped backslash.
        {AvecTete(QStringLiteral(" \\{\\\\b x\\} \\\\pard\\\\par x \\u8804?3 \\u-10179?\\u-8638?, \\u233 ?t\\u233\\'3f")),
         QStringLiteral("\" {\\b\" \" x}\" \" \\pard\\par\" \" x\" \" ≤3\" \" 🙂,\" \" été\"")},
        // Without "viewkind" the body starts at the ninth character; without tables, "\cf" and
        // "\f" change nothing.
        {QStringLiteral("abcdefgh \\cf1 \\f1 rouge"), QStringLiteral("\" \" \"¬\" \"¬rouge\"")},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(Decrit(LitRTF(texte)), attendu) << texte.toStdString();
}

TEST(LitRTF, ReadsTheFontTableNames)
{
    const QString texte = QStringLiteral(
        "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset2 Symbol;}{\\f1\\fmodern\\fcharset238 Courier New;}{\\f2\\fnil Comic;}}"
        "\\viewkind4\\f0 a\\f1 b\\f2 c");
    EXPECT_EQ(Decrit(LitRTF(texte)), QStringLiteral("[F:Arial] \"¬a\" [F:Courier New] \"¬b\" [F:Comic] \"¬c\""));
}

TEST(LitRTF, ReadsTheFirst3000CharactersAndDrawsTheirLastWord)
{
    // Two spaces, then words of nine letters: character 3000 falls inside the 300th word.
    const QString corps = QStringLiteral("  ") + QStringLiteral("abcdefghi ").repeated(400);
    const QList<EtapeRTF> etapes = LitRTF(AvecTete(corps));
    ASSERT_EQ(etapes.size(), 301);
    EXPECT_EQ(etapes.first().texte, QStringLiteral(" "));
    EXPECT_EQ(etapes[299].texte, QStringLiteral(" abcdefghi"));
    EXPECT_EQ(etapes.last().texte, QStringLiteral(" abcdefgh"));

    // The last word of a short text is drawn too.
    EXPECT_EQ(Decrit(LitRTF(AvecTete(QStringLiteral(" fin")))), QStringLiteral("\" fin\""));
}

TEST(TexteHorsGroupes, KeepsTheTextOutsideGroups)
{
    const std::pair<QString, QString> cas[] = {
        {QStringLiteral("ab{x}cd"), QStringLiteral("abcd")},  // two characters kept: no mark
        {QStringLiteral("abc{x{y}z}d"), QStringLiteral("abc ¤ d")},
        {QStringLiteral("abc{x}{y} d"), QStringLiteral("abc ¤  d")},  // no second mark in a row
        {QStringLiteral("abc}d{e"), QStringLiteral("abcd")},  // a stray "}" is dropped, an open group hides the rest
        // An escaped brace or backslash is text: it neither opens nor closes a group.
        {QStringLiteral("a\\{b\\}c{\\}}d\\\\{e}f"), QStringLiteral("a\\{b\\}c ¤ d\\\\ ¤ f")},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(TexteHorsGroupes(texte), attendu) << texte.toStdString();
}

TEST(ChargeRTF, ReadsWindows1252AndCutsTheLastBrace)
{
    DossierTest dossier;
    dossier.ecrit(QStringLiteral("aide.rtf"), QByteArray("{\\rtf1 {\\b x} \xe9t\xe9\\par\r\n}\r\n"));
    EXPECT_EQ(ChargeRTF(dossier.fichier(QStringLiteral("AIDE.RTF"))), QStringLiteral("{\\rtf1 {\\b x} été\\par\r\n"));
    EXPECT_EQ(ChargeRTF(dossier.fichier(QStringLiteral("absent.rtf"))), QString());
    EXPECT_EQ(ChargeRTF(QString()), QString());
}

namespace {

bool EstRouge(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
bool EstVert(const QColor& c) { return c.green() > 80 && c.red() < 60 && c.blue() < 60; }

} // namespace

TEST(DessineRTF, DrawsAReportInRedAndGreenOnItsLines)
{
    BoiteImage boite;
    boite.resize(400, 120);
    boite.FixeCouleurFond(Qt::white);
    const QString corps = QStringLiteral("\\b\\cf1 FAUX FAUX\\cf0\\par \\cf2 JUSTE JUSTE\\cf0\\b0\\par \r\n");
    DessineRTF(boite, TeteRapport + corps + QStringLiteral("}"));

    int basRouge = -1, hautVert = boite.height();
    for (int y = 0; y < boite.height(); ++y) {
        for (int x = 0; x < boite.width(); ++x) {
            if (EstRouge(boite.Pixel(x, y)))
                basRouge = std::max(basRouge, y);
            if (EstVert(boite.Pixel(x, y)))
                hautVert = std::min(hautVert, y);
        }
    }
    ASSERT_GE(basRouge, 0) << "no red text";
    ASSERT_LT(hautVert, boite.height()) << "no green text";
    EXPECT_GT(hautVert, basRouge) << "the green line stands below the red one";
    EXPECT_FALSE(boite.Pixel(boite.width(), 0).isValid());
    // A screen reader reads the lines drawn.
    EXPECT_EQ(TexteLu(&boite), QStringLiteral("FAUX FAUX\nJUSTE JUSTE"));
}

TEST(DessineRTF, WrapsAWordThatPassesTheMarginWithoutItsSpaces)
{
    BoiteImage boite;
    boite.resize(120, 80);
    boite.FixeCouleurFond(Qt::white);
    DessineRTF(boite, TeteRapport + QStringLiteral(" MMMMMM MMMMMM  MMMMMM\\par "));

    // Each word is about 75 pixels wide: three lines, each starting at the left margin.
    const auto premiereColonne = [&](int y0, int y1) {
        for (int x = 0; x < boite.width(); ++x)
            for (int y = y0; y < y1; ++y)
                if (boite.Pixel(x, y).lightness() < 128)
                    return x;
        return -1;
    };
    const int ligne = qRound(boite.HauteurLigne());
    for (int n = 0; n < 3; ++n) {
        const int x = premiereColonne(n * ligne, (n + 1) * ligne);
        EXPECT_GE(x, 3) << "line " << n;
        EXPECT_LE(x, 6) << "line " << n;
    }
    // A reader reads the paragraph as written, not as it wraps; a box cleared reads nothing.
    EXPECT_EQ(TexteLu(&boite), QStringLiteral("MMMMMM MMMMMM  MMMMMM"));
    boite.Efface();
    EXPECT_EQ(TexteLu(&boite), QString());
}
