/*
 * Builds a run's result record as keyed text and turns such a record into the RTF head of the
 * report. BilanInitial lays down the template first and then writes the exercise's metadata over
 * it; EnteteRapport reads its values back from the record by key, so both depend on the same key
 * names.
 */
#include "core/BilanExercice.h"

#include "core/DocumentXml.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "core/Textes.h"

#include <QLocale>

namespace {

struct CleModele {
    const char* cle;
    const char* valeur;
};

// The order here is the order of the lines in the record.
constexpr CleModele kModele[] = {
    {"[EXE.LIVRE]", ""}, {"[EXE.TOME]", ""}, {"[EXE.CHAPITRE]", ""}, {"[EXE.SECTION]", ""},
    {"[EXE.NATURE]", ""}, {"[EXE.TITRE]", ""}, {"[EXE.NIVEAUCLASSE]", ""}, {"[DC.TITLE]", ""},
    {"[DC.IDENTIFIER]", ""}, {"[DC.DESCRIPTION]", ""}, {"[VIE.VERSION]", ""}, {"[VIE.ETAT]", ""},
    {"[BILAN.DATE_REALISATION]", ""}, {"[BILAN.FLAG_EVALUATION]", ""}, {"[BILAN.NIVEAU_REALISATION]", "M"},
    {"[BILAN.NB_PAGES_COMPTABILISEES]", ""}, {"[BILAN.NB_ITEMS]", ""}, {"[BILAN.NB_JUSTES]", ""},
    {"[BILAN.NB_AIDES]", ""}, {"[BILAN.NB_FAUX]", ""}, {"[BILAN.TEMPS_REALISATION]", ""},
    {"[BILAN.SCORE]", ""}, {"[BILAN.RAPPORT_RTF]", ""},
};

} // namespace

QString BilanInitial(const QString& cheminMeta)
{
    QString bilan;
    for (const CleModele& c : kModele)
        bilan += QLatin1String(c.cle) + QLatin1String(c.valeur) + QStringLiteral("\r\n");

    const DocumentXml meta(cheminMeta);
    const QDomElement racine = meta.racine();
    if (racine.tagName() != QLatin1String("Lumestra"))
        return bilan;
    // The section's name is not added to the key, so the child's own name must carry the prefix:
    // "Exe.Titre" fills "[EXE.TITRE]", whereas "Titre" would give "[TITRE]".
    for (const QString& section : {QStringLiteral("rdf:RDF"), QStringLiteral("Exe"), QStringLiteral("Vie")})
        for (const CleXml& cle : ClesEnfants(racine.firstChildElement(section)))
            // A value stays on its own line and can start no key: a package cannot forge a score.
            bilan = EcritCle(QLatin1Char('[') + cle.nom.toUpper() + QLatin1Char(']'), bilan, ValeurSure(cle.valeur));
    return bilan;
}

QString EnteteRapport(const QString& modele, const QDate& jour)
{
    // Each value of the head is read through here, so none reaches the RTF without
    // TexteRapportSur.
    const auto valeur = [&modele](const char* cle) { return TexteRapportSur(LitCle(QLatin1String(cle), modele)); };
    const QString separateur = QStringLiteral(" - ");

    // The locale is explicit so that the day and month names are French whatever the system's
    // language.
    QString entete = QLocale(QLocale::French, QLocale::France).toString(jour, QStringLiteral("dddd dd MMMM yyyy"))
        + separateur + valeur("[EXE.CHAPITRE]") + separateur + valeur("[EXE.SECTION]") + FinParagrapheRTF;
    // RTF counts sizes in half points: 22 is 11 points, and 20 goes back to 10. The space after a
    // control word ends it and is not printed.
    entete += QStringLiteral("\\fs22\\b ") + valeur("[EXE.TITRE]") + separateur + valeur("[DC.TITLE]")
        + QStringLiteral("\\fs20\\b0 ") + FinParagrapheRTF;
    const QString description = valeur("[DC.DESCRIPTION]");
    if (!description.isEmpty())
        entete += QStringLiteral("Descriptif :\\i ") + description + QStringLiteral("\\i0 ") + FinParagrapheRTF;
    return entete;
}
