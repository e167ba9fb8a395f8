/*
 * Runs the password window from request to answer. The request made by DemandeMotPasse goes in
 * through the global TexteEchange; the window empties it when built and, on OK, leaves "elv" or
 * "prof" there, while an empty text means no access. OK shows only when the typed text can be
 * accepted, so its hidden state is read as the refusal. Passwords are kept encrypted in the [_MOP]
 * key of the pupil's file, and the tests use the same key to prepare them or to read them back.
 */
#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "shell/GroupesEleves.h"
#include "shell/MotPasse.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct Ecole {
    DossierTest d;
    Ecole()
    {
        DossierEtablissement = d.chemin();
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
    }
    void eleve(const QString& motPasse)
    {
        // This is pupil 4 of group 0, the one that the requests name "0004". The password is
        // encrypted with CleMotsDePasse(), since the window compares what is typed with the
        // decrypted value.
        ASSERT_TRUE(SauveFichierTexte(FichierEleve(0, 4), QStringLiteral("[_NOM]Léa\r\n[_MOP]")
                                                              + CrypteTexte(motPasse, CleMotsDePasse())
                                                              + QStringLiteral("\r\n")));
    }
};

// Types on the on-screen keyboard when the text has its keys, else on the real keyboard.
void Tape(MotPasse& dialogue, const QString& texte)
{
    for (const QChar c : texte) {
        const int k = MotPasse::kClavier.indexOf(c);
        if (k < 0) {
            QTest::keyClicks(dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_0")), QString(c));
            continue;
        }
        // Letters a to z are buttons 0 to 25, then come 1 to 9 as 26 to 34, and 0 last as 35: "c"
        // gives 2, "1" gives 26 and "0" gives 26 + 9 = 35. A capital letter would give a negative
        // number, so the formula holds only while kClavier has none.
        const int index = c.isDigit() ? 26 + (c == QLatin1Char('0') ? 9 : c.digitValue() - 1) : c.unicode() - 'a';
        dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Lettre_%1").arg(index))->click();
    }
}

// The answer of the dialog once the text is typed and OK pressed when it shows; "-" when OK stays hidden.
QString Reponse(const QString& professeur, const QString& eleve, const QString& tape, bool* modifier = nullptr)
{
    TexteEchange = DemandeMotPasse(professeur, eleve);
    MotPasse dialogue;
    // The window has taken the request and cleared it, so what stands in TexteEchange after OK can
    // only be its answer.
    EXPECT_EQ(TexteEchange, QString());
    Tape(dialogue, tape);
    auto* ok = dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Ok"));
    // Read before OK is pressed. isHidden() also works in a window that was never shown, where
    // isVisible() would be false for every control.
    if (modifier)
        *modifier = !dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Modifier"))->isHidden();
    if (ok->isHidden())
        return QStringLiteral("-");
    ok->click();
    return TexteEchange;
}

// The pairs of shown controls of the dialog that overlap, as "name/name".
QStringList Chevauchements(QDialog& dialogue)
{
    // Pending layout and show events are handled first, so that the geometries are current. The
    // dialog must already be shown, since only visible controls are compared.
    QApplication::processEvents();
    QList<QWidget*> montres;
    for (QWidget* w : dialogue.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            montres.append(w);
    QStringList paires;
    for (qsizetype i = 0; i < montres.size(); ++i) {
        if (!dialogue.rect().contains(montres[i]->geometry()))
            paires.append(montres[i]->objectName() + QStringLiteral("/dehors"));
        // Starting at i + 1 takes each pair once and never a control with itself. Rectangles that
        // merely touch do not intersect.
        for (qsizetype j = i + 1; j < montres.size(); ++j)
            if (montres[i]->geometry().intersects(montres[j]->geometry()))
                paires.append(montres[i]->objectName() + QLatin1Char('/') + montres[j]->objectName());
    }
    return paires;
}

} // namespace

TEST(MotPasse, AnswersForEachPasswordTyped)
{
    Ecole e;
    e.eleve(QStringLiteral("abc1"));
    const QString universel = MotPasseUniversel().toUpper();
    struct Cas { const char* professeur; const char* eleve; QString tape; const char* reponse; };
    // The whole password has to be there before OK appears: "abc", the beginning of "abc1", leaves
    // it hidden.
    const Cas cas[] = {
        // Teacher password set, pupil log-in.
        {"prof9", "0004", QStringLiteral("abc1"), "elv"},
        {"prof9", "0004", QStringLiteral("prof9"), "prof"},
        {"prof9", "0004", universel, "elv"},
        {"prof9", "0004", QStringLiteral("abc"), "-"},
        // No teacher password: the pupil's own password counts as the teacher's.
        {"", "0004", QStringLiteral("abc1"), "prof"},
        {"", "0004", QStringLiteral("prof9"), "-"},
        {"", "0004", universel, "elv"},
        // Teacher log-in: the universal password never gives the teacher's access.
        {"prof9", "", QStringLiteral("prof9"), "prof"},
        {"prof9", "", universel, "elv"},
        {"prof9", "", QStringLiteral("abc1"), "-"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Reponse(QString::fromUtf8(c.professeur), QString::fromUtf8(c.eleve), c.tape), QString::fromUtf8(c.reponse))
            << c.professeur << " / " << c.eleve << " / " << c.tape.toStdString();

    bool modifier = false;
    Reponse(QStringLiteral("prof9"), QStringLiteral("0004"), QStringLiteral("prof9"), &modifier);
    EXPECT_TRUE(modifier);
    Reponse(QStringLiteral("prof9"), QStringLiteral("0004"), QStringLiteral("abc1"), &modifier);
    EXPECT_FALSE(modifier);
}

TEST(MotPasse, AnEmptyUniversalSettingIsOff)
{
    Ecole e;
    // Written before the window asks for its keys. An empty value means that there is no universal
    // password, not one that some text could match.
    e.d.ecrit(QStringLiteral("Ressources/Cles.txt"), "[MOT_PASSE_UNIVERSEL]\r\n");
    e.eleve(QStringLiteral("abc1"));
    EXPECT_EQ(Reponse(QStringLiteral("prof9"), QStringLiteral("0004"), QStringLiteral("sesame")), QStringLiteral("-"));
}

TEST(MotPasse, APupilWithoutPasswordCreatesOne)
{
    Ecole e;
    ASSERT_TRUE(SauveFichierTexte(FichierEleve(0, 4), QStringLiteral("[_NOM]Léa\r\n[_MOP]\r\n")));
    TexteEchange = DemandeMotPasse(QStringLiteral("prof9"), QStringLiteral("0004"));
    MotPasse dialogue;
    auto* boite0 = dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_0"));
    auto* boite1 = dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_1"));
    auto* ok = dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Ok"));
    // The confirmation box shows because [_MOP] is empty: the window creates a password here
    // instead of checking one.
    ASSERT_FALSE(boite1->isHidden());

    boite0->setText(QStringLiteral("ab"));
    boite1->setText(QStringLiteral("ab"));
    EXPECT_TRUE(ok->isHidden());  // two characters are not enough
    {
        EnregistreurMessages messages;
        boite0->setText(QStringLiteral("abc"));
        // Changing the first box while the second still held "ab" raised no message; "abd" against
        // "abc" does, and the second box is emptied for a new try.
        boite1->setText(QStringLiteral("abd"));
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, QStringLiteral("La confirmation est différente du mot de passe !"));
        EXPECT_EQ(boite1->text(), QString());
        EXPECT_TRUE(ok->isHidden());
        // Spaces alone are refused, never stored as no password.
        boite0->setText(QStringLiteral("   "));
        boite1->setText(QStringLiteral("   "));
        EXPECT_EQ(messages.messages.size(), 2);
        EXPECT_TRUE(ok->isHidden());
    }
    // Characters that the pupil file cannot store are not taken, typed or pasted.
    TapeCaracteres(boite0, QStringLiteral("zèĉbre€"));
    // The euro sign exists in Windows-1252 and stays; ĉ does not and is dropped.
    EXPECT_EQ(boite0->text(), QStringLiteral("zèbre€"));
    boite1->insert(QStringLiteral("zè😀bre€"));
    EXPECT_EQ(boite1->text(), QStringLiteral("zèbre€"));
    ASSERT_FALSE(ok->isHidden());
    ok->click();
    EXPECT_EQ(TexteEchange, QStringLiteral("elv"));
    EXPECT_EQ(DecrypteTexte(LitCleFichier(QStringLiteral("[_MOP]"), FichierEleve(0, 4)), CleMotsDePasse()),
              QStringLiteral("zèbre€"));
}

TEST(MotPasse, APasswordThatCannotBeStoredIsNotTaken)
{
    Ecole e;
    // The pupil's file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir().mkpath(FichierEleve(0, 4)));
    TexteEchange = DemandeMotPasse(QStringLiteral("prof9"), QStringLiteral("0004"));
    MotPasse dialogue;
    // A file that cannot be read counts as a pupil without a password, so both boxes are filled;
    // the failure comes only when OK tries to write.
    dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_0"))->setText(QStringLiteral("zèbre"));
    dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_1"))->setText(QStringLiteral("zèbre"));
    auto* ok = dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Ok"));
    ASSERT_FALSE(ok->isHidden());
    EnregistreurMessages messages;
    ok->click();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Le mot de passe n'a pas pu être enregistré dans le fichier de l'élève."));
    EXPECT_EQ(TexteEchange, QString());
    // With the exchange text empty and the window not accepted, a caller cannot take the failed
    // write for a log-in.
    EXPECT_NE(dialogue.result(), QDialog::Accepted);
}

TEST(MotPasse, TheTeacherResetsAPupilsPassword)
{
    Ecole e;
    e.eleve(QStringLiteral("abc1"));
    TexteEchange = DemandeMotPasse(QStringLiteral("prof9"), QStringLiteral("0004"));
    MotPasse dialogue;
    // No two controls overlap before the teacher's password, once Modifier and OK appear, and
    // once the confirmation row appears.
    dialogue.show();
    EXPECT_EQ(Chevauchements(dialogue), QStringList());
    Tape(dialogue, QStringLiteral("prof9"));
    ASSERT_TRUE(dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Modifier"))->isVisible());
    EXPECT_EQ(Chevauchements(dialogue), QStringList());
    EnregistreurMessages messages(ReponseMessage::Oui);
    dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Modifier"))->click();
    EXPECT_EQ(Chevauchements(dialogue), QStringList());
    auto* boite0 = dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_0"));
    auto* boite1 = dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_MotPasse_1"));
    // The window now asks for a new password, so the teacher's one typed before must have left the
    // box.
    EXPECT_EQ(boite0->text(), QString());
    boite0->setText(QStringLiteral("neuf"));
    boite1->setText(QStringLiteral("neuf"));
    dialogue.findChild<QPushButton*>(QStringLiteral("Btn_Ok"))->click();
    // The answer is the pupil's access, although it was the teacher's password that opened the way
    // to the change.
    EXPECT_EQ(TexteEchange, QStringLiteral("elv"));
    EXPECT_EQ(DecrypteTexte(LitCleFichier(QStringLiteral("[_MOP]"), FichierEleve(0, 4)), CleMotsDePasse()),
              QStringLiteral("neuf"));
}
