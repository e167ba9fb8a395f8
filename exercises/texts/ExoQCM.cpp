/*
 * Runs a multiple-choice page: it reads the question and its answers, lays them out beside an
 * optional document and picture, and judges the ticks. LitEcran fills reponses_, then
 * AfficheEcranType puts the answers that RangsQCM returns into a fixed set of rows. Vérifier works
 * from the widgets alone: the genre of an answer travels in the tag of its box and the comment in
 * the tag of its label. A hidden box means a row that is judged or has no answer, so visibility is
 * part of the state. EcranInitialiserType puts the rows back to blank between pages.
 */
#include "exercises/texts/ExoQCM.h"

#include "core/Accessibilite.h"
#include "core/BoiteImage.h"
#include "core/Couleurs.h"
#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/RtfRestreint.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/OutilsTexte.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// The window's design, in twips.
constexpr int kHautDocument = 780;       // under the instruction line
constexpr int kHauteurDocument = 3855;   // down to the question line
// The document area ends at 780 + 3855 = 4635, which is 45 above this line, and the questions
// start 45 below it at 4725. The constants have to move together or the line cuts into one of
// them.
constexpr int kYLigneQuestion = 4680;
constexpr int kLargeurQuestions = 10035;
constexpr int kHauteurQuestions = 2175;
constexpr int kHautQuestions = 4725;
// With both a document and a picture, the document covers 300 to 4635 and the picture 4740 to
// 9960, which leaves a gap of 105 between them.
constexpr int kGaucheDocumentEtImage = 300;
constexpr int kLargeurDocumentEtImage = 4335;
constexpr int kGaucheImageEtDocument = 4740;
constexpr int kLargeurImageEtDocument = 5220;
const QColor kFondCoche(233, 232, 214);

const QString kFausse = QStringLiteral("-> Réponse fausse : ");
const QString kExacte = QStringLiteral("-> Réponse exacte : ");
const QString kAcceptable = QStringLiteral("-> Réponse acceptable : ");
} // namespace

ExoQCM::ExoQCM(QWidget* parent)
    : ExoCommun(*TraitsDuType(QStringLiteral("ExoQCM")), parent)
{
    etiqConsigne = CreeConsigne(this, QStringLiteral("etiqConsigne"));

    AfficheDocumentRTF = new BoiteImage(this);
    AfficheDocumentRTF->setObjectName(QStringLiteral("AfficheDocumentRTF"));
    AfficheDocumentRTF->hide();

    ligne_question = TraitNomme(this, QStringLiteral("ligne_question"), 0, 15, 0);
    ligne_question->hide();

    Support_Questions = new QWidget(this);
    Support_Questions->setObjectName(QStringLiteral("Support_Questions"));
    Support_Questions->hide();
    etiq_question = new QLabel(Support_Questions);
    etiq_question->setObjectName(QStringLiteral("etiq_question"));
    etiq_question->setTextFormat(Qt::PlainText);
    PlaceTwips(etiq_question, 120, 0, 9735, 315);
    // The five rows are made once and reused by each page; a page with fewer answers leaves the
    // others hidden.
    for (int i = 0; i < kRangs; ++i) {
        auto* coche = new CocheImage(Support_Questions);
        coche->setObjectName(QStringLiteral("Coche_vrai"));
        coche->setAccessibleName(QStringLiteral("Case %1").arg(i + 1));
        coche->setAutoFillBackground(true);
        QPalette p = coche->palette();
        p.setColor(QPalette::Button, kFondCoche);
        coche->setPalette(p);
        // Boxes and labels both step by 360, the label 60 lower than its box. The last box ends at
        // 1800 + 375 = 2175, exactly kHauteurQuestions, so a sixth row would need a taller panel.
        PlaceTwips(coche, 120, 360 * (i + 1), 435, 375);
        coche->hide();
        // The clicked signal comes from a user's click and not from setChecked, so ticking a box
        // by code plays no sound.
        connect(coche, &QAbstractButton::clicked, this, [this, i] { Coche_vrai_Click(i); });
        Coche_vrai[i] = coche;

        auto* reponse = new EtiquetteClic(Support_Questions);
        reponse->setObjectName(QStringLiteral("Etiq_Réponse"));
        // The box beside it is read by the answer's text: the label is neither read again nor a
        // second stop of Tab.
        CacheAuLecteur(reponse, true);
        PlaceTwips(reponse, 720, 420 + 360 * i, 9135, 315);
        reponse->hide();
        connect(reponse, &EtiquetteClic::clique, this, [this, i] { Etiq_Réponse_Click(i); });
        Etiq_Réponse[i] = reponse;
    }
}

