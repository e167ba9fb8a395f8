/*
 * Writes the files of a small school for the results tests to read. The constructor lays down the
 * folders and the lesson; tests then add groups and pupils, whose result lines come from Ligne,
 * and read exports back with LitExport.
 */
#include "results/EcoleBilans.h"

#include "core/Globals.h"
#include "core/Script.h"
#include "platform/Codec1252.h"

#include <QDir>

EcoleBilans::EcoleBilans()
    : dossiers_(dossier_.chemin())
{
    // These folders already point into the temporary one, since dossiers_ is built before this
    // body runs. It takes its path from dossier_, which must therefore stay declared first.
    QDir().mkpath(DossierEtablissement);
    QDir().mkpath(DossierDocuments);
    QDir().mkpath(DossierLecons + QStringLiteral("DEFA"));
    EXPECT_TRUE(SauveFichierTexte(DossierLecons + QStringLiteral("DEFA/descriptif.txt"), T("[TITRE]Découverte\r\n")));
    EXPECT_TRUE(SauveFichierTexte(
        DossierLecons + QStringLiteral("DEFA/L_001.TXT"),
        T("[TITRE]Premiers pas\r\n[SCRIPT][EXERCICE]ExoDocument¬[DC.TITLE]Le chat de Zoé¬[DC.IDENTIFIER]chat.zip¬|"
          "[EXERCICE]ExoDocument¬[DC.TITLE]La forêt¬[DC.IDENTIFIER]foret.zip¬|\r\n")));
}

void EcoleBilans::Groupe(int groupe, const QString& nom) const
{
    EXPECT_TRUE(SauveFichierTexte(DossierEtablissement + QStringLiteral("%1___grp.txt").arg(groupe, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("[NOM]") + nom + QStringLiteral("\r\n[MDP]\r\n")));
}

QString EcoleBilans::Eleve(int groupe, int place, const QString& nom, const QStringList& lignes) const
{
    // Group 3, place 7 gives "0307_elv.txt".
    const QString chemin = DossierEtablissement
        + QStringLiteral("%1%2_elv.txt").arg(groupe, 2, 10, QLatin1Char('0')).arg(place, 2, 10, QLatin1Char('0'));
    QString texte = QStringLiteral("[_NOM]") + nom + QStringLiteral("\r\n[_MDP]secret\r\n");
    for (const QString& ligne : lignes)
        texte += ligne + QStringLiteral("\r\n");
    EXPECT_TRUE(SauveFichierTexte(chemin, texte));
    return chemin;
}

QString EcoleBilans::Ligne(const QString& date, const QString& score, const QString& exercice)
{
    // The counts stay at 10, 8 and 2 whatever score is passed.
    return QStringLiteral("[DT]") + date + QStringLiteral("|[FC]") + exercice
        + QStringLiteral("|[ID]DEFAL_001|[N]A|[M]10|[J]8|[F]2|[TP]65|[NM]0|[SC]") + score;
}

void EcoleBilans::Polices() const
{
    QDir dossier(QStringLiteral(LUMESTRA_POLICES));
    dossier.cdUp();
    // path() ends without a slash, but names are appended directly to the program's folders, so
    // one is added.
    DossierRessources = dossier.path() + QLatin1Char('/');
}

QString LitExport(const QString& chemin)
{
    // An "é" is the single byte 0xE9 here, which reading as UTF-8 would garble.
    return DecodeWindows1252(LitOctets(chemin));
}
