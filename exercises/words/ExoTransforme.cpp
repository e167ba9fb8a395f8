/*
 * Runs a page on which a given sentence is rewritten in a text box and judged against lists of
 * answers. LitEcran stores the page's texts, AfficheEcranType fits the sentence and prepares
 * reponses_, and Btn_Commencer_ClickType opens the box. Vérifier then sends each attempt to
 * vérification, which colours the result, gathers the report lines and tells whether the page is
 * over. Texts are judged with CRLF breaks and shown with plain line feeds. The flags occupe_ and
 * enVerification_ keep the change handler from acting while a page is set up or a check is at
 * work.
 */
#include "exercises/words/ExoTransforme.h"

#include "core/Couleurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The window's layout, in twips: the tools after the restart button, the instruction after them,
// the sentence, the box and the correction left of the page picture.
constexpr double kHautOutils = 120;
constexpr double kCoteOutil = 420;
constexpr double kGaucheCouper = 1800;
constexpr double kGaucheTexte = 240;
constexpr double kLargeurTexte = 7300;

// Stored texts carry CRLF so that they compare with the pupil's text; the widgets get "\n" alone,
// so "a\r\nb" is shown as "a\nb".
QString AvecSautsWidget(const QString& texte)
{
    return QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

ExoTransforme::ExoTransforme(QWidget* parent) : ExoCommun(*TraitsDuType(QStringLiteral("ExoTransforme")), parent)
{
    EtiqConsigne = EtiquetteConsigne(this, 3180, kHautOutils, 5760, 555);

    Etiq_PhraseDépart = EtiquetteNommee(this, QStringLiteral("Etiq_PhraseDépart"));
    Etiq_PhraseDépart->setWordWrap(true);
    Etiq_PhraseDépart->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Etiq_PhraseDépart, kGaucheTexte, 960, kLargeurTexte, 1080);

    Saisie_Phrase = new QPlainTextEdit(this);
    Saisie_Phrase->setObjectName(QStringLiteral("Saisie_Phrase"));
    Saisie_Phrase->setAccessibleName(QStringLiteral("Réponse"));
    // Tab moves to the next control instead of entering a tab character, which would become part
    // of the judged answer.
    Saisie_Phrase->setTabChangesFocus(true);
    PlaceTwips(Saisie_Phrase, kGaucheTexte, 2160, kLargeurTexte, 1920);
    Saisie_Phrase->hide();
    // Mouse events of a QPlainTextEdit reach its viewport, not the widget itself, so the filter
    // has to sit there.
    Saisie_Phrase->viewport()->installEventFilter(this);
    connect(Saisie_Phrase, &QPlainTextEdit::textChanged, this, [this] { Saisie_Phrase_Change(); });

    Etiq_Corrigé = EtiquetteNommee(this, QStringLiteral("Etiq_Corrigé"));
    Etiq_Corrigé->setWordWrap(true);
    Etiq_Corrigé->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Etiq_Corrigé, kGaucheTexte, 4200, kLargeurTexte, 1560);

    etiq_commentaire = EtiquetteNommee(this, QStringLiteral("etiq_commentaire"));
    etiq_commentaire->setAlignment(Qt::AlignCenter);
    PlaceTwips(etiq_commentaire, kGaucheTexte, 6420, 10005, 420);
    etiq_commentaire->show();

    const auto outil = [this](const char* nom, const char* bulle, double gauche) {
        QPushButton* b = BoutonTag(this, QString::fromUtf8(nom), QString::fromUtf8(nom), QString::fromUtf8(bulle));
        PlaceTwips(b, gauche, kHautOutils, kCoteOutil, 435);
        // The box keeps the focus and its selection while a tool is clicked.
        b->setFocusPolicy(Qt::NoFocus);
        // A tool starts disabled; ActiveEdition is what enables it, once the box has the focus and
        // there is something to act on.
        b->setEnabled(false);
        return b;
    };
    // The three tools touch each other at 1800, 2220 and 2640 and end at 3060, just short of the
    // instruction at 3180; a larger kCoteOutil would run into it.
    Btn_Couper = outil("Btn_Couper", " Couper ", kGaucheCouper);
    Btn_Copier = outil("Btn_Copier", " Copier ", kGaucheCouper + kCoteOutil);
    Btn_Coller = outil("Btn_Coller", " Coller ", kGaucheCouper + 2 * kCoteOutil);
    connect(Btn_Couper, &QPushButton::clicked, this, [this] { Btn_Couper_Click(); });
    connect(Btn_Copier, &QPushButton::clicked, this, [this] { Btn_Copier_Click(); });
    connect(Btn_Coller, &QPushButton::clicked, this, [this] { Btn_Coller_Click(); });
    connect(Saisie_Phrase, &QPlainTextEdit::selectionChanged, this, [this] { ActiveEdition(); });
}