void ExoQCM::PrépareFormulaire()
{
    const QColor fond = palette().color(QPalette::Window);
    AfficheDocumentRTF->FixeCouleurFond(fond);
    const QRect ligne = LigneConsigne->geometry();
    // Half the height is taken off so that the middle of the line, not its top, falls on
    // kYLigneQuestion.
    ligne_question->setGeometry(ligne.x(), TwipsVersPixels(kYLigneQuestion) - ligne.height() / 2, ligne.width(),
                                ligne.height());
    const QImage decochee = ChargeImage(DossierRessources + QStringLiteral("B_IndexDroit.gif"));
    const QImage cochee = ChargeImage(DossierRessources + QStringLiteral("B_Coche.gif"));
    const QImage desactivee = ChargeImage(DossierRessources + QStringLiteral("B_Desactive.gif"));
    for (CocheImage* coche : Coche_vrai)
        coche->FixeImages(decochee, cochee, desactivee);
}

void ExoQCM::Icones_ActivesType(bool actif)
{
    // The check button needs all three conditions, so turning the icons on again cannot bring it
    // back on a closed page or a document page.
    Btn_Vérifier->setVisible(actif && Page().estExercice() && !PageFermee());
}

void ExoQCM::EcranInitialiserType()
{
    etiqConsigne->clear();
    AfficheDocumentRTF->hide();
    ligne_question->hide();
    Support_Questions->hide();
    etiq_question->clear();
    for (int i = 0; i < kRangs; ++i) {
        EtiquetteClic* reponse = Etiq_Réponse[i];
        reponse->clear();
        FixeTag(reponse, QString());
        QFont police = reponse->font();
        // Vérifier strikes out a wrong answer through the font of its label, which outlives the
        // page, so it is undone here along with the colour.
        police.setStrikeOut(false);
        reponse->setFont(police);
        ColoreReponse(i, 0);
        reponse->hide();
        // The old genre must go with the old page, since Vérifier trusts this tag to choose how a
        // row is judged.
        FixeTag(Coche_vrai[i], QString());
        Coche_vrai[i]->hide();
        // Vérifier disables the boxes and does not enable them again when it closes the page;
        // without this line the next page could not be ticked.
        Coche_vrai[i]->setEnabled(true);
        Coche_vrai[i]->setChecked(false);
    }
}

void ExoQCM::LitEcran(const ClesPage& cles)
{
    question_ = cles.Texte("Texte.Question");
    documentRTF_ = cles.Fichier("Data.DocumentRTF.Fichier");
    reponses_.clear();
    // Five entries are appended whatever the page holds, so reponses_[n - 1] is always answer n,
    // even when answers before it are blank.
    for (int n = 1; n <= kRangs; ++n) {
        const QString i = QString::number(n);
        ReponseQCM r;
        r.texte = cles.Texte(QStringLiteral("Texte.Reponse") + i);
        r.commentaire = cles.Texte(QStringLiteral("Texte.Commentaire") + i);
        r.vraie = cles.Booleen(QStringLiteral("Flag.ReponseVrai") + i);
        r.possible = cles.Booleen(QStringLiteral("Flag.ReponsePossible") + i);
        // Unlike the other keys of the answer, this one also carries the run's level, so an answer
        // can be hidden at one level and shown at another.
        r.masquee = cles.Booleen(Cle(QString(), QStringLiteral("Flag.R") + i));
        reponses_.append(r);
    }
}

