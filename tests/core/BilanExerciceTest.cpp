/*
 * Builds an exercise's initial record from its metadata file, then the heading of its report from
 * such a record. The record is text with one "[KEY]value" per line, ended by CR LF, and the
 * heading tests fill it with EcritCle in place of reading a metadata file. Comparisons are on
 * exact text, so key order, separators and line ends all count.
 */
#include "core/BilanExercice.h"

#include "core/Script.h"
#include "platform/Codec1252.h"
#include "support/Soutien.h"

namespace {

// The 23 keys in their expected order; the tests below address them by line position, so a key
// inserted here shifts their indexes. Only the level starts with a value, M.
const char* const kModeleVide =
    "[EXE.LIVRE]\r\n[EXE.TOME]\r\n[EXE.CHAPITRE]\r\n[EXE.SECTION]\r\n[EXE.NATURE]\r\n[EXE.TITRE]\r\n"
    "[EXE.NIVEAUCLASSE]\r\n[DC.TITLE]\r\n[DC.IDENTIFIER]\r\n[DC.DESCRIPTION]\r\n[VIE.VERSION]\r\n[VIE.ETAT]\r\n"
    "[BILAN.DATE_REALISATION]\r\n[BILAN.FLAG_EVALUATION]\r\n[BILAN.NIVEAU_REALISATION]M\r\n"
    "[BILAN.NB_PAGES_COMPTABILISEES]\r\n[BILAN.NB_ITEMS]\r\n[BILAN.NB_JUSTES]\r\n[BILAN.NB_AIDES]\r\n"
    "[BILAN.NB_FAUX]\r\n[BILAN.TEMPS_REALISATION]\r\n[BILAN.SCORE]\r\n[BILAN.RAPPORT_RTF]\r\n";

} // namespace

TEST(BilanInitial, WithoutMetaTheTemplateHoldsItsTwentyThreeLines)
{
    DossierTest d;
    // Three unusable inputs give the same blank template: no file yet, then an unclosed Exe
    // element, then a well-formed document whose root has another name.
    EXPECT_EQ(BilanInitial(d.fichier(QStringLiteral("Meta.xml"))), T(kModeleVide));
    d.ecrit(QStringLiteral("Meta.xml"), "<Lumestra><Exe><Exe.Titre>x</Exe.Titre></Lumestra>");
    EXPECT_EQ(BilanInitial(d.fichier(QStringLiteral("Meta.xml"))), T(kModeleVide));
    d.ecrit(QStringLiteral("Meta.xml"), "<Autre><Exe><Exe.Titre>x</Exe.Titre></Exe></Autre>");
    EXPECT_EQ(BilanInitial(d.fichier(QStringLiteral("Meta.xml"))), T(kModeleVide));
}

