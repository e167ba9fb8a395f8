/*
 * Keeps the tallies of an exercise run and writes its report and result record. A run sets its
 * page list, then for each page takes the number, opens the page if it counts, and closes it with
 * its tallies; a page made of a word series is closed word by word, then as a series. Page scores
 * gather in SommeScores and are divided by the counted pages at the end. The report grows by
 * appending throughout, and EcritBilan finishes it before copying it into the record.
 */
#include "exercises/frame/DeroulementExercice.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "core/Textes.h"

#include <algorithm>
#include <cmath>

namespace {

// In RTF the first space after "\i" only ends the control word; the second one is printed before
// the dash.
const QString kItalique = QStringLiteral("\\i  - ");
const QString kFinItalique = QStringLiteral("\\i0");

QString Ligne(QChar c, int n)
{
    return QString(n, c) + FinParagrapheRTF;
}

} // namespace

QString TagEtatSuite(EtatSuite etat)
{
    switch (etat) {
    case EtatSuite::Suite:
        return QStringLiteral("Suite");
    case EtatSuite::Serie:
        return QStringLiteral("Série");
    case EtatSuite::Terminer:
        return QStringLiteral("Terminer");
    case EtatSuite::Quitter:
        return QStringLiteral("Quitter");
    }
    return {};
}

void DeroulementExercice::FixeListe(const QString& liste)
{
    ListeEcrans = liste;
    // Two characters stand for one page, so "010305" gives 3. The number is taken here because
    // PrendPage shortens the list.
    NombrePages = Arrondi(liste.size() / 2.0);
}

// From "0103" the first call returns 1 and leaves "03", after which DernierePage is still false;
// the second returns 3 and empties the list. PageAffichee goes up even when the list is already
// empty.
int DeroulementExercice::PrendPage()
{
    NumeroEcran = ValeurEntiere(ListeEcrans.left(2));
    ListeEcrans.remove(0, 2);
    ++PageAffichee;
    return NumeroEcran;
}

void DeroulementExercice::CommencePageComptee(StyleEntete style, const QString& consigne, const QString& sujet)
{
    // PagesComptees is the divisor of the score, while the heading shows PageAffichee: a page
    // shown without being counted takes a number but does not weigh on the result.
    ++PagesComptees;
    RapportExercice += EntetePage(PageAffichee, style, consigne, sujet);
}

void DeroulementExercice::FinDePage(const ComptePage& page)
{
    const int erreurs = page.PlafondErreurs >= 0 ? std::min(page.ErreursPage, page.PlafondErreurs) : page.ErreursPage;
    NbJustes += page.TrouvesPage;
    NbFaux += erreurs;
    // With 4 items to find, 3 found and 1 error, the page scores (3 - 1) / 4 * 100 = 50. More
    // errors than finds give a negative score, which AjouteScore ignores. A page with nothing to
    // find would divide by zero, so it earns 100 without errors and nothing otherwise.
    if (page.ATrouverPage >= 1)
        AjouteScore(double(page.TrouvesPage - erreurs) / page.ATrouverPage * 100);
    else if (erreurs == 0)
        SommeScores += 100;
    RapportExercice += LigneDecompte(page);
}

void DeroulementExercice::AjouteScore(double x)
{
    // The running sum is rounded, not each score, and ties go to the even number: two scores of
    // 12.5 make 12, then 24.5 rounded to 24.
    if (x >= 0)
        SommeScores = static_cast<qint64>(std::nearbyint(static_cast<double>(SommeScores) + x));
}

// Adds to the run's finds and errors at once but leaves SommeScores alone: the words of a page
// together earn one page score, added by CloreSerie.
void DeroulementExercice::FinDeMot(const ComptePage& mot)
{
    NbJustes += mot.TrouvesPage;
    NbFaux += mot.ErreursPage;
    ++Serie.motsJuges;
    if (mot.ErreursPage == 0)
        Serie.points += 100;
    RapportExercice += LigneDecompte(mot);
}

void DeroulementExercice::CloreSerie()
{
    // Two words out of three without error give 200 / 3 = 66.67 for the page. The test avoids
    // dividing by zero when no word was judged, and the reset below keeps these words out of the
    // next series. The call must come before the score is read.
    if (Serie.motsJuges > 0)
        AjouteScore(double(Serie.points) / Serie.motsJuges);
    Serie.motsJuges = 0;
    Serie.points = 0;
}

