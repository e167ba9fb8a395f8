#include "exercises/words/ExoAssemblage.h"

#include "core/Couleurs.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/PagesExercice.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"
#include "exercises/frame/Glisseur.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr int kCoteIcone = 480;

void FixeFond(QWidget* w, const QColor& fond, const QColor& texte)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, texte);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

ExoAssemblage::ExoAssemblage(QWidget* parent) : ExoCommun(*TraitsDuType(QStringLiteral("ExoAssemblage")), parent)
{
    EtiqConsigne = EtiquetteNommee(this, QStringLiteral("EtiqConsigne"));
    EtiqConsigne->setWordWrap(true);
    EtiqConsigne->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(EtiqConsigne, 1920, 120, 7020, 555);
    EtiqConsigne->show();
    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignCenter);
    PlaceTwips(Etiq_Commentaire, 1300, 7035, 2880, 285);
    Etiq_Commentaire->show();

    glisseur_ = new Glisseur(this);
    glisseur_->estCible = [this](QWidget* w) { return Etiq_Destination.contains(qobject_cast<QLabel*>(w)); };
    glisseur_->saisie = [this](QWidget* piece, QPoint dans) {
        const auto i = static_cast<int>(Etiq_AGlisser.indexOf(qobject_cast<QLabel*>(piece)));
        if (i < 0 || PageFermee() || enVerification_)
            return;
        plateau_.Saisit(i);
        decalage_ = dans.x() * TwipsParPixel;
        Rend();
    };
    glisseur_->survol = [this](QWidget* cible, bool entre) {
        const auto d = static_cast<int>(Etiq_Destination.indexOf(qobject_cast<QLabel*>(cible)));
        if (d < 0 || plateau_.destinations[d].fermee() || !plateau_.destinations[d].depotPossible || PageFermee())
            return;
        plateau_.destinations[d].fond = entre ? FondDestination::Survol : FondDestination::Neutre;
        Rend();
    };
    glisseur_->depot = [this](QWidget* piece, QWidget* cible, QPoint dans) {
        const auto i = static_cast<int>(Etiq_AGlisser.indexOf(qobject_cast<QLabel*>(piece)));
        if (i < 0 || PageFermee() || enVerification_)
            return;
        const auto d = static_cast<int>(Etiq_Destination.indexOf(qobject_cast<QLabel*>(cible)));
        if (d >= 0) {
            if (plateau_.DeposeSur(i, d, dans.x() * TwipsParPixel, decalage_) != Depot::Pose)
                return;
            Rend();
            JoueWav(Son(QStringLiteral("accroc")), 1);
        } else if (!cible) {
            plateau_.DeposeFond(i);
            Rend();
            JoueWav(Son(QStringLiteral("annule")), 1);
        } else {
            return;  // released over another element: the piece stays where it was
        }
        TesteFin();
    };
}

void ExoAssemblage::PrépareFormulaire()
{
    Btn_ConsigneOrale->setToolTip(QStringLiteral("Ecouter la consigne"));
}

void ExoAssemblage::EcranInitialiserType()
{
    for (auto* liste : {&Etiq_AGlisser, &Etiq_Destination, &Aperçu, &Ico_Son}) {
        qDeleteAll(*liste);
        liste->clear();
    }
    plateau_.Vide();
    EtiqConsigne->clear();
    Etiq_Commentaire->clear();
    decalage_ = 0;
}

void ExoAssemblage::LitEcran(const ClesPage& cles)
{
    page_ = LitPageAssemblage(cles);
}

void ExoAssemblage::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    EtiqConsigne->setText(Page().consigne);
    QFont police(Page().police);
    police.setPointSize(Page().taille);
    police.setBold(Page().gras);
    police_ = police;
    const QFontMetricsF mesure(police);
    mesures_.hauteurPiece = static_cast<int>(std::ceil(mesure.height() * TwipsParPixel)) + 60;
    mesures_.hauteurIcone = kCoteIcone;
    mesures_.margePiece = 120;
    mesures_.largeur = [police](const QString& texte) {
        return static_cast<int>(std::ceil(QFontMetricsF(police).horizontalAdvance(texte) * TwipsParPixel));
    };
    switch (page_.type) {
    case TypeAssemblage::A:
    case TypeAssemblage::B:
        EcranMotsGlisser();
        break;
    case TypeAssemblage::C:
        EcranReconstitueMot();
        break;
    case TypeAssemblage::D:
        EcranMémory();
        break;
    case TypeAssemblage::Aucun:
        break;
    }
    if (Page().montrer)
        plateau_.MontreSolution();
    Rend();
}

