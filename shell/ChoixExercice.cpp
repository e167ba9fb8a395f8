/*
 * Shows the exercises of one lesson, runs the one chosen and records its result. The request
 * arrives in the shared text TexteEchange, which also carries the data to and from the exercise
 * window at each launch. The list rows and lignesExercices_ are parallel, linked by row number
 * alone. Selecting a row stores its script line as the tag of the OK button, and Lance works from
 * that tag. A new score goes to the pupil's file and to faits_, from which ActiveEtat redraws the
 * marks.
 */
#include "shell/ChoixExercice.h"

#include "core/Couleurs.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/MesureTexte.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "shell/Journal.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

void Colore(QLabel* etiquette, int indexPalette)
{
    QPalette p = etiquette->palette();
    p.setColor(QPalette::WindowText, CouleurPalette(indexPalette));
    etiquette->setPalette(p);
}

} // namespace

ChoixExercice::ChoixExercice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ChoixExercice"));

    etiqTitre_ = new QLabel(this);
    etiqTitre_->setObjectName(QStringLiteral("etiq_titre"));
    etiqTitre_->setTextFormat(Qt::PlainText);
    QFont titre(QStringLiteral("Arial"), 12);
    titre.setBold(true);
    etiqTitre_->setFont(titre);
    Colore(etiqTitre_, 9);
    etiqEtat_ = new QLabel(this);
    etiqEtat_->setObjectName(QStringLiteral("Etiq_Etat"));
    QFont etat = PolicePoints(QStringLiteral("Arial"), 9.75);
    etat.setItalic(true);
    etiqEtat_->setFont(etat);
    etiqEtat_->setAlignment(Qt::AlignRight);
    Colore(etiqEtat_, 9);

    listeExercices_ = new QListWidget(this);
    listeExercices_->setObjectName(QStringLiteral("Liste_Exercices"));
    listeExercices_->setAccessibleName(QStringLiteral("Exercices"));
    // The rows are lined up by character position, so the font must have a fixed pitch; the style
    // hint asks for a similar one where Courier New is absent.
    QFont fixe(QStringLiteral("Courier New"), 9);
    fixe.setStyleHint(QFont::TypeWriter);
    listeExercices_->setFont(fixe);
    listeExercices_->setFixedSize(TwipsVersPixels(9000), TwipsVersPixels(4200));
    // Selectionne uses labels and a button created further down, so the list must stay empty until
    // they exist.
    connect(listeExercices_, &QListWidget::currentRowChanged, this, &ChoixExercice::Selectionne);
    // A double click on the row already current changes no row, hence the explicit call. The
    // enabled test matters because Lance checks only the tag, not whether the package exists.
    connect(listeExercices_, &QListWidget::itemDoubleClicked, this, [this] {
        Selectionne(listeExercices_->currentRow());
        if (ok_->isEnabled())
            Lance();
    });

    etiqCommentaire_ = new QLabel(this);
    etiqCommentaire_->setObjectName(QStringLiteral("Etiq_Commentaire"));
    etiqCommentaire_->setTextFormat(Qt::PlainText);
    etiqCommentaire_->setWordWrap(true);
    etiqCommentaire_->setFixedSize(TwipsVersPixels(7000), TwipsVersPixels(900));
    etiqCommentaire_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqDisponible_ = new QLabel(QStringLiteral("Disponible"), this);
    etiqDisponible_->setObjectName(QStringLiteral("Etiq_Disponible"));
    QFont grasse(QStringLiteral("Arial"), 10);
    grasse.setBold(true);
    etiqDisponible_->setFont(grasse);

    auto* quitter = BoutonTag(this, QStringLiteral("Btn_Quitter"), QStringLiteral("B_Quitter"),
                              QStringLiteral("Retour"));
    connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
    ok_ = BoutonTag(this, QStringLiteral("Btn_Ok"), QStringLiteral("B_Suivant"),
                    QStringLiteral("Lancer l'activité sélectionnée."));
    ok_->setEnabled(false);
    // Enter in the list launches the exercise chosen.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &ChoixExercice::Lance);

    auto* haut = new QHBoxLayout;
    haut->addWidget(etiqTitre_, 1);
    haut->addWidget(etiqEtat_);
    auto* bas = new QHBoxLayout;
    auto* textes = new QVBoxLayout;
    textes->addWidget(etiqCommentaire_);
    textes->addWidget(etiqDisponible_);
    bas->addLayout(textes, 1);
    bas->addWidget(quitter, 0, Qt::AlignBottom);
    bas->addWidget(ok_, 0, Qt::AlignBottom);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addWidget(listeExercices_);
    disposition->addLayout(bas);

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Choix Exercice"));

    // Whatever is needed later is copied into fields here, because Lance overwrites TexteEchange.
    const QString demande = TexteEchange;
    fichierEleve_ = LitCle(QStringLiteral("[FICHIER_BILAN]"), demande);
    lecon_ = LitCle(QStringLiteral("[LECON]"), demande);
    titreLecon_ = LitCle(QStringLiteral("[TITRE]"), demande);
    etiqTitre_->setText(titreLecon_);
    lignesExercices_ = LignesExercices(LitCle(QStringLiteral("[SCRIPT]"), demande));
    for (const QString& ligne : lignesExercices_)
        listeExercices_->addItem(LigneChoix(ligne, titreLecon_));
    ChargeFaits(fichierEleve_);
    ActiveEtat();
    // Comes after ActiveEtat, since the state text and its minimum width count in the size hint.
    setFixedSize(sizeHint());
}

