/*
 * Keeps the pupil's text in eleve_ and edits it there: a click or a key in the box becomes an
 * index in the model, one character is inserted or removed, and Montre rewrites the box from the
 * model. LitEcran reads the page, AfficheEcranType lays it out, and Btn_Commencer_ClickType
 * derives the answer and the starting text, then lifts the lock verrou_. A check locks the box,
 * has both texts compared, and lets Applique play the steps and keep the texts and counts that
 * come back. It then reopens the box or ends the page.
 */
#include "exercises/texts/ExoSegmente.h"

#include "core/Couleurs.h"
#include "core/SequenceRythmee.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/texts/EtiquettesMots.h"
#include "exercises/texts/LogiqueSegmente.h"
#include "exercises/texts/OutilsTexte.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

namespace {
// In twips: x, y, width, height. When no picture shows, its top still serves as the lower bound of
// the room for the text.
const QRect kCadreImage(420, 5040, 2415, 1815);
// \cf1 is the RTF control word that picks colour 1 of the table. The first space after it only
// ends the word; the second is printed.
const QString kErreurs = QStringLiteral(" ===> Erreur(s) sur :\\cf1  ");

// The box counts a line break as one character where the model has two, so positions must go
// through PositionBoite or IndexModele: in "ab\r\ncd" the c is at index 4 of the model and at
// position 3 of the box.
QString VersBoite(const QString& modele)
{
    QString t = modele;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The pupil's text as the report shows it: fixed spaces as blanks, on one line.
QString CopieRapport(const QString& texte)
{
    QString t = texte;
    t.replace(kEspaceFixe, QLatin1Char(' '));
    return t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}
} // namespace

BoiteSegmente::BoiteSegmente(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    // A drop, or a paste from the context menu, would change the box without changing eleve_,
    // which is the text that gets checked.
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Montre replaces the whole text at each edit, so an undo kept by the box could bring back a
    // text that eleve_ no longer holds.
    setUndoRedoEnabled(false);
    document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
}

// The base class is not called, so the focus has to be taken by hand. Buttons other than the left
// one only give the focus.
void BoiteSegmente::mousePressEvent(QMouseEvent* evenement)
{
    setFocus();
    if (evenement->button() == Qt::LeftButton && clic)
        clic(cursorForPosition(evenement->position().toPoint()).position());
}

void BoiteSegmente::mouseMoveEvent(QMouseEvent*)
{
    // No selection with the mouse.
    QTextCursor curseur = textCursor();
    curseur.clearSelection();
    setTextCursor(curseur);
}

// Qt sends the second press of a quick pair as a double click. Passed on as a press, it still
// edits; otherwise fast clicking would lose one click in two.
void BoiteSegmente::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    mousePressEvent(evenement);
}

// The window sees the key first through touche. What it leaves is filtered here, so that QTextEdit
// receives caret moves only and cannot edit its text behind the model.
void BoiteSegmente::keyPressEvent(QKeyEvent* evenement)
{
    if (touche && touche(evenement))
        return;
    // The caret moves; nothing else changes the text.
    switch (evenement->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Shift these keys would extend a selection, so they are dropped.
        if (!(evenement->modifiers() & Qt::ShiftModifier))
            QTextEdit::keyPressEvent(evenement);
        break;
    default:
        break;
    }
}

