/*
 * Checks the private temporary folder and the rules for opening documents and starting programs.
 * For the last two, a recording callback takes the place of the real opener or launcher, so the
 * tests see which paths get through and nothing is started. The callbacks hold references to local
 * lists, so each test must remove its own before it ends.
 */
#include "platform/Bureau.h"

#include "support/Soutien.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

TEST(Bureau, TheTemporaryFolderIsPrivateToTheUser)
{
    const QString d = DossierTemporairePrive();
    ASSERT_FALSE(d.isEmpty());
    EXPECT_TRUE(d.endsWith(QLatin1Char('/')));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(d).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    // The mask leaves only the permission bits: the owner has full access, group and others none.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Bureau, OnlyDocumentsAreOpened)
{
    QStringList ouverts;
    RemplaceOuvreurDocuments([&](const QString& c) { ouverts.append(c); return true; });
    DossierTest d;
    d.ecrit(QStringLiteral("lecture.pdf"), "%PDF-1.4\n");
    // The extension alone does not decide: this ".txt" begins with "#!" and is refused.
    d.ecrit(QStringLiteral("script.txt"), "#!/bin/sh\nrm -rf ~\n");
    d.ecrit(QStringLiteral("lanceur.desktop"), "[Desktop Entry]\nExec=x\n");
    d.ecrit(QStringLiteral("prog"), "\x7f" "ELF....");

    // The case differs from the file on disk; the opener must receive the real name,
    // "lecture.pdf".
    EXPECT_EQ(OuvreAvecProgrammeAssocie(d.fichier(QStringLiteral("Lecture.PDF"))), CodeOuverture::Reussi);
    EXPECT_EQ(OuvreAvecProgrammeAssocie(d.fichier(QStringLiteral("script.txt"))), CodeOuverture::FichierNonTrouve);
    EXPECT_EQ(OuvreAvecProgrammeAssocie(d.fichier(QStringLiteral("lanceur.desktop"))), CodeOuverture::FichierNonTrouve);
    EXPECT_EQ(OuvreAvecProgrammeAssocie(d.fichier(QStringLiteral("prog"))), CodeOuverture::FichierNonTrouve);
    EXPECT_EQ(OuvreAvecProgrammeAssocie(d.fichier(QStringLiteral("absent.pdf"))), CodeOuverture::FichierNonTrouve);
    EXPECT_EQ(OuvreAvecProgrammeAssocie(d.chemin()), CodeOuverture::FichierNonTrouve);
    EXPECT_EQ(OuvreAvecProgrammeAssocie(QStringLiteral("https://exemple.org/")), CodeOuverture::Reussi);
    // The five refused paths never reached the opener.
    EXPECT_EQ(ouverts, (QStringList{d.fichier(QStringLiteral("lecture.pdf")), QStringLiteral("https://exemple.org/")}));

    // An opener that returns false gives SansAssociation, distinct from a refused file.
    RemplaceOuvreurDocuments([](const QString&) { return false; });
    EXPECT_EQ(OuvreAvecProgrammeAssocie(d.fichier(QStringLiteral("lecture.pdf"))), CodeOuverture::SansAssociation);
    RemplaceOuvreurDocuments({});
}

TEST(Bureau, ProgramsStartOnlyByAbsolutePath)
{
    QStringList lances;
    RemplaceLanceurProgrammes([&](const QString& c) { lances.append(c); return true; });
    EXPECT_FALSE(LanceProgramme(QStringLiteral("Remouta")));
    EXPECT_TRUE(LanceProgramme(QStringLiteral("/opt/lumestra/Remouta")));
    // The bare name was turned down before the launcher was called.
    EXPECT_EQ(lances, QStringList{QStringLiteral("/opt/lumestra/Remouta")});
    RemplaceLanceurProgrammes({});
}
