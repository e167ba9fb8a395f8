/*
 * Tests how the pupil's window starts and how it resets itself between users. Programme lays out a
 * minimal program folder, and Demarre then reads its settings and creates the rest. The tests
 * declare Programme before the window, so the folder outlives the window that uses it.
 */
#include "core/FenetrePrincipale.h"
#include "core/Globals.h"
#include "shell/ChoixEleve.h"
#include "support/Soutien.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {

struct Programme {
    DossierTest d;
    Programme()
    {
        // The one file the start finds; the window title expected below comes from its
        // [NOM_MASQUE] line.
        d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "[APPLI]Lumestra|3\r\n[NOM_MASQUE]Lumestra 3\r\n");
    }
    SourcesDossiers sources() const
    {
        return {d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")), d.fichier(QStringLiteral("tmp/"))};
    }
};

} // namespace

TEST(ChoixEleve, StartUpSetsTheWindowAndTheSchool)
{
    Programme p;
    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre(p.sources()));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Lumestra 3"));
    EXPECT_EQ(FenetrePrincipale(), &fenetre);
    EXPECT_EQ(EchelleEcran, 100);
    // Programme wrote neither this file nor the RMO folder, so both come from Demarre.
    EXPECT_TRUE(QFileInfo::exists(p.d.fichier(QStringLiteral("prog/Bilans/param.txt"))));
    EXPECT_TRUE(QFileInfo(p.d.fichier(QStringLiteral("prog/RMO"))).isDir());
    EXPECT_TRUE(fenetre.AutoInscription);
    EXPECT_EQ(TexteEchange, QString());

    // A second instance on the same program folder says so and ends.
    EnregistreurMessages messages;
    // Made while fenetre is still alive: the refusal depends on the first instance still holding
    // the same program folder.
    Choix_Elève seconde;
    EXPECT_FALSE(seconde.Demarre(p.sources()));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Feuille1"));
    EXPECT_TRUE(messages.messages[0].texte.startsWith(
        QStringLiteral("Une instance du programme est déjà en cours sur cet ordinateur.")));
}

TEST(ChoixEleve, InitialiseFenetreKeepsATeacherAndLogsAPupilOut)
{
    Programme p;
    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre(p.sources()));
    auto* coche = fenetre.findChild<QCheckBox*>(QStringLiteral("Coche_Deconnexion"));
    ASSERT_TRUE(coche);

    // The box's text tells who is logged in. With "professeur" in it, the reset must leave both
    // the text and the unticked state alone.
    coche->setText(QStringLiteral("Déconnexion professeur"));
    coche->setChecked(false);
    fenetre.InitialiseFenetre();
    EXPECT_FALSE(coche->isChecked());
    EXPECT_EQ(coche->text(), QStringLiteral("Déconnexion professeur"));

    coche->setText(QStringLiteral("Déconnexion Léa"));
    coche->setChecked(false);
    // Any pupil's number would do, provided it is not -1, the value expected after the log-out.
    fenetre.EleveCourant = 3;
    fenetre.InitialiseFenetre();
    EXPECT_TRUE(coche->isChecked());
    // isHidden() tells that the box itself was hidden; isVisible() would be false anyway, as the
    // window is not shown.
    EXPECT_TRUE(coche->isHidden());
    EXPECT_EQ(coche->text(), QString());
    EXPECT_EQ(fenetre.EleveCourant, -1);
}