// The type name must be one TraitsDuType knows: its result is dereferenced at once.
ExoSegmente::ExoSegmente(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoSegmente")), parent)
{
    etiqConsigne = CreeConsigne(this, QStringLiteral("etiqConsigne"));
    Etiq_Commentaire = CreeEtiqCommentaire(this);

    Affiche_Modèle = new QLabel(this);
    Affiche_Modèle->setObjectName(QStringLiteral("Affiche_Modèle"));
    Affiche_Modèle->setTextFormat(Qt::PlainText);
    Affiche_Modèle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = Affiche_Modèle->palette();
    p.setColor(QPalette::WindowText, QColor(192, 0, 192));
    Affiche_Modèle->setPalette(p);
    Affiche_Modèle->hide();

    Saisie_Texte = new BoiteSegmente(this);
    Saisie_Texte->setObjectName(QStringLiteral("Saisie_Texte"));
    Saisie_Texte->setAccessibleName(QStringLiteral("Texte à séparer"));
    // The box reports its own position; it is converted to a model index before the handler sees
    // it, since line breaks differ in length.
    Saisie_Texte->clic = [this](int position) { Saisie_Texte_MouseDown(IndexModele(eleve_, position)); };
    Saisie_Texte->touche = [this](QKeyEvent* e) { return Saisie_Texte_KeyPress(e); };
    Saisie_Texte->hide();
    cadre_image = kCadreImage;
}

void ExoSegmente::EcranInitialiserType()
{
    etiqConsigne->clear();
    Affiche_Modèle->clear();
    Affiche_Modèle->hide();
    Saisie_Texte->hide();
    Saisie_Texte->clear();
    eleve_.clear();
    reponse_.clear();
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
    // Until Btn_Commencer_ClickType lifts the lock, clicks and keys leave the emptied text alone.
    verrou_ = true;
}

void ExoSegmente::LitEcran(const ClesPage& cles)
{
    texte_ = cles.Texte("Texte.Exercice");
    modele_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Modele")));
}

QString ExoSegmente::Fn_SujetPage() const
{
    QString sujet = texte_;
    return sujet.remove(QLatin1Char('/'));
}

void ExoSegmente::AfficheEcranType()
{
    if (Page().image.existe())
        AfficheImage(Page().image.chemin);
    if (!Page().estExercice())
        return;
    etiqConsigne->setText(Page().consigne);
    const QFont police = PolicePage(Page().police, Page().taille, Page().gras);
    Saisie_Texte->setFont(police);
    Affiche_Modèle->setFont(police);

    // Only measures and displays here; reponse_ itself is derived again when the exercise starts.
    const QString reponse = ReponseSegmente(texte_);
    // Box and model are as many lines high as the answer, centred between the instruction line
    // and the picture.
    const int lignes = int(reponse.count(QStringLiteral("\r\n"))) + 1;
    // One font height a line plus 120 twips of margin: 3 lines of 300 twips give 1020.
    int h = HauteurTwips(police) * lignes + 120;
    // QRect::bottom is the last row inside the rectangle, hence the + 1 to get the first free row.
    const int l = PixelsVersTwips(LigneConsigne->geometry().bottom() + 1);
    const int p = Apercu->isHidden() ? cadre_image.top() : PixelsVersTwips(Apercu->y());
    // A text taller than the room scrolls in its box; its model beside it could not be read whole.
    const int place = modele_ ? (p - l) / 2 : p - l;
    if (h > place) {
        if (modele_) {
            RefusePage();
            return;
        }
        h = place;
    }
    const int gauche = PixelsVersTwips(LigneConsigne->x());
    const int largeur = PixelsVersTwips(LigneConsigne->width());
    if (modele_) {
        // Model and box are centred as one block. With l = 1040, p = 5040 and h = 1020, the 4000
        // twips of room leave 1960 over, so the model starts at 2020 and the box at 3040.
        const int haut = l + (p - l - 2 * h) / 2;
        PlaceTwips(Affiche_Modèle, gauche, haut, largeur, h);
        PlaceTwips(Saisie_Texte, gauche, haut + h, largeur, h);
        QString modele = reponse;
        Affiche_Modèle->setText(modele.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        Affiche_Modèle->show();
    } else {
        PlaceTwips(Saisie_Texte, gauche, l + (p - l - h) / 2, largeur, h);
    }
    if (Page().montrer) {
        // The shown answer goes through eleve_ because Montre draws nothing else. The lock keeps
        // it from being edited.
        eleve_ = reponse;
        Montre(0);
        Colore(CouleurPalette(14), CouleurPalette(5));
        Verrouille(true);
    }
    Saisie_Texte->show();
}

void ExoSegmente::Btn_Commencer_ClickType()
{
    // Derived from the page text again at each start, because Applique replaces both texts with
    // those a check returns.
    reponse_ = ReponseSegmente(texte_);
    eleve_ = TexteDepartSegmente(reponse_);
    Montre(0);
    // Spaces at the ends of the answer are trimmed first, so they do not enter the count of items.
    const int items = ItemsSegmente(RogneEspaces(reponse_));
    Compte().ATrouverPage = items;
    AjouteItems(items);
    Colore(Qt::white, CouleurPalette(1));
    Verrouille(false);
    Saisie_Texte->setFocus();
    Btn_Vérifier->show();
}

void ExoSegmente::Colore(const QColor& fond, const QColor& texte)
{
    QPalette p = Saisie_Texte->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Text, texte);
    Saisie_Texte->setPalette(p);
}

void ExoSegmente::Verrouille(bool verrou)
{
    verrou_ = verrou;
    // The order matters: setReadOnly sets interaction flags of its own, and when locking it would
    // leave the text selectable by mouse. The next call overrides them.
    Saisie_Texte->setReadOnly(verrou);
    Saisie_Texte->setTextInteractionFlags(verrou ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
}

// Expects caret as an index in eleve_. Since setPlainText sends the cursor back to the start, it
// is put back after the text, converted to a box position.
void ExoSegmente::Montre(int caret)
{
    Saisie_Texte->setPlainText(VersBoite(eleve_));
    QTextCursor curseur = Saisie_Texte->textCursor();
    curseur.setPosition(PositionBoite(eleve_, caret));
    Saisie_Texte->setTextCursor(curseur);
}

int ExoSegmente::Caret() const
{
    return IndexModele(eleve_, Saisie_Texte->textCursor().position());
}

// Expects c as a model index. ClicSegmente chooses the edit; each case then redraws with the caret
// where the edit took place, even when nothing changes, since the press itself did not move the
// caret.
void ExoSegmente::Saisie_Texte_MouseDown(int c)
{
    if (verrou_)
        return;
    switch (ClicSegmente(eleve_, c)) {
    case EditionClic::Rien:
        Montre(c);
        break;
    case EditionClic::RetireAvant:
        // The caret steps back with the removed character: in "le chat" with c = 3, index 2 goes
        // and the caret ends at 2 in "lechat".
        eleve_.remove(c - 1, 1);
        Montre(c - 1);
        break;
    case EditionClic::RetireApres:
        eleve_.remove(c, 1);
        Montre(c);
        break;
    case EditionClic::Insere:
        eleve_.insert(c, QLatin1Char(' '));
        Montre(c + 1);
        break;
    }
}

// Returns true when the box must not handle the key. Space, Backspace and Delete count as taken
// even when the edit is refused, so a refused key has no effect at all.
bool ExoSegmente::Saisie_Texte_KeyPress(QKeyEvent* evenement)
{
    // Delete is tested by its code as well, so it is taken even if the event carries no text.
    if (verrou_)
        return !evenement->text().isEmpty() || evenement->key() == Qt::Key_Delete;
    const int c = Caret();
    switch (evenement->key()) {
    case Qt::Key_Space:
        if (EspaceAccepte(eleve_, c)) {
            eleve_.insert(c, QLatin1Char(' '));
            Montre(c + 1);
        }
        return true;
    case Qt::Key_Backspace:
        if (RetourAccepte(eleve_, c)) {
            eleve_.remove(c - 1, 1);
            Montre(c - 1);
        }
        return true;
    case Qt::Key_Delete:
        if (SupprAccepte(eleve_, c)) {
            eleve_.remove(c, 1);
            Montre(c);
        }
        return true;
    default:
        // Keys that produce text are swallowed; arrows, Home and End carry none and go on to the
        // box, which moves the caret.
        return !evenement->text().isEmpty();
    }
}

// Returns its own argument by reference. Callers pass a temporary, so they must copy the result,
// as both checks do; a reference kept to it would dangle.
const ResultatSegmente& ExoSegmente::Applique(const ResultatSegmente& r)
{
    // Each mark shows while its sound plays, one after the other; past the pace of the sequence
    // the text shows once, as it ends.
    for (const EtapeSegmente& etape : r.etapes) {
        if (SequenceRythmee::Rythmee()) {
            Saisie_Texte->setPlainText(VersBoite(etape.affiche));
            MontreEtape(Saisie_Texte);
            QCoreApplication::processEvents();
        }
        JoueWav(Son(etape.son), 0);
    }
    // Both texts are replaced together, so the next check starts from the pair this one left. The
    // counts are added to those of earlier checks.
    eleve_ = r.eleve;
    reponse_ = r.reponse;
    Montre(0);
    Compte().TrouvesPage += r.trouves;
    Compte().ErreursPage += r.erreurs;
    return r;
}

void ExoSegmente::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        VerificationFinale();
        return;
    }
    // The lock also stops a second check from starting while Applique is still running events and
    // sounds.
    if (!Page().estExercice() || verrou_)
        return;
    Icones_Actives(false);
    Btn_Vérifier->hide();
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
    Verrouille(true);
    // Taken before Applique, which overwrites eleve_: the report must show what the pupil wrote.
    const QString copie = CopieRapport(RogneEspaces(eleve_));
    const ResultatSegmente r = Applique(VerifieSegmente(eleve_, reponse_));
    ComptePage& compte = Compte();
    if (r.differences && Page().estComptee())
        AjouteRapport(LigneListe(kErreurs, {copie}));
    // Found items add up over the checks: with 8 to find and 5 found, the message announces 3 and
    // the box reopens.
    if (compte.TrouvesPage != compte.ATrouverPage) {
        if (!PageFermee()) {
            Etiq_Commentaire->setText(IlEnReste(compte.ATrouverPage - compte.TrouvesPage, true));
            // Right-aligned, the message starts after the page picture when it shows there.
            PlaceTwips(Etiq_Commentaire, 240, 6480, 9765, 375);
            if (!Apercu->isHidden() && Apercu->geometry().intersects(Etiq_Commentaire->geometry())) {
                QRect r = Etiq_Commentaire->geometry();
                r.setLeft(Apercu->geometry().right() + 1);
                Etiq_Commentaire->setGeometry(r);
            }
            Etiq_Commentaire->show();
            Btn_Vérifier->show();
        }
        Verrouille(false);
        Saisie_Texte->setFocus();
        Icones_Actives(true);
        return;
    }
    // Reached with 0 found out of 0 to find: such a page has its success sound played here.
    if (compte.ATrouverPage == 0 && compte.ErreursPage == 0 && Page().estComptee())
        JoueWav(Son(QStringLiteral("reussi")), 1);
    FinDePage();
}

void ExoSegmente::VerificationFinale()
{
    if (!Page().estExercice() || PageFermee())
        return;
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
    // Closed before the steps play, so that a second call made while events run returns at the
    // test above.
    FermePage();
    Btn_Vérifier->hide();
    Icones_Actives(false);
    const QString copie = CopieRapport(eleve_);
    Verrouille(true);
    const ResultatSegmente r = Applique(VerifieSegmenteFinale(eleve_, reponse_));
    if (Page().estComptee()) {
        if (r.differences)
            AjouteRapport(LigneListe(kErreurs, {copie}));
        AjouteRapport(LigneAbandon());
    }
    FinDePage();
}

void ExoSegmente::MasqueEcran()
{
    Verrouille(true);
    Saisie_Texte->hide();
    Affiche_Modèle->hide();
    Apercu->hide();
}
