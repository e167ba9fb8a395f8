/*
 * Checks the half-yearly reminder and the start of a helper program, one table of cases for each.
 * Every case gets a fresh temporary folder, and a global folder variable is pointed at it before
 * the call, since the tested functions take no path. The result is read back from the files left
 * there, so both the returned value and what was stored are verified.
 */
#include "core/Actualisation.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "platform/Bureau.h"
#include "support/Soutien.h"

#include <QFileInfo>

TEST(RappelActualisation, DueOnceTheDateHasPassedThenScheduledAgain)
{
    struct Cas { QDate aujourdhui; const char* stocke; bool du; const char* suivant; };
    // A reminder is due only when the stored text is a real date strictly before today. Absent,
    // empty or unreadable values are not due, yet a date is still scheduled. The next date is 21
    // March or 21 September: 10 February 2026 gives 21 March, but 10 March already gives 21
    // September.
    const Cas cas[] = {
        {QDate(2025, 5, 3), nullptr, false, "21-09-2025"},              // first closing ever
        {QDate(2025, 9, 21), "21-09-2025", false, "21-09-2025"},        // on the day itself
        {QDate(2025, 9, 22), "21-09-2025", true, "21-03-2026"},
        {QDate(2026, 2, 10), "21-09-2025", true, "21-03-2026"},
        {QDate(2026, 3, 10), "21-09-2025", true, "21-09-2026"},
        {QDate(2026, 3, 10), "", false, "21-09-2026"},
        {QDate(2026, 1, 5), "21-03-2025", true, "21-03-2026"},
        {QDate(2026, 3, 10), "31-02-2026", false, "21-09-2026"},        // not a date
        {QDate(2026, 3, 10), "bientôt", false, "21-09-2026"},
        {QDate(2026, 10, 1), "21-03-2027", false, "21-03-2027"},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        DossierEtablissement = d.chemin();
        const QString fichier = d.fichier(FichierRappelActualisation);
        // A null value leaves the file unwritten, unlike "", which writes the key with nothing
        // after it.
        if (c.stocke) {
            ASSERT_TRUE(SauveFichierTexte(fichier, QStringLiteral("[AUTRE]garde\r\n[NOTIFICATION_RMO]")
                                                       + QString::fromUtf8(c.stocke) + QStringLiteral("\r\n")));
        }
        const QString cas = c.aujourdhui.toString(Qt::ISODate) + QStringLiteral(" ") + QString::fromUtf8(c.stocke ? c.stocke : "(absent)");
        EXPECT_EQ(RappelActualisation(c.aujourdhui), c.du) << cas.toStdString();
        const QString texte = ChargeFichierTexte(fichier);
        EXPECT_EQ(LitCle(QStringLiteral("[NOTIFICATION_RMO]"), texte), QString::fromUtf8(c.suivant)) << cas.toStdString();
        // Rewriting the date must keep the other keys of the file.
        if (c.stocke) {
            EXPECT_EQ(LitCle(QStringLiteral("[AUTRE]"), texte), QStringLiteral("garde")) << cas.toStdString();
        }
    }
}

TEST(LanceRemouta, NewerCopyReplacesTheProgramBeforeStart)
{
    QStringList lances;
    RemplaceLanceurProgrammes([&](const QString& c) {
        lances.append(c);
        return QFileInfo(c).isFile();
    });
    struct Cas { bool ancien; bool nouveau; const char* lance; bool demarre; };
    const Cas cas[] = {
        {true, true, "nouveau", true},
        {true, false, "ancien", true},
        {false, true, nullptr, false},      // no swap without the program itself
    };
    for (const Cas& c : cas) {
        DossierTest d;
        DossierAppli = d.chemin();
        if (c.ancien)
            d.ecrit(QStringLiteral("Remouta"), "ancien");
        if (c.nouveau)
            d.ecrit(QStringLiteral("RemoutaB"), "nouveau");
        lances.clear();
        EnregistreurMessages messages;
        EXPECT_EQ(LanceRemouta(), c.demarre);
        // The launch is attempted under the same name in every row, even when the program is
        // missing.
        EXPECT_EQ(lances, QStringList{d.fichier(QStringLiteral("Remouta"))});
        EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("Remouta"))), QByteArray(c.lance));
        EXPECT_EQ(QFileInfo::exists(d.fichier(QStringLiteral("RemoutaB"))), c.nouveau && !c.ancien);
        EXPECT_EQ(messages.messages.size(), c.demarre ? 0 : 1);
        if (!c.demarre) {
            EXPECT_EQ(messages.messages.value(0).texte, QStringLiteral("Fichier non trouvé"));
        }
    }
    // The launcher holds a reference to the local list, so it is removed before the list goes
    // away.
    RemplaceLanceurProgrammes({});
}