EtatSuite DeroulementExercice::PrendMot()
{
    // takeFirst needs a list that is not empty, hence the test. The state is chosen after the
    // removal, so taking the last word already announces the next page or the end.
    Serie.motCourant = Serie.mots.isEmpty() ? QString() : Serie.mots.takeFirst();
    if (!Serie.mots.isEmpty())
        return EtatSuite::Serie;
    return DernierePage() ? EtatSuite::Terminer : EtatSuite::Suite;
}

int DeroulementExercice::Score() const
{
    // A sum of 250 over 3 pages gives 83, and 165 over 2 gives 82 because 82.5 goes to the even
    // number. Without a counted page the result is 0 and no division takes place.
    return PagesComptees > 0 ? std::clamp(Arrondi(double(SommeScores) / PagesComptees), 0, 100) : 0;
}

// Call it once per run: each call appends the closing lines to RapportExercice again. The returned
// reference is to TexteBilan itself, so later changes to that member show through it.
const QString& DeroulementExercice::EcritBilan(const QDateTime& maintenant)
{
    const int score = Score();
    if (NbAides > 0) {
        RapportExercice += Ligne(QLatin1Char('-'), 50);
        RapportExercice += QStringLiteral("L'aide a été appelée %1 fois").arg(BorneCompte(NbAides)) + FinParagrapheRTF;
    }
    RapportExercice += Ligne(QLatin1Char('='), 50);

    // Minutes and seconds of the run; whole hours are not shown.
    const qint64 secondes = std::max<qint64>(0, DebutExercice.secsTo(maintenant));
    // 3725 seconds read "02:05", since 62 minutes are reduced to 2; the record's duration key
    // receives the full 3725. A clock set back during the run counts as 0 seconds.
    const QString duree = QStringLiteral("%1:%2")
                              .arg((secondes / 60) % 60, 2, 10, QLatin1Char('0'))
                              .arg(secondes % 60, 2, 10, QLatin1Char('0'));
    // The score out of 10 with two decimals after the French decimal comma.
    const QString surDix = QString::number(score / 10.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    // From 50 up the score is green, below that red. A score of 83 is shown as "8,30", and the
    // closing codes restore normal weight and colour for the lines that follow.
    RapportExercice += QStringLiteral("Niveau : ") + NiveauExercice + QStringLiteral(" - Durée : ") + duree
        + (score >= 50 ? QStringLiteral(" - Score sur 10 : \\b\\cf2 ") : QStringLiteral(" - Score sur 10 : \\b\\cf1 "))
        + surDix + QStringLiteral("\\b0\\cf0 ") + FinParagrapheRTF;

    // Each call takes the record and gives back the updated text, so the result has to be assigned
    // before the next key is written.
    TexteBilan = EcritCle(QStringLiteral("[BILAN.NIVEAU_REALISATION]"), TexteBilan, NiveauExercice);
    TexteBilan = EcritCle(QStringLiteral("[BILAN.NB_ITEMS]"), TexteBilan, QString::number(BorneCompte(NbItems)));
    TexteBilan = EcritCle(QStringLiteral("[BILAN.NB_JUSTES]"), TexteBilan, QString::number(BorneCompte(NbJustes)));
    TexteBilan = EcritCle(QStringLiteral("[BILAN.NB_AIDES]"), TexteBilan, QString::number(BorneCompte(NbAides)));
    TexteBilan = EcritCle(QStringLiteral("[BILAN.NB_FAUX]"), TexteBilan, QString::number(BorneCompte(NbFaux)));
    // Padded to three digits: 83 is stored as "083".
    TexteBilan = EcritCle(QStringLiteral("[BILAN.SCORE]"), TexteBilan, QStringLiteral("%1").arg(score, 3, 10, QLatin1Char('0')));

    RapportExercice += QStringLiteral("\\fs24\\b ") + QString(40, QLatin1Char('='))
        + QStringLiteral("\\fs20\\b0\\par \r\n");

    TexteBilan = EcritCle(QStringLiteral("[BILAN.DATE_REALISATION]"), TexteBilan,
                          maintenant.date().toString(QStringLiteral("yyyy-MM-dd")));
    TexteBilan = EcritCle(QStringLiteral("[BILAN.FLAG_EVALUATION]"), TexteBilan, QStringLiteral("0"));
    TexteBilan = EcritCle(QStringLiteral("[BILAN.NB_PAGES_COMPTABILISEES]"), TexteBilan,
                          QString::number(BorneCompte(PagesComptees)));
    TexteBilan = EcritCle(QStringLiteral("[BILAN.TEMPS_REALISATION]"), TexteBilan,
                          QLatin1Char(' ') + QString::number(secondes));
    // Comes after the last addition to the report, so the record holds all of it. The line breaks
    // are replaced in a copy, because replace() changes the string it is called on and
    // RapportExercice must keep its own.
    TexteBilan = EcritCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), TexteBilan,
                          QString(RapportExercice).replace(QStringLiteral("\r\n"), QString(CarSautValeur)));
    return TexteBilan;
}

