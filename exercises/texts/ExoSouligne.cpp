/*
 * Shows each word as a clickable label and keeps its state at the same index in mots_, so EtiqMot
 * and mots_ must stay in step. Clicks toggle a mark in mots_, and Montre turns that state into
 * font, colour and spoken description. Juge does the work of both the ordinary check and the final
 * one: it has the marks judged, replays the resulting steps, updates counts and report, then
 * reopens the clicks or ends the page. The flag clics_ decides when a click counts, and trouves_
 * carries the groups found from one check to the next.
 */
#include "exercises/texts/ExoSouligne.h"

#include "core/Couleurs.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/EtiquettesMots.h"
#include "exercises/texts/OutilsTexte.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// The words start under the instruction line; the page picture stands in the lower left corner.
constexpr int kHautMots = 720 + 200;
const QRect kCadreImage(420, 5040, 2415, 1815);
} // namespace

ExoSouligne::ExoSouligne(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoSouligne")), parent)
{
    etiqConsigne = CreeConsigne(this, QStringLiteral("etiqConsigne"));
    Etiq_Commentaire = CreeEtiqCommentaire(this);
    cadre_image = kCadreImage;
}

// The labels are owned through EtiqMot and deleted before the list is emptied; mots_ goes with
// them, as both share their indexes.
void ExoSouligne::EcranInitialiserType()
{
    etiqConsigne->clear();
    Etiq_Commentaire->hide();
    qDeleteAll(EtiqMot);
    EtiqMot.clear();
    mots_.clear();
    trouves_.clear();
    clics_ = false;
}

void ExoSouligne::LitEcran(const ClesPage& cles)
{
    texte_ = cles.Texte("Texte.Exercice").replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The leading break makes the first comment line start after a line break, like the following
    // ones.
    commentaires_ =
        QStringLiteral("\r\n") + cles.Texte("Texte.Commentaires").replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // Runs of spaces shrink to one: "le   chat" becomes "le chat".
    commentaires_.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
    barrer_ = cles.Booleen("Flag.Barrer");
}

void ExoSouligne::AfficheEcranType()
{
    if (Page().image.existe())
        AfficheImage(Page().image.chemin);
    if (!Page().estExercice())
        return;
    etiqConsigne->setText(Page().consigne);
    if (!PrépareMots(texte_)) {
        RefusePage();
        return;
    }
    if (Page().montrer) {
        for (int i = 0; i < mots_.size(); ++i) {
            mots_[i].etat = MotSouligne::Etat::Magenta;
            // Only words whose tag starts with S get the mark; the others just take the colour.
            // Btn_Commencer_ClickType later wipes both.
            const bool aTrouver = mots_[i].tag.startsWith(QLatin1Char('S'));
            mots_[i].souligne = aTrouver && !barrer_;
            mots_[i].barre = aTrouver && barrer_;
            Montre(i);
        }
    }
}

// Labels come first: if they do not fit, the function leaves before touching mots_ or the counts,
// and the caller refuses the page.
bool ExoSouligne::PrépareMots(const QString& texte)
{
    int items = 0;
    const QList<ElementMots> elements = MotsSouligne(texte, &items);
    // The words stay above the message label, clear of the page count and the buttons.
    const auto etiquettes =
        CreeEtiquettesPage(this, elements, Page(), kHautMots, Etiq_Commentaire, Apercu, [this](int i) { EtiqMot_Click(i); });
    if (!etiquettes)
        return false;
    EtiqMot = *etiquettes;
    for (const ElementMots& m : MotsDe(elements))
        mots_.append({m.texte, m.tag});
    Compte().ATrouverPage = items;
    AjouteItems(items);
    return true;
}

// Redraws label i from mots_[i] alone, so a change of state shows only once this is called.
void ExoSouligne::Montre(int i)
{
    const MotSouligne& m = mots_[i];
    QFont police = EtiqMot[i]->font();
    police.setUnderline(m.souligne);
    police.setStrikeOut(m.barre);
    EtiqMot[i]->setFont(police);
    QPalette p = EtiqMot[i]->palette();
    // Indexed by the value of MotSouligne::Etat: the table must follow the order of the
    // enumeration and have an entry for each state, or the lookup reads past its end.
    const int couleurs[] = {0, 2, 5, 12};
    p.setColor(QPalette::WindowText, CouleurPalette(couleurs[int(m.etat)]));
    EtiqMot[i]->setPalette(p);
    // Read with its marks and, once judged, the colour it is written in.
    QStringList vu;
    if (m.souligne)
        vu.append(QStringLiteral("souligné"));
    if (m.barre)
        vu.append(QStringLiteral("barré"));
    if (m.etat != MotSouligne::Etat::Noir)
        vu.append(QStringLiteral("écrit en ") + NomCouleurPalette(CouleurPalette(couleurs[int(m.etat)])).toLower());
    NommeMotVu(EtiqMot[i], vu);
}

void ExoSouligne::Btn_Commencer_ClickType()
{
    for (int i = 0; i < mots_.size(); ++i) {
        // Rebuilding the entry from its text and tag puts the marks and the state back to their
        // defaults.
        mots_[i] = {mots_[i].texte, mots_[i].tag};
        Montre(i);
    }
    Etiq_Commentaire->setText(barrer_ ? QStringLiteral("Cliquez sur les mots à barrer.")
                                      : QStringLiteral("Cliquez sur les mots à souligner."));
    Etiq_Commentaire->show();
    Btn_Vérifier->show();
    clics_ = true;
}

// A click hides the message even when it changes nothing. Beyond that, only a word still in state
// Noir can be toggled; a word already judged keeps its mark.
void ExoSouligne::EtiqMot_Click(int i)
{
    Etiq_Commentaire->hide();
    MotSouligne& m = mots_[i];
    if (!clics_ || m.etat != MotSouligne::Etat::Noir)
        return;
    // A reference to the one mark this page uses, so the toggle below writes straight into mots_.
    bool& marque = barrer_ ? m.barre : m.souligne;
    marque = !marque;
    Montre(i);
    JoueWav(Son(marque ? QStringLiteral("pointe") : QStringLiteral("annule")), 1);
}

void ExoSouligne::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        VerificationFinale();
        return;
    }
    if (!Page().estExercice() || PageFermee())
        return;
    Juge(false);
}