void ExoQCM::AfficheEcranType()
{
    const QRect ligne(PixelsVersTwips(LigneConsigne->x()), kHautDocument, PixelsVersTwips(LigneConsigne->width()),
                      kHauteurDocument);
    const bool image = Page().image.existe();
    if (!Page().estExercice()) {
        // A document page: the explanation above, the picture in the lower left corner.
        const int yBas = PixelsVersTwips(Line1->geometry().center().y());
        if (image) {
            // The picture is placed from its bottom edge: 1800 high, ending 60 above Line1, and
            // indented 60 from the line's left end.
            cadre_image = QRect(PixelsVersTwips(Line1->x()) + 60, yBas - 60 - 1800, 2400, 1800);
            AfficheImage(Page().image.chemin);
            PlaceTwips(AfficheRTF, ligne.x(), kHautDocument, ligne.width(), 3900);
        } else {
            PlaceTwips(AfficheRTF, ligne.x(), (PixelsVersTwips(SurfaceFenetre(this)->height()) - 5000) / 2, ligne.width(), 5000);
        }
        if (Page().explication.existe())
            DessineRTF(*AfficheRTF, ChargeRTF(Page().explication.chemin));
        return;
    }
    const bool document = documentRTF_.existe();
    // The panel is centred across the window in both layouts; only its top differs.
    const int gaucheQuestions = (PixelsVersTwips(SurfaceFenetre(this)->width()) - kLargeurQuestions) / 2;
    if (!document && !image) {
        PlaceTwips(Support_Questions, gaucheQuestions, (PixelsVersTwips(height()) - kHauteurQuestions) / 2,
                   kLargeurQuestions, kHauteurQuestions);
    } else {
        PlaceTwips(Support_Questions, gaucheQuestions, kHautQuestions, kLargeurQuestions, kHauteurQuestions);
        if (document && image) {
            PlaceTwips(AfficheDocumentRTF, kGaucheDocumentEtImage, ligne.y(), kLargeurDocumentEtImage, ligne.height());
            cadre_image = QRect(kGaucheImageEtDocument, ligne.y(), kLargeurImageEtDocument, ligne.height());
        } else if (document) {
            PlaceTwips(AfficheDocumentRTF, ligne.x(), ligne.y(), ligne.width(), ligne.height());
        } else {
            cadre_image = ligne;
        }
        if (image)
            AfficheImage(Page().image.chemin);
        if (document) {
            AfficheDocumentRTF->show();
            DessineRTF(*AfficheDocumentRTF, ChargeRTF(documentRTF_.chemin));
        }
    }
    Support_Questions->show();
    // The line parts the document or the picture from the questions; questions alone, centred in
    // the window, would be crossed by it.
    ligne_question->setVisible(document || image);
    etiqConsigne->setText(Page().consigne);
    const QFont police = PolicePage(Page().police, Page().taille, Page().gras);
    // The question and each answer show whole, in a smaller font when they must; a page whose
    // texts do not fit even so is refused, those far too long before any label is given them.
    const QList<RangQCM> rangs = RangsQCM(reponses_);
    // This first pass only measures. Once one text fails, the && skips the remaining ones, and the
    // page is refused before any text is set.
    bool tient = TextePeutTenir(etiq_question, question_, police);
    for (int k = 0; k < rangs.size() && k < kRangs; ++k)
        tient = tient && TextePeutTenir(Etiq_Réponse[k], reponses_[rangs[k].reponse].texte, police);
    if (!tient) {
        RefusePage();
        return;
    }
    etiq_question->setFont(police);
    etiq_question->setText(question_);
    tient = AjusteTexteAuCadre(etiq_question);
    // The limit kRangs protects the fixed arrays should RangsQCM return more rows than there are
    // widgets. Row k need not be answer k, hence the passage through rangs[k].reponse.
    for (int k = 0; k < rangs.size() && k < kRangs; ++k) {
        const ReponseQCM& r = reponses_[rangs[k].reponse];
        Etiq_Réponse[k]->setFont(police);
        Etiq_Réponse[k]->setText(r.texte);
        // The call stands before the && on purpose: each label is fitted even after an earlier one
        // has failed.
        tient = AjusteTexteAuCadre(Etiq_Réponse[k]) && tient;
        FixeTag(Etiq_Réponse[k], r.commentaire);
        Etiq_Réponse[k]->show();
        FixeTag(Coche_vrai[k], TagGenre(rangs[k].genre));
        Coche_vrai[k]->setAccessibleName(r.texte);
        Coche_vrai[k]->show();
        // Only right answers count as items and as answers to find. With two right, one acceptable
        // and two wrong answers, ATrouverPage grows by 2.
        if (rangs[k].genre == GenreReponse::Vraie) {
            ++Compte().ATrouverPage;
            AjouteItems(1);
        }
    }
    if (!tient)
        RefusePage();
}

