/*
 * Judges a colouring by sums and scores it. The targets read in LitEcran stay in cibles_ by key
 * and are matched with the loaded pots, both to check the pupil's paint and to search a solution
 * on a give-up. JugeSommes does the adding up and reports through callbacks, which show the
 * running sum, mark the region and play the sound while the check goes on. A wrong check hands the
 * page back to the pupil; a right one or a give-up goes through FermePageColorieMath, where the
 * items are counted.
 */
#include "exercises/numbers/ExoColorieMath.h"

#include "core/BoiteImage.h"
#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Nombres.h"
#include "core/PagesExercice.h"
#include "core/ServiceSons.h"
#include "exercises/numbers/AvisErreurs.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "exercises/numbers/JugementColorieMath.h"
#include "exercises/numbers/JugementEcriture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Palette indexes given to CouleurPalette for the marks of a check: blue for a region in a colour
// that is not its own, green for an accepted one, red for a sum that has gone too far.
constexpr int kBleuFonce = 1;
constexpr int kVertFonce = 2;
constexpr int kRougeFonce = 4;

} // namespace

ExoColorieMath::ExoColorieMath(QWidget* parent)
    : ExoGodets(*TraitsDuType(QStringLiteral("ExoColorieMath")), PolitiqueColorieMath(), parent)
{
    // A child of the picture, so that the coordinates written in a region can be used directly to
    // move it.
    Etiq_Comptage = EtiquetteNommee(Picture1, QStringLiteral("Etiq_Comptage"));
    Etiq_Comptage->setAlignment(Qt::AlignCenter);
    Etiq_Comptage->setFrameShape(QFrame::Box);
    // Without this the label would not paint the yellow Window colour set below.
    Etiq_Comptage->setAutoFillBackground(true);
    QPalette p = Etiq_Comptage->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    p.setColor(QPalette::WindowText, QColor(192, 0, 192));
    Etiq_Comptage->setPalette(p);
}

void ExoColorieMath::EcranInitialiserType()
{
    ExoGodets::EcranInitialiserType();
    Etiq_Comptage->clear();
    Etiq_Comptage->hide();
    QApplication::processEvents();
}

void ExoColorieMath::LitEcran(const ClesPage& cles)
{
    listePoints_ = cles.Texte("Texte.ListePoints");
    listeInitiaux_ = cles.Texte("Texte.ListePointsInitiaux");
    cibles_.clear();
    for (const char* index : {"09", "10", "12", "13", "14"}) {
        const QString cle = CleCible(QLatin1String(index));
        // The value stays empty for a target that does not fit an int, which keeps it apart from a
        // key that is absent.
        cibles_.insert(cle, CibleLue(cles.Valeur(Cle(cle))));
    }
    compter_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Compter")));
    compterOralement_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.CompterOralement")));
    sansImage_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.ExpressionSansImage")));
    expression_ = cles.Ligne("Texte.Expression");
    demandeExpression_ = DemandeExpressionDePage(cles, QString(), SourceColorieMath);
}

void ExoColorieMath::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    CurseurAttente attente;
    MontreConsigne(false);
    godets_.RemplitPoints(listePoints_, listeInitiaux_);
    // The page needs places to judge, and an expression that its keyboard can hold. Both are
    // tested before anything is drawn.
    if (PlacesGodets().isEmpty() || !ExpressionCommune::Tient(expression_, demandeExpression_.clavier)) {
        RefusePage();
        return;
    }
    if (!NombresLisibles(godets_.Liste_Points(), cibles_.values())) {
        RefusePage(RefusPage::NombreIllisible);
        return;
    }
    RechargeDessin();
    godets_.ColorierImage(godets_.Liste_Points());
    Montre();
}

void ExoColorieMath::Btn_Commencer_ClickType()
{
    Picture1->setEnabled(true);
    ChargeGodetsFenetre();
    // Counted once the pots are loaded, since the list of colours comes from them. EtapeErreur
    // relies on this number.
    Compte().ATrouverPage += static_cast<int>(godets_.Liste_couleurs().size());
    Btn_Vérifier->show();
}

void ExoColorieMath::EtapeErreur()
{
    // With 5 items, 5 / 2.0 + 1 = 3.5 gives 3 errors; with 4 items, 3 as well.
    Compte().ErreursPage += static_cast<int>(Compte().ATrouverPage / 2.0 + 1);
}

void ExoColorieMath::MontreComptage(const QString& region, qint64 somme)
{
    Etiq_Comptage->setText(NombreSigne(somme));
    Etiq_Comptage->adjustSize();
    // A region starts with X on five characters, a separator, then Y on five: "00120 00045" puts
    // the label at 120, 45.
    Etiq_Comptage->move(ValeurEntiere(region.left(5)), ValeurEntiere(region.mid(6, 5)));
    Etiq_Comptage->setVisible(compter_);
    Montre();
}

void ExoColorieMath::Marque(const QString& region, int palette, const QString& son)
{
    godets_.RemplitRegion(region, CouleurPalette(palette));
    Montre();
    JoueWav(Son(son), 0);
}

