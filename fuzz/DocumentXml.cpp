// The package XML loader: any bytes as a package's "Lu_Exercice.xml" or "Meta.xml", decoded,
// parsed and walked as the frame walks them, and the result record and report head built
// from them.
#include "fuzz/Harnais.h"

#include "core/BilanExercice.h"
#include "core/DocumentXml.h"

#include <QDate>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octets = OctetsDe(data, size);
    DecodeTexteXml(octets);

    const QString chemin = EcritFichierHarnais(QStringLiteral("Meta.xml"), octets);
    const DocumentXml document(chemin);
    EXIGE(document.valide() != document.racine().isNull());
    if (document.valide()) {
        TexteXml(document.racine());
        document.selectionne(QStringLiteral("Exercice/Parametres"));
        document.selectionne(QStringLiteral("Lumestra/rdf:RDF"));
        for (const QDomElement& ecran : document.elementsParNom(QStringLiteral("Ecran"))) {
            for (const CleXml& cle : ClesEnfants(ecran)) {
                // Values come without the blanks around them.
                EXIGE(!cle.valeur.startsWith(QLatin1Char(' ')) && !cle.valeur.endsWith(QLatin1Char(' ')));
                EXIGE(!cle.valeur.startsWith(QLatin1Char('\n')) && !cle.valeur.endsWith(QLatin1Char('\n')));
            }
        }
    }

    const QString bilan = BilanInitial(chemin);
    EXIGE(bilan.endsWith(QLatin1String("\r\n")));
    EnteteRapport(bilan, QDate(2015, 1, 5));
    return 0;
}
