/*
 * Lets the pupil paint words in the colour of a chosen category and judges the paint word by word.
 * The choice lives in the checked state of the buttons, while peintures_ and bordures_ hold the
 * paint and the frame of each label of EtiqMot, index for index. A frame means the word is
 * settled: clicks and later checks pass over it. Peint and Encadre change a list and its label
 * together, whereas clignote changes the label only. Vérifier serves both the ordinary and the
 * final check, then either reopens the clicks or closes the page.
 */
#include "exercises/texts/ExoSurligne.h"

#include "core/Couleurs.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/EtiquettesMots.h"
#include "exercises/texts/OutilsTexte.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// The window's design, in twips: the category buttons under the instruction line, the words
// under them, the page picture in the lower left corner.
constexpr int kYBoutons = 810;
constexpr int kLargeurBouton = 1815;
constexpr int kHauteurBouton = 435;
// 810 + 435 + 120 = 1365 twips from the top of the window.
constexpr int kHautMots = kYBoutons + kHauteurBouton + 120;
const QRect kCadreImage(420, 5040, 2415, 1815);

// Indexed by category, in the same order as the two tables below and the captions read by
// LitEcran. The colours must stay distinct, since fn_RendLibelléOption and DecritMot find the
// category back by comparing them.
const QColor kClaires[kCategories] = {{255, 255, 128}, {255, 128, 128}, {128, 128, 255}, {128, 255, 128}};
// Palette numbers of the strong colours, which a check may put in place of the light ones.
const int kFortes[kCategories] = {14, 12, 9, 10};
const char* const kNomsCouleurs[kCategories] = {"jaune", "rouge", "bleu", "vert"};
} // namespace