// The colour is a palette index: 0 for a fresh row, 2 for a right answer found, 12 for a wrong or
// missed one, 13 for an acceptable one.
void ExoQCM::ColoreReponse(int rang, int couleur)
{
    QPalette p = Etiq_Réponse[rang]->palette();
    p.setColor(QPalette::WindowText, CouleurPalette(couleur));
    Etiq_Réponse[rang]->setPalette(p);
}

void ExoQCM::ActiveCoches(bool actif)
{
    for (CocheImage* coche : Coche_vrai)
        coche->setEnabled(actif);
}

// The box has already changed when this runs, so isChecked gives the new state: ticking plays one
// sound and unticking the other.
void ExoQCM::Coche_vrai_Click(int rang)
{
    if (Etiq_Réponse[rang]->text().trimmed().isEmpty())
        return;
    JoueWav(Son(Coche_vrai[rang]->isChecked() ? QStringLiteral("pointe") : QStringLiteral("annule")), 1);
}

void ExoQCM::Etiq_Réponse_Click(int rang)
{
    CocheImage* coche = Coche_vrai[rang];
    // A box hidden (judged) or disabled (a check running) does not change.
    if (coche->isHidden() || !coche->isEnabled())
        return;
    coche->setChecked(!coche->isChecked());
    // setChecked emits no clicked signal, so the sound handler is called by hand to make the label
    // behave like its box.
    Coche_vrai_Click(rang);
}