void ExoTransforme::PrépareFormulaire()
{
    Btn_Recommencer->setToolTip(QStringLiteral(" Annuler les modifications et recommencer la saisie"));
    Btn_Recommencer->setAccessibleName(QStringLiteral("Annuler les modifications et recommencer la saisie"));
}

void ExoTransforme::Icones_ActivesType(bool actif)
{
    // Only the switching off is done here. When the tools come back, these three wait for
    // ActiveEdition, because their state depends on the selection and the clipboard.
    if (!actif)
        for (QPushButton* b : {Btn_Copier, Btn_Coller, Btn_Couper})
            b->setEnabled(false);
}

void ExoTransforme::CouleurTexte(QWidget* controle, int couleur)
{
    // A text box draws with the Text role and a label with WindowText; setting both lets one
    // method serve Saisie_Phrase and the labels.
    QPalette p = controle->palette();
    p.setColor(QPalette::Text, CouleurPalette(couleur));
    p.setColor(QPalette::WindowText, CouleurPalette(couleur));
    controle->setPalette(p);
}

void ExoTransforme::EcranInitialiserType()
{
    // Clearing the box fires textChanged; the flag makes Saisie_Phrase_Change ignore it, otherwise
    // the reset would show Btn_Vérifier.
    occupe_ = true;
    EtiqConsigne->clear();
    // With an empty clipboard, Btn_Coller stays disabled until something is copied.
    QGuiApplication::clipboard()->clear();
    Saisie_Phrase->clear();
    Saisie_Phrase->setReadOnly(true);
    // Shown by an exercise page only: a document page has nothing to answer.
    Saisie_Phrase->hide();
    Etiq_PhraseDépart->hide();
    CouleurTexte(Saisie_Phrase, 1);
    Etiq_PhraseDépart->clear();
    Etiq_Corrigé->clear();
    CouleurTexte(Etiq_Corrigé, 0);
    Etiq_Corrigé->hide();
    reponses_ = {};
    etiq_commentaire->clear();
    Btn_Recommencer->show();
    page_ = {};
    occupe_ = false;
}

void ExoTransforme::LitEcran(const ClesPage& cles)
{
    // The page's "\n" becomes CRLF, the form in which vérification puts the typed text before
    // judging it.
    const auto crlf = [&](const char* cle) { return QString(cles.Texte(cle)).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); };
    // The comments go to the message window, not to a text widget, hence the other break
    // character.
    const auto sauts = [&](const char* cle) { return QString(cles.Texte(cle)).replace(QLatin1Char('\n'), CarSautValeur); };
    depart_ = crlf("Texte.ExerciceDepart");
    exactes_ = crlf("Texte.ExerciceExact");
    possibles_ = crlf("Texte.ExercicePossible");
    commentaireExact_ = sauts("Texte.CommentaireExact");
    commentairePossible_ = sauts("Texte.CommentairePossible");
    page_ = {};
    page_.points = cles.Compte("Data.NbPoints");
    tolerances_ = {.accents = cles.Booleen("Flag.ToleranceAccents"),
                   .majuscules = cles.Booleen("Flag.ToleranceMajuscules"),
                   .ponctuation = cles.Booleen("Flag.TolerancePonctuation"),
                   .sautsLignes = cles.Booleen("Flag.ToleranceSautsLignes")};
}

void ExoTransforme::AfficheEcranType()
{
    occupe_ = true;
    // The picture comes before the exercise test, so a document page gets it too and then leaves
    // with the flag lowered.
    AfficheImage(Page().image.chemin);
    if (!Page().estExercice()) {
        occupe_ = false;
        return;
    }
    EtiqConsigne->setText(Page().consigne);
    QFont police(Page().police);
    police.setPointSize(Page().taille);
    police.setBold(Page().gras);
    // The font is set before the text is fitted, since AjusteTexteAuCadre works from the font and
    // text in place.
    for (QWidget* w : std::initializer_list<QWidget*>{Saisie_Phrase, Etiq_PhraseDépart, Etiq_Corrigé})
        w->setFont(police);
    Etiq_PhraseDépart->setText(AvecSautsWidget(depart_));
    // The sentence shows whole, in a smaller font when it must; a page whose sentence does not
    // fit even so is refused.
    if (!AjusteTexteAuCadre(Etiq_PhraseDépart)) {
        occupe_ = false;
        RefusePage();
        return;
    }
    // The first exact answer is the model shown to the pupil: from "A|B" it is "A", while Prepare
    // receives the whole list.
    premiereExacte_ = exactes_.section(QLatin1Char('|'), 0, 0);
    reponses_ = ReponsesPhrase::Prepare(exactes_, possibles_, tolerances_);
    // The points are added only after the fitting test, so a refused page brings none into the
    // total.
    AjouteItems(page_.points);
    Etiq_PhraseDépart->show();
    Saisie_Phrase->show();
    // When the answer is to be shown, the box displays the model but stays disabled;
    // Btn_Commencer_ClickType later replaces it with the starting sentence and enables the box.
    if (Page().montrer) {
        Saisie_Phrase->setEnabled(false);
        Saisie_Phrase->setPlainText(AvecSautsWidget(premiereExacte_));
    }
}

