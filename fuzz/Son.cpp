// Any bytes as a package's sound file, on the player's road: the check of its format and the
// player's taking of it (PrendSon). Whatever reaches the player is within the bounds of
// FormatSon.h: a file its header refuses reaches neither the decoder nor the media player; a sound
// handed to the decoder has a format within the bounds (what the output is opened with) and
// samples, read without fault; the check reads the same from a file as from memory.
#include "fuzz/Harnais.h"

#include "platform/FormatSon.h"
#include "platform/LecteurMediaQt.h"

#include <QBuffer>

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray octets = OctetsDe(data, size);
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    const ExamenSon examen = ExamineSon(tampon);
    if (examen.Jouable() && examen.genre != GenreSon::Autre)
        EXIGE(FormatSonJouable(examen.frequence, examen.canaux));

    const QString fichier = EcritFichierHarnais(QStringLiteral("son.wav"), octets);
    const ExamenSon duFichier = ExamineSon(fichier);
    EXIGE(duFichier.genre == examen.genre && duFichier.refus == examen.refus);

    const PriseSon prise = PrendSon(fichier);
    if (!examen.Jouable())
        EXIGE(prise.voie == PriseSon::Voie::Refusee);
    if (prise.voie != PriseSon::Voie::Decodee) {
        EXIGE(prise.decodeur == nullptr);
        return 0;
    }
    EXIGE(prise.decodeur != nullptr);
    EXIGE(FormatSonJouable(prise.info.samplerate, prise.info.channels));
    EXIGE(prise.info.frames > 0);
    // The samples as the output's stream reads them, a block at a time; at most a few seconds.
    std::vector<short> bloc(static_cast<size_t>(1024 * prise.info.channels));
    for (int i = 0; i < 256; ++i) {
        const sf_count_t n = sf_readf_short(prise.decodeur, bloc.data(), 1024);
        EXIGE(n >= 0 && n <= 1024);
        if (n == 0)
            break;
    }
    sf_close(prise.decodeur);
    return 0;
}
