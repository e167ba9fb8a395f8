// The keyed-text reader: a file loaded as the program loads it, then one key read, written and
// read back, and the "|" fields of a value.
// Input: key, value and text, separated by the byte 0x01.
#include "fuzz/Harnais.h"

#include "core/Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parties = PartiesDe(data, size, 3);

    // The program's keys are bracketed and never hold a line end.
    QString cle = TexteDe(parties[0]);
    cle.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    cle = QLatin1Char('[') + cle + QLatin1Char(']');
    QString valeur = TexteDe(parties[1]);

    const QString texte = ChargeFichierTexte(EcritFichierHarnais(QStringLiteral("cles.txt"), parties[2]));
    EXIGE(parties[2].isEmpty() == texte.isEmpty());
    EXIGE(texte.isEmpty() || texte.endsWith(QLatin1String("\r\n")));

    const QString lue = LitCle(cle, texte);
    EXIGE(!lue.contains(QLatin1String("\r\n")));
    EXIGE(lue == SansEspacesBords(lue));

    // A value without line end reads back as written, trimmed, whatever the text held.
    valeur.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QString ecrit = EcritCle(cle, texte, valeur);
    EXIGE(ecrit.endsWith(QLatin1String("\r\n")));
    EXIGE(LitCle(cle, ecrit) == SansEspacesBords(valeur));
    EXIGE(LitCleFichier(cle, DossierHarnais() + QStringLiteral("cles.txt")) == lue);

    // The fields of a value put back together give the value. Each call splits the whole
    // value, so a value of many fields is checked at its ends only.
    const int champs = static_cast<int>(lue.count(QLatin1Char('|'))) + 1;
    if (champs <= 32) {
        QStringList recolles;
        for (int n = 1; n <= champs; ++n)
            recolles.append(ChampBarre(lue, n));
        EXIGE(recolles.join(QLatin1Char('|')) == lue);
    } else {
        EXIGE(lue.startsWith(ChampBarre(lue, 1) + QLatin1Char('|')));
        EXIGE(lue.endsWith(QLatin1Char('|') + ChampBarre(lue, champs)));
    }
    EXIGE(champs == 1 || ChampBarre(lue, champs + 1).isEmpty());
    ChampBarre(lue, 0);
    ChampBarre(lue, -1);
    return 0;
}