void ExoTransforme::ApresSonsPage()
{
    // The page is shown: from now on a change of the box is the pupil's.
    occupe_ = false;
}

void ExoTransforme::Btn_Commencer_ClickType()
{
    Saisie_Phrase->setPlainText(AvecSautsWidget(depart_));
    Saisie_Phrase->setReadOnly(false);
    Saisie_Phrase->setEnabled(true);
    Saisie_Phrase->setFocus();
    Saisie_Phrase->moveCursor(QTextCursor::End);
    // Filling the box above sets off Saisie_Phrase_Change, which enables this button; it is
    // disabled last because nothing has been modified yet.
    Btn_Recommencer->setEnabled(false);
}

void ExoTransforme::Saisie_Phrase_Change()
{
    if (occupe_ || PageFermee() || enVerification_)
        return;
    Btn_Recommencer->setEnabled(true);
    Btn_Vérifier->show();
    etiq_commentaire->clear();
}

void ExoTransforme::Recommence()
{
    if (PageFermee() || enVerification_)
        return;
    Saisie_Phrase->setPlainText(AvecSautsWidget(depart_));
    // This must follow setPlainText, whose change signal enables the button again.
    Btn_Recommencer->setEnabled(false);
    JoueWav(Son(QStringLiteral("annule")), 1);
}

bool ExoTransforme::eventFilter(QObject* objet, QEvent* evenement)
{
    // The end of a mouse selection refreshes the tools. The event still goes on to the base class,
    // which decides whether it is consumed.
    if (objet == Saisie_Phrase->viewport() && evenement->type() == QEvent::MouseButtonRelease)
        ActiveEdition();
    return ExoCommun::eventFilter(objet, evenement);
}

void ExoTransforme::ActiveEdition()
{
    // All three go off first, so every early return below leaves them disabled.
    for (QPushButton* b : {Btn_Copier, Btn_Couper, Btn_Coller})
        b->setEnabled(false);
    // The tools take no focus themselves, so clicking one does not fail this test.
    if (focusWidget() != Saisie_Phrase || !Saisie_Phrase->isEnabled() || PageFermee())
        return;
    const bool ouvert = !Saisie_Phrase->isReadOnly();
    const bool selection = Saisie_Phrase->textCursor().hasSelection();
    Btn_Copier->setEnabled(ouvert && selection);
    Btn_Couper->setEnabled(ouvert && selection);
    Btn_Coller->setEnabled(ouvert && !QGuiApplication::clipboard()->text().isEmpty());
}

void ExoTransforme::Btn_Copier_Click()
{
    QString texte = Saisie_Phrase->textCursor().selectedText();
    // QTextCursor gives the breaks between paragraphs as U+2029; other programs, and the box on
    // pasting, expect line feeds.
    texte.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(texte);
    ActiveEdition();
}

void ExoTransforme::Btn_Couper_Click()
{
    // The copy comes first because the removal destroys the selection it reads.
    Btn_Copier_Click();
    Saisie_Phrase->textCursor().removeSelectedText();
    Btn_Couper->setEnabled(false);
    Btn_Copier->setEnabled(false);
}

void ExoTransforme::Btn_Coller_Click()
{
    // Inserting through the cursor replaces the selected text, if there is some.
    Saisie_Phrase->textCursor().insertText(QGuiApplication::clipboard()->text());
}

void ExoTransforme::Vérifier(ModeVerification mode)
{
    // Sounds let events run, so a second click could arrive in the middle of a check; it is
    // dropped here.
    if (PageFermee() || enVerification_)
        return;
    if (mode == ModeVerification::Passer) {
        VerificationLangueAuChat();
        return;
    }
    if (vérification(false))
        MontreSuite();
    else
        Icones_Actives(true);
}

