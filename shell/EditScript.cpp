/*
 * Shows the application settings text and stores it back scrambled. The constructor loads it
 * through LitTexteParamAppli and fills the box; Btn_Ok_Click restores the file's line ends and
 * calls EcritTexteParamAppli, and accepts the window only once that write has succeeded.
 */
#include "shell/EditScript.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "shell/ControlesNommes.h"

#include <QPlainTextEdit>

QString FichierParamAppli()
{
    return DossierRessources + QStringLiteral("Param.txt");
}

QString LitTexteParamAppli()
{
    const QString texte = ChargeFichierTexte(FichierParamAppli()).trimmed();
    // A leading "[" marks a text stored plain, returned without decrypting. The trim above keeps
    // blanks before the bracket from hiding it.
    if (texte.isEmpty() || texte.startsWith(QLatin1Char('[')))
        return texte;
    return DecrypteTexte(texte, CleParamAppli());
}

bool EcritTexteParamAppli(const QString& texte, QString* raison)
{
    // An empty text is stored as an empty file rather than encrypted, which matches the early
    // return of LitTexteParamAppli.
    return SauveFichierTexte(FichierParamAppli(), texte.isEmpty() ? QString() : CrypteTexte(texte, CleParamAppli()), raison);
}

EditScript::EditScript(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("EditScript"));
    Saisie = Nomme(new QPlainTextEdit(this), QStringLiteral("Text1"));
    Saisie->setAccessibleName(QStringLiteral("Paramétrage"));
    Saisie->setLineWrapMode(QPlainTextEdit::NoWrap);
    PlaceTwips(Saisie, 120, 120, 5835, 2775);
    // A plain text box shows line ends as LF; the file's are CR LF.
    Saisie->setPlainText(QString(LitTexteParamAppli()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Btn_Ok = BoutonNomme(this, QStringLiteral("Btn_Ok"), QStringLiteral("&Ok"), 4620, 2985, 1335, 375);
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_Ok_Click(); });

    HabilleFeuilleBlanche(this, QStringLiteral(" - Paramétrage"));
    FixeTailleInterieure(this, 6075, 3480);
}

void EditScript::Btn_Ok_Click()
{
    QString raison;
    const QString texte = Saisie->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!EcritTexteParamAppli(texte, &raison)) {
        AfficheMessage(QStringLiteral("Le paramétrage n'a pas pu être enregistré :\r\n") + raison, IconeMessage::Exclamation,
                       windowTitle(), BoutonsMessage::Ok, this);
        // The window stays open with the typed text, so a failed write loses nothing.
        return;
    }
    accept();
}

void InscritEditScript()
{
    InscritExercice(QStringLiteral("EditScript"), [](QWidget* parent) -> QDialog* { return new EditScript(parent); });
}
