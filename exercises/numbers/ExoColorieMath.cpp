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

constexpr int kBleuFonce = 1;
constexpr int kVertFonce = 2;
constexpr int kRougeFonce = 4;
const QString kMauvaiseCouleur = QStringLiteral("===> Des éléments ne sont pas colorés avec la bonne couleur.");

} // namespace

ExoColorieMath::ExoColorieMath(QWidget* parent)
    : ExoGodets(*TraitsDuType(QStringLiteral("ExoColorieMath")), PolitiqueColorieMath(), parent)
{
    Etiq_Comptage = EtiquetteNommee(Picture1, QStringLiteral("Etiq_Comptage"));
    Etiq_Comptage->setAlignment(Qt::AlignCenter);
    Etiq_Comptage->setFrameShape(QFrame::Box);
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
        cibles_.insert(cle, cles.Entier(Cle(cle), -1));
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
    if (PlacesGodets().isEmpty() || !ExpressionCommune::Tient(expression_, demandeExpression_.clavier)) {
        RefusePage();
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
    Compte().ATrouverPage += static_cast<int>(godets_.Liste_couleurs().size());
    Btn_Vérifier->show();
}

void ExoColorieMath::EtapeErreur()
{
    Compte().ErreursPage += static_cast<int>(Compte().ATrouverPage / 2.0 + 1);
}

void ExoColorieMath::MontreComptage(const QString& region, int somme)
{
    Etiq_Comptage->setText(NombreSigne(somme));
    Etiq_Comptage->adjustSize();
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

    if (mode == ModeVerification::Passer) {
        ChercheSolutions();
        FermePageColorieMath(false);
        return;
    }

    const QColor blanc(255, 255, 255);
    QString message;
    bool justes = true;
    const QList<CouleurCible> cibles =
        CiblesDesGodets(godets_.Liste_couleurs(), [this](const QString& cle) { return cibles_.value(cle, -1); });
    for (const CouleurCible& c : cibles) {
        int somme = 0;
        const QColor couleurPot = CouleurPalette(c.index.toInt());
        const QStringList points = godets_.Liste_Points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QString& point = points.at(i);
            const QColor d = godets_.PixelDe(point);
            if (d != blanc && d != godets_.CouleurDe(point)) {
                Marque(point, kBleuFonce, QStringLiteral("echec"));
                godets_.RemplitRegion(point, blanc);
                Montre();
                if (!message.contains(QStringLiteral("bonne couleur"))) {
                    message += kMauvaiseCouleur + QStringLiteral("\r\n");
                    EtapeErreur();
                }
                continue;
            }
            if (d != couleurPot)
                continue;
            somme += ValeurRegion(point);
            MontreComptage(point, somme);
            const bool parle = compterOralement_
                               && (i == points.size() - 1 || points.at(i + 1).mid(15, 1) == QLatin1String("0"));
            if (somme > c.cible) {
                Marque(point, kRougeFonce, QStringLiteral("echec"));
            } else if (parle) {
                godets_.RemplitRegion(point, CouleurPalette(kVertFonce));
                Montre();
                const QString nombre = DossierRessources + FichierNombre(somme);
                if (FichierExiste(nombre))
                    Sons().JoueSonAttente(nombre, 100, 100);
                else
                    JoueWav(Son(QStringLiteral("reussi")), 0);
            } else if (point.mid(15, 1) == QLatin1String("0")) {
                Marque(point, kVertFonce, QStringLiteral("reussi"));
            }
            godets_.RemplitRegion(point, d);
            Montre();
        }
        if (somme > c.cible) {
            message += QStringLiteral("===> Trop de ") + c.nom + QStringLiteral("\r\n");
            EtapeErreur();
            justes = false;
        } else if (somme < c.cible) {
            message += QStringLiteral("===> Pas assez de ") + c.nom + QStringLiteral("\r\n");
            EtapeErreur();
            justes = false;
        }
    }
    Compte().TrouvesPage = Compte().ATrouverPage;
    Etiq_Comptage->hide();

    if (!justes) {
        MontreMessage(MessageAttention(windowTitle(), message));
        AjouteRapport(LigneMessagesRapport(message));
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
    for (const QString& point : godets_.Liste_Points())
        godets_.RemplitRegion(point, blanc);
    Montre();
    AjouteRapport(LigneAbandon(QStringLiteral("la mise en couleur")));
    const QStringList lignes = LignesSolution(godets_.Liste_Points());
    const QList<CouleurCible> cibles =
        CiblesDesGodets(godets_.Liste_couleurs(), [this](const QString& cle) { return cibles_.value(cle, -1); });
    for (const CouleurCible& c : cibles) {
        const QList<int> choisies =
            ChercheSolution(lignes, c.index, c.cible, MelangeEntiers);
        const QColor couleur = CouleurPalette(c.index.toInt());
        int somme = 0;
        for (int ligne : choisies) {
            // The line's X and Y as a region's first columns.
            const QString region = lignes.at(ligne).mid(5, 5) + QLatin1Char(' ') + lignes.at(ligne).mid(11, 5);
            somme += ValeurEntiere(lignes.at(ligne).left(4));
            godets_.RemplitRegion(region, couleur);
            MontreComptage(region, somme);
            JoueWav(Son(QStringLiteral("echec")), 0);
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
    AjouteRapport(QStringLiteral("Expression attendue : ") + TexteRapportSur(Fn_PremSolution(expression_))
                  + FinParagrapheRTF);
    DemandeExpression demande = demandeExpression_;
    demande.rapport = Deroulement().RapportExercice;
    if (sansImage_)
        Picture1->hide();
    const ReponseExpression reponse = OuvreExpression(this, demande);
    Deroulement().RapportExercice = reponse.rapport;
    ComptePage& c = Compte();
    c.ErreursPage += reponse.erreurs;
    c.ATrouverPage += reponse.aTrouver;
    c.TrouvesPage += reponse.trouves;
    Picture1->show();
}

void ExoColorieMath::FermePageColorieMath(bool apresExpression)
{
    if (Page().estComptee()) {
        ComptePage& c = Compte();
        AjouteItems(c.ATrouverPage);
        // The run counts at most one error an item; the report tells them all.
        c.PlafondErreurs = c.ATrouverPage;
    }
    DechargeGodets();
    FinDePage();
    if (apresExpression)
        AppuieSuite();
}
