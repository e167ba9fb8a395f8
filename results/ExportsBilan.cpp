/*
 * Carries an export from a text-making function to a file and a dialog that tells the outcome. The
 * path is built from DossierDocuments, the text is made and saved while the busy pointer is held,
 * and then either the question about opening the file or the warning follows. The path and dialog
 * helpers are separate functions, so an export that writes its own file can use them too. The
 * colour and CSV helpers keep no state.
 */
#include "results/ExportsBilan.h"

#include "core/Curseurs.h"
#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Script.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

QColor CouleurBarreEcran(int pourcent)
{
    // The tests run upwards, so an upper bound is enough and a limit belongs to the band above it:
    // 19 is red, 20 orange, 80 cyan. Values outside 0 to 100 fall into the two end bands.
    if (pourcent < 20)
        return {255, 128, 128};
    if (pourcent < 40)
        return {255, 192, 128};
    if (pourcent < 60)
        return {255, 255, 128};
    if (pourcent < 80)
        return {128, 255, 128};
    return {128, 255, 255};
}

int CouleurBarrePdf(int pourcent)
{
    // Red is the lowest byte, so 0xFFFF is red plus green, which makes yellow, and 0xFFFF00 is
    // green plus blue, which makes cyan.
    if (pourcent < 20)
        return 0xFF;
    if (pourcent < 40)
        return 0xFF00FF;
    if (pourcent < 60)
        return 0xFFFF;
    if (pourcent < 80)
        return 0xFF00;
    return 0xFFFF00;
}

QString CelluleCSV(const QString& cellule)
{
    // The empty test must come first, because front() needs at least one character. Negative
    // numbers are prefixed too: "-5" becomes "'-5".
    if (!cellule.isEmpty() && QStringLiteral("=+-@").contains(cellule.front()))
        return QLatin1Char('\'') + cellule;
    return cellule;
}

QString LigneCSVGardee(const QString& ligne)
{
    // Empty fields survive the split, so the columns stay in place: "a||=b" becomes "a||'=b".
    QStringList champs = ligne.split(QLatin1Char('|'));
    for (QString& champ : champs)
        champ = CelluleCSV(champ);
    return champs.join(QLatin1Char('|'));
}

QString CheminExport(const QString& nom)
{
    return DossierDocuments + nom;
}

void ExporteFichier(QWidget* fenetre, const QString& nom, const std::function<QString()>& texte,
                    const QString& question)
{
    const QString chemin = CheminExport(nom);
    QString raison;
    bool ecrit = false;
    {
        // The inner block destroys the pointer object before either dialog opens. The text
        // function is called inside it, so the time spent building the text is covered as well as
        // the writing.
        const CurseurAttente attente;
        QCoreApplication::processEvents();
        ecrit = SauveFichierTexte(chemin, texte(), &raison);
        QCoreApplication::processEvents();
    }
    if (ecrit)
        ProposeOuverture(fenetre, chemin, question);
    else
        SignaleEchecExport(fenetre, nom, raison);
}

void ProposeOuverture(QWidget* fenetre, const QString& chemin, const QString& question)
{
    if (AfficheMessage(question, IconeMessage::Question, fenetre->windowTitle(), BoutonsMessage::OuiNon, fenetre)
        == ReponseMessage::Oui)
        LanceDocument(chemin);
}

void SignaleEchecExport(QWidget* fenetre, const QString& nom, const QString& raison)
{
    AfficheMessage(nom + QStringLiteral(" n'a pas pu être créé dans le dossier \r\n") + DossierDocuments
                       + QStringLiteral("\r\n") + raison,
                   IconeMessage::Exclamation, fenetre->windowTitle(), BoutonsMessage::Ok, fenetre);
}

QString QuestionTableur(const QString& nom, const QString& dossier, const QString& fin)
{
    return nom + QStringLiteral(" a été créé dans le dossier \r\n") + dossier
        + QStringLiteral("\r\nVoulez vous maintenant l'ouvrir (nécessite qu'un tableur par défaut soit défini dans "
                         "Windows) ?\r\n\r\n")
        + fin;
}

const QString kFinQuestionGroupe = QStringLiteral("(Si rien n'apparait, vous appuierez sur [ALT][TAB]\r\n"
                                                  "pour faire passer le tableur à l'avant plan.)");
