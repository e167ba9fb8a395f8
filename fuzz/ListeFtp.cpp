// The FTP listing and the choice of packs: any bytes as the server's MLSD or LIST answer, read
// into entries, then the packs to fetch chosen from them with a received list and a filter from
// the input. A chosen name is always a plain name that stays inside the update folder, begins
// with a prefix of the filter, is not received yet, and comes once, in alphabetical order.
// Input: one byte (its low bit: MLSD), then the answer, the received list (one name a line) and
// the filter, joined by the byte 0x01.
#include "fuzz/Harnais.h"

#include "platform/ReponseListeFtp.h"
#include "updater/Telechargement.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool mlsd = data[0] & 1;
    const QList<QByteArray> parties = PartiesDe(data + 1, size - 1, 3);

    const QList<EntreeFtp> entrees = LitReponseListe(parties[0], mlsd);
    QStringList noms;
    for (const EntreeFtp& e : entrees) {
        EXIGE(!e.nom.isEmpty() && e.nom != QLatin1String(".") && e.nom != QLatin1String(".."));
        EXIGE(!e.nom.contains(QLatin1Char('\n')) && !e.nom.contains(QLatin1Char('\r')));
        noms << e.nom;
    }

    const QStringList recues = TexteDe(parties[1]).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString filtre = TexteDe(parties[2]);
    QList<PaquetDistant> refuses;
    const QList<PaquetDistant> paquets = PaquetsATelecharger(entrees, recues, filtre, &refuses);
    EXIGE(PaquetsATelecharger(entrees, recues, filtre).size() == paquets.size());
    // What was not chosen for its name is exactly what could leave the folder.
    for (const PaquetDistant& r : refuses)
        EXIGE(!NomFichierSimple(r.nom) && noms.contains(r.nom));

    // The filter's prefixes as the download cuts them: at each "|", while more than one
    // character is left.
    QString reste = filtre.endsWith(QLatin1Char('|')) ? filtre : filtre + QLatin1Char('|');
    QStringList prefixes;
    while (reste.size() > 1) {
        prefixes << reste.left(reste.indexOf(QLatin1Char('|')));
        reste = reste.mid(reste.indexOf(QLatin1Char('|')) + 1);
    }

    const QString dossier = QStringLiteral("/ecole/RMO/");
    QSet<QString> vus;
    for (qsizetype i = 0; i < paquets.size(); ++i) {
        const PaquetDistant& p = paquets[i];
        // A plain name, whose file lies directly in the update folder.
        EXIGE(NomFichierSimple(p.nom));
        const QString chemin = QDir::cleanPath(dossier + p.nom);
        EXIGE(chemin == dossier + p.nom);
        EXIGE(QFileInfo(chemin).path() + QLatin1Char('/') == dossier);
        // Listed by the server, due by the filter, not received.
        EXIGE(noms.contains(p.nom));
        EXIGE(std::any_of(prefixes.begin(), prefixes.end(),
                          [&](const QString& prefixe) { return p.nom.startsWith(prefixe, Qt::CaseInsensitive); }));
        EXIGE(std::none_of(recues.begin(), recues.end(),
                           [&](const QString& r) { return r.startsWith(p.nom, Qt::CaseInsensitive); }));
        EXIGE(!p.nom.endsWith(QLatin1String(".minisig"), Qt::CaseInsensitive));
        EXIGE(!p.nom.endsWith(QLatin1String(".part"), Qt::CaseInsensitive));
        EXIGE(p.signature == noms.contains(p.nom + QLatin1String(".minisig")));
        EXIGE(std::any_of(entrees.begin(), entrees.end(),
                          [&](const EntreeFtp& e) { return e.nom == p.nom && TailleKo(e.taille) == p.tailleKo; }));
        EXIGE(i == 0 || paquets[i - 1].nom.compare(p.nom, Qt::CaseInsensitive) <= 0);
        // Twice only when the server lists the name twice.
        EXIGE(!vus.contains(p.nom) || noms.count(p.nom) > 1);
        vus.insert(p.nom);
    }
    return 0;
}