ExoSurligne::ExoSurligne(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoSurligne")), parent)
{
    etiqConsigne = CreeConsigne(this, QStringLiteral("etiqConsigne"));
    Etiq_Commentaire = CreeEtiqCommentaire(this);
    for (int c = 0; c < kCategories; ++c) {
        // Reached by Tab and pressed by Space, the dotted frame showing the focus over the
        // button's colour and border; the keys 1 to n choose them too (ToucheClavier).
        auto* bouton = new BoutonCadre(this);
        bouton->setObjectName(QStringLiteral("OptionCouleur"));
        bouton->setAccessibleName(QLatin1String(kNomsCouleurs[c]));
        FixeTag(bouton, TagCategorie(c));
        bouton->setCheckable(true);
        const QColor& k = kClaires[c];
        // The chosen category is drawn pressed.
        bouton->setStyleSheet(QStringLiteral("QPushButton { background: rgb(%1, %2, %3); color: black;"
                                             " border: 3px outset rgb(%1, %2, %3); }"
                                             "QPushButton:checked { border: 3px inset gray; }")
                                  .arg(k.red())
                                  .arg(k.green())
                                  .arg(k.blue()));
        // The four start on the same spot, hidden; AfficheEcranType moves those that take part to
        // their own place.
        PlaceTwips(bouton, 5880, kYBoutons, kLargeurBouton, kHauteurBouton);
        bouton->hide();
        connect(bouton, &QPushButton::clicked, this, [this, c] { OptionCouleur_Click(c); });
        OptionCouleur[c] = bouton;
    }
    cadre_image = kCadreImage;
}

void ExoSurligne::PrépareFormulaire()
{
    cadre_image = kCadreImage;
}

QColor ExoSurligne::Claire(int categorie) const
{
    return kClaires[categorie];
}

// Gives -1 when no button is checked; a click on a word then paints it black.
int ExoSurligne::Choix() const
{
    for (int c = 0; c < kCategories; ++c)
        if (OptionCouleur[c]->isChecked())
            return c;
    return -1;
}

// Qt has already toggled the button when its clicked signal arrives, so a click on the chosen one
// has just unchecked it; the loop checks it again. setChecked does not emit clicked, so this does
// not call itself.
void ExoSurligne::OptionCouleur_Click(int categorie)
{
    // One category at most is chosen; a click on the chosen one keeps it.
    for (int c = 0; c < kCategories; ++c)
        OptionCouleur[c]->setChecked(c == categorie);
}

// Needs the exact light colour. Black belongs to no category and gives an empty caption.
QString ExoSurligne::fn_RendLibelléOption(const QColor& couleur) const
{
    for (int c = 0; c < kCategories; ++c)
        if (kClaires[c] == couleur)
            return OptionCouleur[c]->text();
    return {};
}

// Shows the colour at once, without waiting for the check to finish. peintures_ is left alone, so
// a caller that clears the paint must update the list itself.
void ExoSurligne::clignote(int i, const QColor& couleur)
{
    QPalette p = EtiqMot[i]->palette();
    p.setColor(QPalette::Window, couleur);
    EtiqMot[i]->setPalette(p);
    DecritMot(i);
    EtiqMot[i]->repaint();
    QCoreApplication::processEvents();
}

// Takes kSansPeinture, kPeintureNoire or a category; anything else would be used as an index into
// kClaires.
void ExoSurligne::Peint(int i, int peinture)
{
    peintures_[i] = peinture;
    QPalette p = EtiqMot[i]->palette();
    p.setColor(QPalette::Window, peinture == kSansPeinture ? palette().color(QPalette::Window)
                                 : peinture == kPeintureNoire ? QColor(Qt::black)
                                                              : Claire(peinture));
    EtiqMot[i]->setPalette(p);
    DecritMot(i);
}

// The frame and the red text are separate: a word can turn red without a frame, and it then stays
// open to clicks and to the next check.
void ExoSurligne::Encadre(int i, bool bordure, bool rouge)
{
    bordures_[i] = bordure;
    EtiqMot[i]->setFrameShape(bordure ? QFrame::Box : QFrame::NoFrame);
    QPalette p = EtiqMot[i]->palette();
    p.setColor(QPalette::WindowText, rouge ? CouleurPalette(12) : QColor(Qt::black));
    EtiqMot[i]->setPalette(p);
    DecritMot(i);
}

// Reads the palette, not the lists, so it must run after the label has been coloured. Light and
// strong shades of a category get the same words; a word without paint or red text gets none.
void ExoSurligne::DecritMot(int i)
{
    // The paint as the pupil sees it: a category's light or strong colour, or black.
    const QPalette p = EtiqMot[i]->palette();
    const QColor fond = p.color(QPalette::Window);
    QStringList vu;
    for (int c = 0; c < kCategories; ++c)
        if (fond == kClaires[c] || fond == CouleurPalette(kFortes[c]))
            vu.append(QStringLiteral("surligné en ") + QLatin1String(kNomsCouleurs[c]));
    if (fond == QColor(Qt::black))
        vu.append(QStringLiteral("surligné en noir"));
    if (p.color(QPalette::WindowText) == CouleurPalette(12))
        vu.append(QStringLiteral("écrit en rouge"));
    NommeMotVu(EtiqMot[i], vu);
}

void ExoSurligne::EcranInitialiserType()
{
    etiqConsigne->clear();
    Etiq_Commentaire->hide();
    for (QPushButton* bouton : OptionCouleur) {
        bouton->hide();
        bouton->setText(QString());
        bouton->setToolTip(QString());
        bouton->setAccessibleDescription(QString());
    }
    // With no order left, the number keys choose nothing until the next page fills it.
    enOrdre_.clear();
    // The labels go together with the two lists that share their indexes. The checked button is
    // not reset here.
    qDeleteAll(EtiqMot);
    EtiqMot.clear();
    peintures_.clear();
    bordures_.clear();
    clics_ = false;
}

void ExoSurligne::LitEcran(const ClesPage& cles)
{
    // The leading break makes the first line of the text start after a line break, like the
    // following ones.
    texte_ = QStringLiteral("\r\n") + cles.Texte("Texte.Exercice").replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    libelles_ = {cles.Ligne("Texte.DelimiteurJaune"), cles.Ligne("Texte.DelimiteurRouge"),
                 cles.Ligne("Texte.DelimiteurBleu"), cles.Ligne("Texte.DelimiteurVert")};
    commentaires_ =
        QStringLiteral("\r\n") + cles.Texte("Texte.Commentaires").replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    consigneMasquee_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.ConsigneMasquee")));
    etiqMasquee_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.EtiqMasquee")));
    // This caption turns the fourth category into words that are not to be selected: they are left
    // unpainted when the answer is shown, and the count and the judgement are told of it.
    horsSelection_ = libelles_[3] == kHorsSelection;
}

void ExoSurligne::AfficheEcranType()
{
    if (Page().image.existe())
        AfficheImage(Page().image.chemin);
    if (!Page().estExercice())
        return;
    etiqConsigne->setText(consigneMasquee_ ? QString() : Page().consigne);
    LigneConsigne->setVisible(!consigneMasquee_);

    const BoutonsSurligne boutons = PrepareBoutons(libelles_, etiqMasquee_, Page().consigne, kLargeurBouton);
    for (int c = 0; c < kCategories; ++c) {
        QPushButton* bouton = OptionCouleur[c];
        bouton->setText(boutons.libelles[c]);
        // Named by its caption and its colour, which the words it paints are read with; by its
        // colour alone when the captions are masked.
        bouton->setAccessibleName(etiqMasquee_ || boutons.libelles[c].isEmpty()
                                      ? QLatin1String(kNomsCouleurs[c])
                                      : boutons.libelles[c] + QStringLiteral(" : ") + QLatin1String(kNomsCouleurs[c]));
        QFont police(QStringLiteral("Arial"));
        police.setPointSize(boutons.taille);
        police.setBold(boutons.gras);
        bouton->setFont(police);
        // Taking part and being visible are separate answers of PrepareBoutons: a button can have
        // its place without being shown.
        if (boutons.participent[c])
            PlaceTwips(bouton, boutons.x[c], kYBoutons, kLargeurBouton, kHauteurBouton);
        bouton->setVisible(boutons.visibles[c]);
    }
    // Each button tells its key.
    enOrdre_ = CategoriesEnOrdre(boutons);
    for (int k = 0; k < enOrdre_.size(); ++k) {
        const QString touche = QStringLiteral("Touche %1 : choisir cette catégorie").arg(k + 1);
        OptionCouleur[enOrdre_[k]]->setToolTip(touche);
        OptionCouleur[enOrdre_[k]]->setAccessibleDescription(touche);
    }
    // The choice of the last page stays when the instruction names no category.
    if (boutons.selection >= 0)
        OptionCouleur_Click(boutons.selection);

    // Comes after the buttons, and a refusal leaves before any answer is painted.
    if (!PrépareMots(texte_)) {
        RefusePage();
        return;
    }
    if (Page().montrer) {
        for (int i = 0; i < EtiqMot.size(); ++i) {
            const int c = CategorieDuTag(TagDe(EtiqMot[i]));
            if (c >= 0 && !(c == 3 && horsSelection_)) {
                Peint(i, c);
                Encadre(i, true, false);
            }
        }
    }
}

// On failure nothing is stored or counted. On success the two state lists are sized before Peint
// and Encadre run, because both write at index i.
bool ExoSurligne::PrépareMots(const QString& texte)
{
    const QList<ElementMots> elements = MotsSurligne(texte);
    // The words stay above the message label, clear of the page count and the buttons.
    const auto etiquettes =
        CreeEtiquettesPage(this, elements, Page(), kHautMots, Etiq_Commentaire, Apercu, [this](int i) { EtiqMot_Click(i); });
    if (!etiquettes)
        return false;
    EtiqMot = *etiquettes;
    // A label does not fill its background by default; without this the Window colour set by Peint
    // would not show.
    for (EtiquetteClic* etiquette : EtiqMot)
        etiquette->setAutoFillBackground(true);
    peintures_ = QList<int>(EtiqMot.size(), kSansPeinture);
    bordures_ = QList<bool>(EtiqMot.size(), false);
    for (int i = 0; i < EtiqMot.size(); ++i) {
        Peint(i, kSansPeinture);
        Encadre(i, false, false);
    }
    const int items = ItemsSurligne(elements, horsSelection_);
    Compte().ATrouverPage = items;
    AjouteItems(items);
    return true;
}

// Also wipes the paint and frames of a shown answer. The frames matter most, since a framed word
// refuses clicks.
void ExoSurligne::Btn_Commencer_ClickType()
{
    for (int i = 0; i < EtiqMot.size(); ++i) {
        Peint(i, kSansPeinture);
        Encadre(i, false, false);
    }
    Btn_Vérifier->show();
    clics_ = true;
}

// Returns true only when a button was pressed; otherwise the key stays available to the caller.
bool ExoSurligne::ToucheClavier(QKeyEvent* evenement)
{
    // Shift is not in the list because some layouts, such as French AZERTY, need it to type a
    // digit.
    if (evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString texte = evenement->text();
    if (texte.size() != 1 || texte[0] < QLatin1Char('1') || texte[0] > QLatin1Char('9'))
        return false;
    // The key "3" gives k = 2, the third entry of enOrdre_. A digit beyond the categories in play
    // is left unused.
    const int k = texte[0].digitValue() - 1;
    if (k >= enOrdre_.size())
        return false;
    QPushButton* bouton = OptionCouleur[enOrdre_[k]];
    if (!bouton->isVisibleTo(this) || !bouton->isEnabled())
        return false;
    // click() takes the same path as the mouse, through the clicked signal to OptionCouleur_Click.
    bouton->click();
    return true;
}

// The same paint again removes it; another one replaces it directly. A word in yellow (0) clicked
// with blue (2) chosen becomes blue, and a second click clears it.
void ExoSurligne::EtiqMot_Click(int i)
{
    Etiq_Commentaire->hide();
    if (!clics_ || bordures_[i])
        return;
    const int choix = Choix();
    const int peinture = choix < 0 ? kPeintureNoire : choix;
    if (peintures_[i] == peinture) {
        Peint(i, kSansPeinture);
        JoueWav(Son(QStringLiteral("annule")), 1);
    } else {
        Peint(i, peinture);
        JoueWav(Son(QStringLiteral("pointe")), 1);
    }
}

void ExoSurligne::Vérifier(ModeVerification mode)
{
    const bool final = mode == ModeVerification::Passer;
    if (!Page().estExercice() || PageFermee())
        return;
    Etiq_Commentaire->hide();
    // Events run inside the loop below; with the flag down, a click delivered then cannot change a
    // paint while it is being judged.
    clics_ = false;
    Btn_Vérifier->hide();
    Icones_Actives(false);
    ComptePage& compte = Compte();
    QStringList erreurs;
    QStringList oublis;
    QString commentaire;
    int dernierGroupe = -1;  // the group of the last group word judged in this check
    for (int i = 0; i < EtiqMot.size(); ++i) {
        // Settled at an earlier check, so it is neither counted nor reported twice.
        if (bordures_[i])
            continue;
        const QString mot = EtiqMot[i]->text();
        const int categorie = CategorieDuTag(TagDe(EtiqMot[i]));
        const bool horsSelection = categorie == 3 && horsSelection_;
        const int peinture = peintures_[i];
        const JugementMot j = JugeMotSurligne(categorie, horsSelection, peinture, final);
        if (j.trouve)
            ++compte.TrouvesPage;
        if (j.erreur) {
            ++compte.ErreursPage;
            // Negative paints have no entry in kClaires. A word painted black therefore goes
            // through black, and its caption between the brackets is empty.
            const QColor couleur = peinture >= 0 ? Claire(peinture) : QColor(Qt::black);
            erreurs.append(mot + QStringLiteral(" (") + fn_RendLibelléOption(couleur) + QLatin1Char(')'));
        }
        if (j.oubli)
            oublis.append(mot);
        if (j.fond == JugementMot::Fond::Fenetre) {
            // The recorded paint is cleared with the colour, so the next click starts from a bare
            // word.
            peintures_[i] = kSansPeinture;
            clignote(i, palette().color(QPalette::Window));
        } else if (j.fond == JugementMot::Fond::Forte) {
            // The paint in peintures_ stays as it was; only the display gets stronger. The
            // judgement must ask for this on group words only, as categorie is an index here.
            clignote(i, CouleurPalette(kFortes[categorie]));
        }
        // Runs after clignote and changes only the frame and the text colour, so the background
        // just set is kept.
        if (j.bordure || j.texteRouge)
            Encadre(i, j.bordure, j.texteRouge);
        if (!j.verdict.isEmpty()) {
            // A word outside any group is looked up in the brackets of the last group word.
            const int groupe = categorie >= 0 ? categorie : dernierGroupe;
            const QString expression = groupe >= 0 ? OuvrantCategorie(groupe) + mot + FermantDe(OuvrantCategorie(groupe))
                                                   : mot;
            // Comments pile up over the words and are shown in a single message after the loop.
            commentaire += Fn_Commente(commentaires_, j.verdict, expression);
        }
        if (categorie >= 0)
            dernierGroupe = categorie;
        if (!j.son.isEmpty())
            JoueWav(Son(j.son), 0);
        QCoreApplication::processEvents();
    }
    if (Page().estComptee()) {
        AjouteRapport(LigneListe(PrefixeErreurs, erreurs));
        if (final) {
            AjouteRapport(LigneListe(PrefixeOublis, oublis));
            AjouteRapport(LigneAbandon());
        }
    }
    // With 6 to find and 4 found, an ordinary check leaves 2 and goes on. The final check never
    // leaves any, whatever the count.
    const bool reste = !final && compte.TrouvesPage != compte.ATrouverPage;
    if (reste) {
        Etiq_Commentaire->setText(IlEnReste(compte.ATrouverPage - compte.TrouvesPage));
        Etiq_Commentaire->show();
    } else if (compte.ATrouverPage == 0 && compte.ErreursPage == 0 && Page().estComptee()) {
        JoueWav(Son(QStringLiteral("reussi")), 0);
    }
    // The comments speak of the text: its first line stays in sight.
    if (!commentaire.isEmpty())
        MontreMessage(MessageCommentaire(windowTitle() + QStringLiteral(" - Commentaire"), commentaire, true),
                      PremiereLigne());
    // Clicks reopen only here, after the message, and the early return keeps the page from being
    // closed.
    if (reste) {
        Btn_Vérifier->show();
        clics_ = true;
        Icones_Actives(true);
        return;
    }
    FermePage();
    FinDePage();
}

// Joins the visible labels that share the smallest y. With tops at 40, 40 and 70, the first two
// are united and the third is ignored; a smaller y met later starts the rectangle afresh. With no
// visible label the result is empty.
QRect ExoSurligne::PremiereLigne() const
{
    QRect ligne;
    for (const EtiquetteClic* mot : EtiqMot) {
        if (mot->isHidden())
            continue;
        if (ligne.isEmpty() || mot->y() < ligne.top())
            ligne = mot->geometry();
        else if (mot->y() == ligne.top())
            ligne |= mot->geometry();
    }
    return ligne;
}

void ExoSurligne::MasqueEcran()
{
    Btn_Vérifier->hide();
    etiqConsigne->clear();
    Apercu->hide();
    for (EtiquetteClic* etiquette : EtiqMot)
        etiquette->hide();
}

// One number a word, the recorded paint: frames and strong colours do not appear in it.
QStringList ExoSurligne::EtatReponse() const
{
    QStringList etat;
    for (const int peinture : peintures_)
        etat.append(QString::number(peinture));
    return etat;
}