// The page is closed before judging: Juge runs pending events, and a check asked for meanwhile
// then returns at the PageFermee test.
void ExoSouligne::VerificationFinale()
{
    if (!Page().estExercice() || PageFermee())
        return;
    FermePage();
    Juge(true);
}

void ExoSouligne::Juge(bool final)
{
    Icones_Actives(false);
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    // The closing check stops the clicks too: nothing would judge marks made after it.
    clics_ = false;
    const ResultatSouligne r = JugeSouligne(mots_, barrer_, final, commentaires_, trouves_);
    // The words of a step are redrawn and the events run before its sounds start, so the pupil
    // sees the mark that is being heard.
    for (const EtapeSouligne& etape : r.etapes) {
        for (const int i : etape.mots)
            Montre(i);
        MontreEtape();
        QCoreApplication::processEvents();
        for (const QString& son : etape.sons)
            JoueWav(Son(son), 0);
    }
    ComptePage& compte = Compte();
    compte.TrouvesPage += r.trouves;
    compte.ErreursPage += r.erreurs;
    // The lists arrive with a trailing separator, which is cut: "chat - chien - " becomes "chat -
    // chien". A blank list gives an empty line instead of a bare prefix.
    const auto ligne = [](const QString& prefixe, QString liste) {
        if (liste.endsWith(QStringLiteral(" - ")))
            liste.chop(3);
        return liste.trimmed().isEmpty() ? QString() : LigneListe(prefixe, {liste});
    };
    if (Page().estComptee()) {
        AjouteRapport(ligne(PrefixeErreurs, r.erreursListe));
        // Missed words are listed only at the final check; before that the pupil can still find
        // them.
        if (final) {
            AjouteRapport(ligne(PrefixeOublis, r.oublis));
            AjouteRapport(LigneAbandon());
        }
    }
    // With 5 to find and 3 found, an ordinary check goes on and announces 2; a final one ends the
    // page whatever the count.
    const bool fini = final || compte.TrouvesPage == compte.ATrouverPage;
    if (fini && compte.ATrouverPage == 0 && compte.ErreursPage == 0 && Page().estComptee())
        JoueWav(Son(QStringLiteral("reussi")), 1);
    if (!fini) {
        Etiq_Commentaire->setText(IlEnReste(compte.ATrouverPage - compte.TrouvesPage));
        Etiq_Commentaire->show();
        clics_ = true;
        Btn_Vérifier->show();
        Icones_Actives(true);
    }
    // The comment is shown before FinDePage, while the words it speaks of are still on the page.
    if (!r.commentaire.isEmpty())
        MontreMessage(MessageCommentaire(windowTitle() + QStringLiteral(" - Commentaire"), r.commentaire, true));
    if (fini)
        FinDePage();
}

void ExoSouligne::MasqueEcran()
{
    Apercu->hide();
    for (EtiquetteClic* etiquette : EtiqMot)
        etiquette->hide();
}

// One entry a word: underlined, struck through, state. An underlined word gives "1 0 " followed by
// the number of its state.
QStringList ExoSouligne::EtatReponse() const
{
    QStringList etat;
    for (const MotSouligne& m : mots_)
        etat.append(QStringLiteral("%1 %2 %3").arg(m.souligne).arg(m.barre).arg(int(m.etat)));
    return etat;
}