void ExoColorieMath::Vérifier(ModeVerification mode)
{
    if (PageFermee())
        return;
    Btn_Vérifier->hide();
    Etiq_Commentaire->hide();
    Icones_Actives(false);
    Picture1->setEnabled(false);
    QApplication::processEvents();

    // A give-up is not judged: the solution is shown and the page closes without the expression
    // window, even when the page has an expression.
    if (mode == ModeVerification::Passer) {
        ChercheSolutions();
        FermePageColorieMath(false);
        return;
    }

    // A pot whose key is not among the five read in LitEcran finds an empty optional, and so gets
    // -1 as its target.
    const QList<CouleurCible> cibles = CiblesDesGodets(
        godets_.Liste_couleurs(), [this](const QString& cle) { return cibles_.value(cle).value_or(-1); });
    SuiviSommes suivi;
    suivi.mauvaiseCouleur = [this](const QString& region) { Marque(region, kBleuFonce, QStringLiteral("echec")); };
    suivi.comptee = [this](const QString& region, qint64 somme, MarqueSomme marque) {
        MontreComptage(region, somme);
        switch (marque) {
        case MarqueSomme::Trop: Marque(region, kRougeFonce, QStringLiteral("echec")); break;
        case MarqueSomme::Parlee: {
            godets_.RemplitRegion(region, CouleurPalette(kVertFonce));
            Montre();
            const QString nombre = DossierRessources + FichierNombre(somme);
            // The number is spoken when its sound file exists; otherwise the ordinary success
            // sound takes its place, so the region is still marked by a sound.
            if (FichierExiste(nombre))
                Sons().JoueSonAttente(nombre, 100, 100);
            else
                JoueWav(Son(QStringLiteral("reussi")), 0);
            break;
        }
        case MarqueSomme::Peinte: Marque(region, kVertFonce, QStringLiteral("reussi")); break;
        case MarqueSomme::Aucune: break;
        }
    };
    suivi.montre = [this] { Montre(); };
    const JugementSommes j = JugeSommes(godets_, cibles, compterOralement_, suivi);
    // Two wrong steps on a page of 5 items cost 3 + 3 = 6 errors. They add to those of the earlier
    // checks.
    for (int k = 0; k < j.etapesErreur; ++k)
        EtapeErreur();
    // Set to the full number whatever the result: on the colouring part, errors alone lower the
    // score.
    Compte().TrouvesPage = Compte().ATrouverPage;
    Etiq_Comptage->hide();

    if (!j.justes) {
        MontreMessage(MessageAttention(windowTitle(), j.messages));
        AjouteRapport(LigneMessagesRapport(j.messages));
        Icones_Actives(true);
        Btn_Vérifier->show();
        Picture1->setEnabled(true);
        return;
    }
    if (!expression_.isEmpty()) {
        EtapeExpression();
        FermePageColorieMath(true);
        return;
    }
    FermePageColorieMath(false);
}

void ExoColorieMath::ChercheSolutions()
{
    const QColor blanc(255, 255, 255);
    // The pupil's paint is cleared first, so that the colours seen afterwards belong to the
    // solution alone.
    for (const QString& point : godets_.Liste_Points())
        godets_.RemplitRegion(point, blanc);
    Montre();
    AjouteRapport(LigneAbandon(QStringLiteral("la mise en couleur")));
    const QStringList lignes = LignesSolution(godets_.Liste_Points());
    const QList<CouleurCible> cibles = CiblesDesGodets(
        godets_.Liste_couleurs(), [this](const QString& cle) { return cibles_.value(cle).value_or(-1); });
    for (const CouleurCible& c : cibles) {
        const QList<int> choisies =
            ChercheSolution(lignes, c.index, c.cible, MelangeEntiers);
        // toInt reads in base 10, so an index written with a leading zero, such as "09", gives 9.
        const QColor couleur = CouleurPalette(c.index.toInt());
        qint64 somme = 0;
        for (int ligne : choisies) {
            // The line's X and Y as a region's first columns.
            const QString region = lignes.at(ligne).mid(5, 5) + QLatin1Char(' ') + lignes.at(ligne).mid(11, 5);
            somme += ValeurLigne(lignes.at(ligne));
            godets_.RemplitRegion(region, couleur);
            MontreComptage(region, somme);
            JoueWav(Son(QStringLiteral("echec")), 0);
            // The full colour is seen while the sound plays, then the region is whitened so that
            // its hatching stands out and differs from paint put on by the pupil.
            godets_.RemplitRegion(region, blanc);
            Montre();
            godets_.HachureRegion(region, couleur);
            Montre();
        }
    }
    Etiq_Comptage->hide();
}

void ExoColorieMath::EtapeExpression()
{
    // Written before the report is copied into the request. The window receives the report so far,
    // and the one it returns replaces it below, so the line has to be there already.
    AjouteRapport(QStringLiteral("Expression attendue : ") + TexteRapportSur(Fn_PremSolution(expression_))
                  + FinParagrapheRTF);
    DemandeExpression demande = demandeExpression_;
    demande.rapport = Deroulement().RapportExercice;
    if (sansImage_)
        Picture1->hide();
    const ReponseExpression reponse = OuvreExpression(this, demande);
    Deroulement().RapportExercice = reponse.rapport;
    ComptePage& c = Compte();
    // Errors, items and found of the expression join those of the colouring, and so this must run
    // before FermePageColorieMath adds the items and sets the ceiling.
    c.ErreursPage += reponse.erreurs;
    c.ATrouverPage += reponse.aTrouver;
    c.TrouvesPage += reponse.trouves;
    Picture1->show();
}

void ExoColorieMath::FermePageColorieMath(bool apresExpression)
{
    if (Page().estComptee()) {
        ComptePage& c = Compte();
        // Items are added here and not at the start, because the expression may have raised their
        // number. With 5 items and 6 errors, the ceiling brings the errors counted down to 5.
        AjouteItems(c.ATrouverPage);
        // The run counts at most one error an item; the report tells them all.
        c.PlafondErreurs = c.ATrouverPage;
    }
    DechargeGodets();
    FinDePage();
    if (apresExpression)
        AppuieSuite();
}