void ExoAssemblage::EcranMotsGlisser()
{
    plateau_.Construit(page_, mesures_, [](const QString& indexes) { return MelangeBlocs(indexes, 2); });
    Compte().ATrouverPage = plateau_.ATrouver();
    CreeControles();
}

void ExoAssemblage::EcranReconstitueMot()
{
    plateau_.Construit(page_, mesures_, {});
    Compte().ATrouverPage = plateau_.ATrouver();
    CreeControles();
}

void ExoAssemblage::EcranMémory()
{
    // The memory game's cards come with their own issue: the page stays empty until then.
}

void ExoAssemblage::CreeControles()
{
    const QImage son = ChargeImage(DossierRessources + QStringLiteral("Btn_Cassette.gif"));
    for (int i = 0; i < plateau_.destinations.size(); ++i) {
        const MotAssemblage& mot = page_.mots[i];
        auto* apercu = EtiquetteNommee(this, QStringLiteral("Aperçu"));
        Aperçu.append(apercu);
        AfficheImage(i, mot.image.chemin);

        auto* destination = EtiquetteNommee(this, QStringLiteral("Etiq_Destination"));
        destination->setFont(police_);
        destination->setAlignment(plateau_.destinations[i].depotPossible ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Etiq_Destination.append(destination);

        auto* icone = EtiquetteNommee(this, QStringLiteral("Ico_Son"));
        icone->setPixmap(QPixmap::fromImage(son));
        icone->setScaledContents(true);
        icone->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
        icone->setToolTip(QStringLiteral("Écouter le mot"));
        icone->installEventFilter(this);
        const QPoint coin = plateau_.destinations[i].icone;
        PlaceTwips(icone, coin.x(), coin.y(), kCoteIcone, kCoteIcone);
        Ico_Son.append(icone);
    }
    for (const PieceAssemblage& p : std::as_const(plateau_.pieces)) {
        auto* piece = EtiquetteNommee(this, QStringLiteral("Etiq_AGlisser"));
        piece->setText(p.texte);
        piece->setFont(police_);
        piece->setAlignment(Qt::AlignCenter);
        piece->setCursor(CurseurPerso(QStringLiteral("CURSEURSAISIR")));
        glisseur_->Inscrit(piece);
        Etiq_AGlisser.append(piece);
    }
}

void ExoAssemblage::AfficheImage(int index, const QString& chemin)
{
    QLabel* apercu = Aperçu.value(index);
    if (!apercu)
        return;
    const bool charge = AjusteImageCadre(apercu, chemin, plateau_.destinations[index].cadre);
    // The memory game's pictures stay under their cards.
    apercu->setVisible(charge && page_.type != TypeAssemblage::D);
}

QColor ExoAssemblage::Fond(FondDestination fond) const
{
    const QColor fenetre = palette().color(QPalette::Window);
    switch (fond) {
    case FondDestination::Neutre: return AssombritCouleur(fenetre, 8);
    case FondDestination::Attente: return AssombritCouleur(fenetre, 32);
    case FondDestination::Survol: return AssombritCouleur(fenetre, 48);
    case FondDestination::Sombre16: return AssombritCouleur(fenetre, 16);
    case FondDestination::Solution: return CouleurPalette(14);
    case FondDestination::Trouvee: return CouleurPalette(10);
    case FondDestination::Fausse: return CouleurPalette(12);
    }
    return fenetre;
}

void ExoAssemblage::Rend()
{
    for (int d = 0; d < Etiq_Destination.size(); ++d) {
        const DestinationAssemblage& m = plateau_.destinations[d];
        QLabel* w = Etiq_Destination[d];
        PlaceTwips(w, m.place.left(), m.place.top(), m.place.width(), m.place.height());
        w->setText(m.legende);
        w->setFrameShape(m.bordure ? QFrame::Box : QFrame::NoFrame);
        FixeFond(w, Fond(m.fond), CouleurPalette(0));
        w->setEnabled(m.depotPossible);
        w->setVisible(m.visible);
        w->lower();
        const SonPaquet& son = page_.mots[d].son;
        Ico_Son[d]->setVisible(m.visible && page_.sons && son.fichier.nomme);
        Ico_Son[d]->raise();
    }
    const QColor fondPiece = AssombritCouleur(palette().color(QPalette::Window), 8);
    for (int i = 0; i < Etiq_AGlisser.size(); ++i) {
        const PieceAssemblage& m = plateau_.pieces[i];
        QLabel* w = Etiq_AGlisser[i];
        PlaceTwips(w, m.place.left(), m.place.top(), m.place.width(), m.place.height());
        w->setFrameShape(m.bordure ? QFrame::Box : QFrame::NoFrame);
        FixeFond(w, fondPiece, CouleurPalette(m.saisie ? 9 : 0));
        w->setEnabled(m.active);
        w->setVisible(m.visible);
        w->raise();
    }
    glisseur_->Contour()->raise();
}

void ExoAssemblage::Btn_Commencer_ClickType()
{
    plateau_.Commence();
    Rend();
}

void ExoAssemblage::TesteFin()
{
    Btn_Vérifier->hide();
    if (!PageFermee() && plateau_.PageRemplie())
        Btn_Vérifier->show();
}

void ExoAssemblage::JoueJugement(bool juste)
{
    Rend();
    repaint();
    JoueWav(Son(juste ? QStringLiteral("reussi") : QStringLiteral("echec")), 0);
}

void ExoAssemblage::Vérifier(ModeVerification mode)
{
    if (mode == ModeVerification::Passer) {
        Corrige();
        return;
    }
    if (PageFermee() || enVerification_)
        return;
    enVerification_ = true;
    Icones_Actives(false);
    Etiq_Commentaire->clear();
    plateau_.ActivePieces(false);
    Rend();
    repaint();
    Btn_Vérifier->hide();
    plateau_.Verifie(Compte(), [this](int, bool juste) { JoueJugement(juste); });
    enVerification_ = false;
    const ComptePage& c = Compte();
    if (c.TrouvesPage != c.ATrouverPage) {
        Etiq_Commentaire->setText(QStringLiteral("Il en reste") + NombreSigne(c.ATrouverPage - c.TrouvesPage)
                                  + QStringLiteral(" à trouver"));
        Icones_Actives(true);
        plateau_.ActivePieces(true);
        Rend();
        return;
    }
    plateau_.CachePieces();
    Rend();
    FinDePage();
}

void ExoAssemblage::VerificationFinale()
{
    Corrige();
}

void ExoAssemblage::Corrige()
{
    if (PageFermee() || enVerification_)
        return;
    enVerification_ = true;
    Btn_Vérifier->hide();
    plateau_.ActivePieces(false);
    Rend();
    plateau_.Corrige(Compte(), [this](int, bool juste) { JoueJugement(juste); });
    Etiq_Commentaire->clear();
    Icones_Actives(false);
    Rend();
    FermePage();
    if (Page().estComptee()) {
        AjouteRapport(LigneAbandon());
        FinDePageAbandon(Deroulement(), Compte());
    }
    enVerification_ = false;
    MontreSuite();
}

void ExoAssemblage::MasqueEcran()
{
    EtiqConsigne->clear();
    Etiq_Commentaire->clear();
    for (const auto* liste : {&Etiq_AGlisser, &Etiq_Destination, &Aperçu, &Ico_Son})
        for (QLabel* w : *liste)
            w->hide();
}

bool ExoAssemblage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonRelease) {
        const auto i = static_cast<int>(Ico_Son.indexOf(qobject_cast<QLabel*>(objet)));
        if (i >= 0) {
            const SonPaquet& son = page_.mots[i].son;
            if (son.fichier.existe())
                Sons().JoueSon(son.fichier.chemin, son.volumeGauche, son.volumeDroit);
            return true;
        }
    }
    return ExoCommun::eventFilter(objet, evenement);
}
