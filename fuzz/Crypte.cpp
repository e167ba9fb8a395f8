// The text scrambler: any text unscrambled with any key, and the round trip of a text
// scrambled then unscrambled.
// Input: key, then text, separated by the byte 0x01.
#include "fuzz/Harnais.h"

#include "core/Crypte.h"
#include "core/Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parties = PartiesDe(data, size, 2);
    const QString cle = TexteDe(parties[0]);
    const QString texte = TexteDe(parties[1]);

    // What a settings file may hold in place of a scrambled text.
    DecrypteTexte(texte, cle);

    EXIGE(BrouilleTexte(BrouilleTexte(texte, cle), cle) == texte);

    const QString brouille = CrypteTexte(texte, cle);
    if (cle.isEmpty() || SansEspacesBords(texte).isEmpty()) {
        EXIGE(brouille.isEmpty());
        return 0;
    }
    EXIGE(brouille.size() == 2 * (texte.size() + LongueurPrefixe(cle)));
    EXIGE(DecrypteTexte(brouille, cle) == texte);
    EXIGE(DecrypteTexte(brouille + QStringLiteral("\r\n"), cle) == texte);
    return 0;
}