TEST(BilanInitial, FillsTheMetadataAndAppendsUnknownKeys)
{
    DossierTest d;
    // The bytes are encoded to match the declaration. The sample mixes letter cases in the element
    // names, a line break inside a value, a comment and a processing instruction between elements,
    // repeated names, and a section that must not be read.
    d.ecrit(QStringLiteral("Meta.xml"), EncodeWindows1252(T(
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "<Lumestra xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\r\n"
        "  <rdf:RDF>\r\n"
        "    <dc.title>Les sons « œ »</dc.title>\r\n"
        "    <DC.IDENTIFIER>EX-12</DC.IDENTIFIER>\r\n"
        "    <DC.Description>ligne un\r\nligne deux</DC.Description>\r\n"
        "  </rdf:RDF>\r\n"
        "  <Autre><Exe.Livre>ignoré</Exe.Livre></Autre>\r\n"
        "  <Exe><!-- note --><Exe.Chapitre>3</Exe.Chapitre><?traite x?><Exe.Chapitre>4</Exe.Chapitre></Exe>\r\n"
        "  <Vie><Auteur>Mme Durand</Auteur><VIE.ETAT>publié</VIE.ETAT><Auteur>autre</Auteur></Vie>\r\n"
        "</Lumestra>\r\n")));
    const QString bilan = BilanInitial(d.fichier(QStringLiteral("Meta.xml")));
    const QStringList lignes = bilan.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 25);  // 23 lines, one appended key, and what follows the last CR LF
    // Exe.Livre occurs only under Autre, so its key stays empty.
    EXPECT_EQ(lignes[0], T("[EXE.LIVRE]"));
    EXPECT_EQ(lignes[2], T("[EXE.CHAPITRE]3"));  // two elements of a name: the first one's text
    EXPECT_EQ(lignes[7], T("[DC.TITLE]Les sons « œ »"));
    EXPECT_EQ(lignes[8], T("[DC.IDENTIFIER]EX-12"));
    EXPECT_EQ(lignes[9], T("[DC.DESCRIPTION]ligne un ligne deux"));  // a value stays on its line
    EXPECT_EQ(lignes[11], T("[VIE.ETAT]publié"));
    EXPECT_EQ(lignes[14], T("[BILAN.NIVEAU_REALISATION]M"));
    EXPECT_EQ(lignes[22], T("[BILAN.RAPPORT_RTF]"));
    // The template has no such key, so it is added after the 23 lines, in capitals; the second
    // Auteur element adds no line.
    EXPECT_EQ(lignes[23], T("[AUTEUR]Mme Durand"));
    EXPECT_EQ(lignes[24], T(""));
}

TEST(EnteteRapport, DateChapterTitlesAndDescription)
{
    const QDate jour(2015, 1, 5);
    QString modele = T(kModeleVide);
    // EcritCle returns the changed text and leaves its argument alone, so each result is assigned
    // back.
    modele = EcritCle(QStringLiteral("[EXE.CHAPITRE]"), modele, QStringLiteral("Chapitre 3"));
    modele = EcritCle(QStringLiteral("[EXE.SECTION]"), modele, QStringLiteral("Les sons"));
    modele = EcritCle(QStringLiteral("[EXE.TITRE]"), modele, T("Le son é"));
    modele = EcritCle(QStringLiteral("[DC.TITLE]"), modele, QStringLiteral("Trouve les mots"));

    const QString deuxLignes = T("lundi 05 janvier 2015 - Chapitre 3 - Les sons\\par \r\n"
                                 "\\fs22\\b Le son é - Trouve les mots\\fs20\\b0 \\par \r\n");
    EXPECT_EQ(EnteteRapport(modele, jour), deuxLignes);
    // A description of spaces only counts as none: the heading keeps its two lines.
    EXPECT_EQ(EnteteRapport(EcritCle(QStringLiteral("[DC.DESCRIPTION]"), modele, QStringLiteral("   ")), jour), deuxLignes);
    // A real description adds a third line, in italics that are closed again before the paragraph
    // ends.
    EXPECT_EQ(EnteteRapport(EcritCle(QStringLiteral("[DC.DESCRIPTION]"), modele, QStringLiteral("Lis bien.")), jour),
              deuxLignes + QStringLiteral("Descriptif :\\i Lis bien.\\i0 \\par \r\n"));
    // A description cannot change the report's layout.
    EXPECT_EQ(EnteteRapport(EcritCle(QStringLiteral("[DC.DESCRIPTION]"), modele, QStringLiteral("}\\fs99{x}")), jour),
              deuxLignes + QStringLiteral("Descriptif :\\i \\}\\\\fs99\\{x\\}\\i0 \\par \r\n"));

    // Empty metadata leave their separators; the names stay French and August keeps its accent.
    EXPECT_EQ(EnteteRapport(T(kModeleVide), QDate(2024, 8, 17)),
              T("samedi 17 août 2024 -  - \\par \r\n\\fs22\\b  - \\fs20\\b0 \\par \r\n"));
}