QDateTime HeureExercice()
{
    QDateTime maintenant = QDateTime::currentDateTime();
    // 10:15:30.750 becomes 10:15:30.000, so durations between two such times are whole seconds.
    return maintenant.addMSecs(-maintenant.time().msec());
}

QString EntetePage(int ordinal, StyleEntete style, const QString& consigneBrute, const QString& sujetBrut)
{
    const bool avecConsigne = !consigneBrute.isEmpty();
    // The page's text cannot change the report's layout; the instruction's line breaks stay.
    QStringList lignes = consigneBrute.split(CarSautValeur);
    for (QString& l : lignes)
        l = TexteRapportSur(l);
    const QString I = lignes.join(FinParagrapheRTF);
    const QString consigne = TexteRapportSur(consigneBrute);
    const QString sujet = TexteRapportSur(sujetBrut);
    QString corps;
    // The styles differ mainly when the instruction is empty: Consigne then adds nothing,
    // TiretsToujours still writes its dash, and Question falls back on the subject. With "Lis" and
    // "chat", ConsigneDeuxPoints writes " - Lis : chat" in italics.
    switch (style) {
    case StyleEntete::Consigne:
        corps = avecConsigne ? kItalique + I + kFinItalique : QString();
        break;
    case StyleEntete::TiretsToujours:
        corps = kItalique + (avecConsigne ? I : QString()) + kFinItalique;
        break;
    case StyleEntete::Question:
        corps = kItalique + (avecConsigne ? I : sujet) + kFinItalique;
        break;
    case StyleEntete::ConsigneDeuxPoints:
        corps = kItalique + (avecConsigne ? consigne + QStringLiteral(" : ") : QString()) + sujet + kFinItalique;
        break;
    case StyleEntete::ConsigneSeule:
        corps = kItalique + (avecConsigne ? consigne + QStringLiteral(" : ") : QString()) + kFinItalique;
        break;
    case StyleEntete::SujetApresTiret:
        // Without an instruction the dash and the subject are written upright, unlike in
        // SujetEnItalique.
        corps = avecConsigne ? kItalique + I + QStringLiteral(" - ") + sujet + kFinItalique : QStringLiteral(" - ") + sujet;
        break;
    case StyleEntete::SujetEnItalique:
        corps = kItalique + (avecConsigne ? I + QStringLiteral(" - ") : QString()) + sujet + kFinItalique;
        break;
    }
    return Ligne(QLatin1Char('-'), 50) + QStringLiteral("Page n° ") + QString::number(ordinal) + corps + FinParagrapheRTF;
}

QString LigneDecompte(const ComptePage& page)
{
    return QStringLiteral("A trouver :") + NombreSigne(page.ATrouverPage) + QStringLiteral(" - Trouvés :")
        + NombreSigne(page.TrouvesPage) + QStringLiteral(" - Erreurs :") + NombreSigne(page.ErreursPage) + FinParagrapheRTF;
}

QString LigneListe(const QString& prefixe, const QStringList& elements)
{
    // An empty list gives no line at all, so the result can be appended without a test.
    if (elements.isEmpty())
        return {};
    QStringList surs;
    for (const QString& e : elements)
        surs.append(TexteRapportSur(e));
    // The prefix is inserted as RTF, unescaped, since it carries the colour code that "\cf0" ends
    // here.
    return prefixe + surs.join(QStringLiteral(" - ")) + QStringLiteral("\\cf0") + FinParagrapheRTF;
}

QString LigneAbandon(const QString& objet)
{
    // objet goes in as it stands, so it must already be valid RTF.
    return QStringLiteral(" ===> \\cf1  Abandon sur ") + objet + QStringLiteral("\\cf0") + FinParagrapheRTF;
}

QString LigneRecommencee()
{
    return QStringLiteral("xxxxx La page a été recommencée.") + FinParagrapheRTF;
}

MessageDialogue QuestionConfirmation(const QString& mot, const QString& texte)
{
    // Designated initializers must follow the order in which the structure declares its members.
    return {.titre = mot,
            .texte = texte,
            .boutonGauche = ImageRessource(QStringLiteral("BtnT_Oui.gif")),
            .boutonDroit = ImageRessource(QStringLiteral("BtnT_Non.gif"))};
}