void ExoQCM::Vérifier(ModeVerification mode)
{
    const bool final = mode == ModeVerification::Passer;
    if (PageFermee() || !Page().estExercice())
        return;
    // Icons and boxes are turned off before judging so that the ticks cannot change under the
    // loop, and repaint shows this at once.
    Icones_Actives(false);
    ActiveCoches(false);
    repaint();
    ComptePage& compte = Compte();
    QString commentaire;
    QStringList erreurs;
    QStringList oublis;
    bool fausseCochee = false;
    for (int k = 0; k < kRangs; ++k) {
        CocheImage* coche = Coche_vrai[k];
        EtiquetteClic* reponse = Etiq_Réponse[k];
        // Rows judged by an earlier check are skipped, so neither an error nor a found answer is
        // counted twice.
        if (coche->isHidden())
            continue;
        const QString genre = TagDe(coche);
        QString verdict;
        if (genre == QLatin1String("F")) {
            if (!coche->isChecked())
                continue;
            QFont police = reponse->font();
            police.setStrikeOut(true);
            reponse->setFont(police);
            ColoreReponse(k, 12);
            // Hiding the box settles the row for good: the pupil cannot tick this wrong answer
            // again, and later checks pass over it.
            coche->hide();
            erreurs.append(reponse->text());
            MontreEtape();
            JoueWav(Son(QStringLiteral("echec")), 0);
            ++compte.ErreursPage;
            fausseCochee = true;
            verdict = kFausse;
        } else if (genre == QLatin1String("V")) {
            if (coche->isChecked()) {
                ColoreReponse(k, 2);
                coche->hide();
                MontreEtape();
                JoueWav(Son(QStringLiteral("reussi")), 0);
                ++compte.TrouvesPage;
                verdict = kExacte;
            } else if (final) {
                // On a give-up a missed right answer is ticked for the pupil and costs one error.
                // TrouvesPage does not grow, and the continue keeps its comment out of the
                // message.
                coche->setChecked(true);
                ++compte.ErreursPage;
                ColoreReponse(k, 12);
                oublis.append(reponse->text());
                MontreEtape();
                JoueWav(Son(QStringLiteral("echec")), 0);
                continue;
            } else {
                continue;
            }
        } else {
            // An acceptable answer changes neither the found count nor the errors; it only gets
            // its colour, sound and comment.
            if (!coche->isChecked())
                continue;
            ColoreReponse(k, 13);
            coche->hide();
            MontreEtape();
            JoueWav(Son(QStringLiteral("possib")), 0);
            verdict = kAcceptable;
        }
        const QString texteCommentaire = TagDe(reponse);
        if (!texteCommentaire.isEmpty())
            commentaire += LigneCommentaire(reponse->text(), verdict, texteCommentaire);
    }
    // With no right answer to find, the test further down reads 0 < 0 and is false, so the page
    // closes at the first check, even if a wrong box was ticked.
    if (compte.ATrouverPage == 0) {
        if (fausseCochee) {
            commentaire += QStringLiteral("Il ne fallait rien cocher dans cette page !");
        } else {
            commentaire += QStringLiteral("Bien : il ne fallait effectivement rien cocher dans cette page !");
            JoueWav(Son(QStringLiteral("reussi")), 1);
        }
    }
    if (!commentaire.isEmpty())
        MontreMessage(MessageCommentaire(windowTitle(), commentaire, true));
    AjouteRapport(LigneListe(PrefixeErreurs, erreurs));

    // With three right answers and one found, 1 < 3 keeps the page open for another try. The
    // message needs at least one find, so a check that found nothing gives no such hint.
    if (!final && compte.TrouvesPage < compte.ATrouverPage) {
        if (compte.TrouvesPage > 0 && compte.ATrouverPage > 1)
            MontreMessage(MessageCommentaire(windowTitle(), QStringLiteral("Ce n'est pas tout !"), false));
        // Boxes of judged rows are enabled too but stay hidden, so only the open rows can be
        // clicked.
        ActiveCoches(true);
        Icones_Actives(true);
        return;
    }
    for (CocheImage* coche : Coche_vrai)
        coche->hide();
    // The page is closed before FinDePage, and from then on the test at the top of Vérifier turns
    // a further check away.
    FermePage();
    if (final && Page().estComptee()) {
        AjouteRapport(LigneListe(PrefixeOublis, oublis));
        AjouteRapport(LigneAbandon());
    }
    Btn_Vérifier->hide();
    FinDePage();
}

void ExoQCM::MasqueEcran()
{
    Support_Questions->hide();
    AfficheDocumentRTF->hide();
    ligne_question->hide();
    Apercu->hide();
}

QStringList ExoQCM::EtatReponse() const
{
    QStringList etat;
    // There is one entry per box, empty rows included. Hiding a box does not untick it, so judged
    // ticks still count: ticks on rows 1 and 4 give 1, 0, 0, 1, 0.
    for (const CocheImage* coche : Coche_vrai)
        etat.append(coche && coche->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return etat;
}