void ExoTransforme::VerificationFinale()
{
    // The question window goes away before the correction shows.
    QCoreApplication::processEvents();
    // Going through Vérifier keeps its guards: a page already closed, or being checked, is not
    // judged again.
    Vérifier(ModeVerification::Passer);
}

bool ExoTransforme::vérification(bool abandon)
{
    enVerification_ = true;
    Icones_Actives(false);
    // The button comes back through Saisie_Phrase_Change, so after a failed attempt an edit of the
    // box brings it back.
    Btn_Vérifier->hide();
    etiq_commentaire->clear();
    const QString saisie = TexteCRLF(Saisie_Phrase->toPlainText());
    const VerdictPhrase verdict = reponses_.Juge(saisie, abandon);
    const bool comptee = Page().estComptee();
    QString commentaire;
    QString lignes;
    const QString attendue = AvecSautsWidget(premiereExacte_);
    if (verdict == VerdictPhrase::Exacte) {
        CouleurTexte(Saisie_Phrase, 2);
        Saisie_Phrase->setReadOnly(true);
        // The comparison is strict, so an answer accepted by a tolerance or from further down the
        // list also shows the model. With "A|B", typing B is exact and still displays A.
        if (saisie != premiereExacte_) {
            CouleurTexte(Etiq_Corrigé, 2);
            Etiq_Corrigé->setText(QStringLiteral("Exact. La réponse attendue était :\n") + attendue);
            AjusteTexteAuCadre(Etiq_Corrigé);
            Etiq_Corrigé->show();
        }
        CouleurTexte(etiq_commentaire, 2);
        etiq_commentaire->setText(QStringLiteral("Réponse exacte !"));
        // The comment is painted at once, before the sound starts, instead of waiting for the
        // event loop.
        etiq_commentaire->repaint();
        JoueWav(Son(QStringLiteral("reussi")), 0);
        if (!commentaireExact_.isEmpty())
            commentaire = commentaireExact_ + CarSautValeur;
        // An exact text found in the box at give-up does not add to NbJustes here; page_.Abandon
        // is told of it below.
        if (!abandon)
            ++Deroulement().NbJustes;
    } else if (abandon) {
        JoueWav(Son(QStringLiteral("echec")), 0);
        CouleurTexte(Saisie_Phrase, 12);
        Saisie_Phrase->setReadOnly(true);
        CouleurTexte(Etiq_Corrigé, 12);
        Etiq_Corrigé->setText(QStringLiteral("La réponse attendue était :\n") + attendue);
        AjusteTexteAuCadre(Etiq_Corrigé);
        Etiq_Corrigé->show();
    } else {
        const bool possible = verdict == VerdictPhrase::Possible;
        CouleurTexte(etiq_commentaire, possible ? 13 : 12);
        etiq_commentaire->setText(possible ? QStringLiteral("Réponse possible, mais il y a mieux !")
                                           : QStringLiteral("Réponse inexacte ou incomplète - Corrigez !"));
        etiq_commentaire->repaint();
        JoueWav(Son(possible ? QStringLiteral("possib") : QStringLiteral("echec")), 0);
        // Only an attempt that leaves the page open passes through Essai; an exact answer or a
        // give-up does not.
        lignes = page_.Essai(verdict, saisie);
        if (possible && !commentairePossible_.isEmpty())
            commentaire = commentairePossible_ + CarSautValeur;
        Icones_Actives(true);
        Btn_Recommencer->setEnabled(true);
    }
    if (!commentaire.isEmpty())
        MontreMessage({.titre = windowTitle(),
                       .texte = commentaire,
                       .boutonDroit = ImageRessource(QStringLiteral("BtnT_Fermer.gif")),
                       .alignement = QStringLiteral("Gauche")});
    const bool fin = abandon || verdict == VerdictPhrase::Exacte;
    // Giving up ends the page whatever the verdict, and its lines replace the still empty ones.
    if (abandon)
        lignes = page_.Abandon(verdict == VerdictPhrase::Exacte, saisie);
    // An uncounted page gets the same colours, sounds and messages but leaves no line in the
    // report and no score.
    if (comptee) {
        AjouteRapport(lignes);
        if (fin)
            page_.Termine(Deroulement());
    }
    if (fin)
        FermePage();
    // The flag drops only after FermePage, so the page is not open to a new check between the
    // verdict and its closing.
    enVerification_ = false;
    return fin;
}

void ExoTransforme::MasqueEcran()
{
    etiq_commentaire->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{EtiqConsigne, Etiq_PhraseDépart, Saisie_Phrase, etiq_commentaire, Apercu})
        w->hide();
}

QStringList ExoTransforme::EtatReponse() const
{
    return {Saisie_Phrase->toPlainText()};
}