void ChoixExercice::ChargeFaits(const QString& fichierEleve)
{
    faits_.Charge(fichierEleve);
}

// Rewrites the first three characters of each row and counts the rows that have a score: 12 rows
// with 5 scores give "Total : 12 - Faits : 5". It runs again after each result, so a mark must be
// exactly three characters long or the text behind it would shift.
void ChoixExercice::ActiveEtat()
{
    int faits = 0;
    for (int i = 0; i < listeExercices_->count(); ++i) {
        QListWidgetItem* item = listeExercices_->item(i);
        const QString identifiant = LitCle(QStringLiteral("[DC.IDENTIFIER]"), lignesExercices_.value(i));
        int score = 0;
        if (!faits_.Score(identifiant, &score)) {
            item->setText(MarqueNonFait + item->text().mid(3));
            // Selects the first exercise not yet done, but keeps a selection that already exists.
            // The mark is written first because the change of row calls Selectionne, which reads
            // it.
            if (listeExercices_->currentRow() < 0)
                listeExercices_->setCurrentRow(i);
            continue;
        }
        ++faits;
        const QString marque = MarqueScore(score);
        // A score with an empty mark still counts as done; the row then keeps the mark it had.
        if (!marque.isEmpty())
            item->setText(marque + item->text().mid(3));
    }
    const QString etat = QStringLiteral("Total : %1 - Faits : %2").arg(listeExercices_->count()).arg(faits);
    etiqEtat_->setText(etat);
    // As wide as the screen draws it: at a fractional scale its hinted glyphs need more room
    // than the label's own measure.
    etiqEtat_->setMinimumWidth(static_cast<int>(std::ceil(LargeurDessinee(etiqEtat_->font(), etat))));
}

void ChoixExercice::Selectionne(int ligne)
{
    etiqCommentaire_->clear();
    // Qt passes -1 when no row is current.
    if (ligne < 0 || ligne >= lignesExercices_.size())
        return;
    const QString exercice = lignesExercices_[ligne];
    FixeTag(ok_, exercice);
    const QString texte = listeExercices_->item(ligne)->text();
    // The title is what follows the last bar: "   1 | Calcul | Somme" gives "Somme". Without a
    // bar, lastIndexOf returns -1 and the whole text is taken.
    etiqCommentaire_->setText(texte.mid(texte.lastIndexOf(QLatin1Char('|')) + 1).trimmed() + QStringLiteral("\r\n")
                              + LitCle(QStringLiteral("[DC.DESCRIPTION]"), exercice));
    if (!FichierExiste(CheminPaquet(exercice))) {
        etiqDisponible_->setText(QStringLiteral("Indisponible !"));
        Colore(etiqDisponible_, 4);
        ok_->setEnabled(false);
        return;
    }
    ok_->setEnabled(true);
    Colore(etiqDisponible_, 2);
    // The state is read from the row's mark: two spaces for not done, "#A" for passed, anything
    // else for tried.
    etiqDisponible_->setText(texte.startsWith(QLatin1String("  ")) ? QStringLiteral("Disponible")
                             : texte.startsWith(QLatin1String("#A")) ? QStringLiteral("Déjà réussi !")
                                                                     : QStringLiteral("Déjà tenté"));
}

void ChoixExercice::Lance()
{
    const QString exercice = TagDe(ok_);
    if (exercice.isEmpty())
        return;
    // Prevents a second launch while this one runs. Excluding user input lets the button repaint
    // without handling another click.
    ok_->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString type = LitCle(QStringLiteral("[EXERCICE]"), exercice);
    // Also removes the previous answer, whose score would otherwise be recorded again if no
    // exercise window opens.
    TexteEchange = DemandeExercice(CheminPaquet(exercice));
    if (TypesExercices().contains(type) && !ExerciceDisponible(type))
        AfficheMessage(QStringLiteral("Ce type d'exercice n'est pas encore disponible."), IconeMessage::Information,
                       windowTitle());
    else
        LanceFenetreExercice(type, this);

    // Relies on LanceFenetreExercice returning only once the exercise is over. Without a score in
    // the text, nothing is recorded.
    if (TexteEchange.contains(QLatin1String("[BILAN.SCORE]"))) {
        const QString bilan = BilanSansNote(TexteEchange);
        // A failed write is reported, but the score is still entered in faits_ and shown in the
        // list.
        if (!AjouteLigneResultat(fichierEleve_, LigneResultat(bilan, lecon_)))
            AfficheMessage(QStringLiteral("Le résultat n'a pas pu être enregistré dans le fichier de l'élève."),
                           IconeMessage::Exclamation, windowTitle());
        const QString identifiant = LitCle(QStringLiteral("[DC.IDENTIFIER]"), bilan);
        // The row's mark changes only if this identifier equals the one in its script line.
        if (!identifiant.trimmed().isEmpty())
            faits_.Remplace(identifiant, LitCle(QStringLiteral("[BILAN.SCORE]"), bilan));
        ActiveEtat();
        if (!LitCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), bilan).isEmpty()) {
            // The journal window receives only its parent, so its request must be in place before
            // it is built.
            TexteEchange = DemandeJournal(bilan);
            Journal journal(this);
            journal.exec();
        }
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ok_->setEnabled(true);
}
