/*
 * Runs the weighing page: objects are dropped on a two-pan balance whose tilt is animated by a
 * timer. The model balance_ holds the geometry and decides where a dropped object rests, while
 * this class feeds it the objects, moves the drawn strokes and brings the object widgets into line
 * with the model. Taking an object clears its pan, dropping it gives it one again, and Equilibre
 * then starts Timer2 if the balance has to move. AjustePPP must run before DessineBalance, since
 * it creates the strokes whose ids the latter uses. Checking hands over to the expression window
 * and closes the page according to its outcome.
 */
#include "exercises/numbers/ExoBalance.h"

#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/frame/Dessin.h"
#include "exercises/texts/OutilsTexte.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr double kLargeurDessin = 9600;
constexpr double kHauteurDessin = 6000;
const QColor kCouleurPlateau(255, 128, 0);  // &H000080FF&
const QColor kCouleurPivot(255, 0, 0);      // &H000000FF&
const QColor kCouleurBras(64, 64, 64);

// The balance's own background: a sky fading to white over a wooden table.
QImage FondBalance()
{
    const int l = TwipsVersPixels(kLargeurDessin);
    const int h = TwipsVersPixels(kHauteurDessin);
    QImage image(l, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient ciel(0, 0, 0, h);
    ciel.setColorAt(0, QColor(187, 222, 251));
    ciel.setColorAt(1, QColor(255, 253, 245));
    p.fillRect(image.rect(), ciel);
    const int table = TwipsVersPixels(5700);
    p.fillRect(0, table, l, h - table, QColor(161, 110, 70));
    p.fillRect(0, table, l, 4, QColor(121, 80, 50));
    // The foot of the balance under its lower arm.
    p.setBrush(QColor(120, 120, 120));
    p.setPen(Qt::NoPen);
    // The height is a difference of two pixel positions, so the foot ends exactly on the table top
    // whatever the rounding of the scale.
    p.drawRect(TwipsVersPixels(4620), TwipsVersPixels(5460), TwipsVersPixels(360), table - TwipsVersPixels(5460));
    return image;
}

} // namespace

ExoBalance::ExoBalance(QWidget* parent)
    : ObjetsAGlisser(*TraitsDuType(QStringLiteral("ExoBalance")), parent)
{
    FixeTag(Btn_Vérifier, QStringLiteral("BtnT_Repondre"));
    dessin->setAccessibleName(QStringLiteral("Balance"));
    dessin->FixeImage(FondBalance());
    dessin->FixeTailleTwips(kLargeurDessin, kHauteurDessin);

    // Repeats every 100 ms while the balance moves; Timer2_Timer stops it when the model reports
    // the end of the movement.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void ExoBalance::PrépareFormulaire()
{
    AjustePPP();
}

void ExoBalance::AjustePPP()
{
    const int haut = LigneConsigne->geometry().center().y();
    const int bas = Line1->geometry().center().y();
    dessin->move((SurfaceFenetre(this)->width() - dessin->width()) / 2, haut + (bas - haut - dessin->height()) / 2);
    balance_.AjustePPP(EchelleEcran);
    // Painted under the objects; the pivots keep their size, their places follow the scale.
    dessin->VideDessinsVectoriels();
    const auto trait = [this](const QLineF& l, int epaisseur, const QColor& couleur) {
        return dessin->AjouteTrait(l.p1(), l.p2(), couleur, epaisseur);
    };
    // The pivots stay still while the arms tilt, so their shapes are added without keeping an id.
    for (const QPointF& pivot : {balance_.Pivot1, balance_.Pivot2})
        dessin->AjouteForme(Dessin::Forme::Ellipse, QRectF(pivot, QSizeF(195, 255)), kCouleurPivot, 1, kCouleurPivot);
    // The ids returned here are the ones DessineBalance moves. Emptying the canvas drawings
    // elsewhere would call for adding these six strokes again and renewing the ids.
    plateauGauche_ = trait(balance_.Plateau_Gauche, 5, kCouleurPlateau);
    plateauDroit_ = trait(balance_.Plateau_Droit, 5, kCouleurPlateau);
    axeGauche_ = trait(balance_.Axe_Gauche, 3, kCouleurBras);
    axeDroit_ = trait(balance_.Axe_Droit, 3, kCouleurBras);
    brasHaut_ = trait(balance_.Bras_Supérieur, 3, kCouleurBras);
    brasBas_ = trait(balance_.Bras_Inférieur, 3, kCouleurBras);
}

void ExoBalance::DessineBalance()
{
    const auto deplace = [this](int id, const QLineF& l) { dessin->DeplaceTrait(id, l.p1(), l.p2()); };
    deplace(plateauGauche_, balance_.Plateau_Gauche);
    deplace(plateauDroit_, balance_.Plateau_Droit);
    deplace(axeGauche_, balance_.Axe_Gauche);
    deplace(axeDroit_, balance_.Axe_Droit);
    deplace(brasHaut_, balance_.Bras_Supérieur);
    deplace(brasBas_, balance_.Bras_Inférieur);
}

void ExoBalance::LitEcran(const ClesPage& cles)
{
    LitClesObjets(cles);
}

void ExoBalance::AfficheEcranType()
{
    if (!Page().estExercice())
        return;
    // Both tests come before the instruction and the canvas are set up, so a refused page shows
    // neither. A number that cannot be read gets its own reason for refusal.
    if (!ExpressionTient() || !ObjetsTiennent(listePoints_)) {
        RefusePage();
        return;
    }
    if (!ValeursObjetsLisibles(listePoints_)) {
        RefusePage(RefusPage::NombreIllisible);
        return;
    }
    EtiqConsigne->setFont(PolicePage(Page().police, Page().taille, Page().gras));
    EtiqConsigne->setText(Page().consigne);
    dessin->show();
}

void ExoBalance::Btn_Commencer_ClickType()
{
    CreeObjets();
    // Visible objects that the pupil cannot move are offered to the pans at once and count in the
    // first weighing. Movable ones wait for Objet_MouseUp.
    for (std::size_t i = 0; i < objets_.Objets().size(); ++i) {
        ObjetGlisse& o = objets_.Objets()[i];
        if (!ObjetMobile(o.tag) && o.visible)
            balance_.PoseSiAuDessus(o);
    }
    SynchroniseTout();
    Equilibre();
    dessin->setEnabled(true);
    Btn_Vérifier->show();
}

bool ExoBalance::PeutPrendre(int index) const
{
    return ObjetMobile(objets_.Objets()[std::size_t(index)].tag);
}

void ExoBalance::ObjetPris(int index)
{
    // Taken off its pan: the object weighs again once it is dropped.
    objets_.Objets()[std::size_t(index)].plateau = Plateau::Aucun;
}

void ExoBalance::CopieLaissee(int copie, int)
{
    Objet()[std::size_t(copie)]->Monte();
}

void ExoBalance::Objet_MouseUp(int index)
{
    if (!PeutPrendre(index))
        return;
    // The sound marks a drop that lands as Pose. The balance is weighed again whatever the
    // outcome, because ObjetPris has already taken the object off its pan and the other side may
    // now be heavier.
    if (balance_.Depose(objets_, index) == ModeleBalance::Depot::Pose)
        JoueWav(Son(QStringLiteral("pointe")), 1);
    Synchronise(index);
    Equilibre();
}

void ExoBalance::Btn_Défaire_Click()
{
    // The base undo runs first; the fixed objects are then lowered and offered to the pans again,
    // so that Equilibre weighs the layout left by the undo.
    ObjetsAGlisser::Btn_Défaire_Click();
    for (std::size_t i = 0; i < objets_.Objets().size(); ++i) {
        ObjetGlisse& o = objets_.Objets()[i];
        if (ObjetMobile(o.tag))
            continue;
        Objet()[i]->Descend();
        balance_.PoseSiAuDessus(o);
    }
    SynchroniseTout();
    JoueWav(Son(QStringLiteral("annule")), 1);
    Equilibre();
}

void ExoBalance::Equilibre()
{
    // The model is given its new goal here, but nothing is redrawn: the tilt appears step by step
    // on the ticks of Timer2. If the balance is already where it should be, the timer is not
    // started.
    balance_.Equilibre(objets_);
    if (balance_.EnMouvement())
        Timer2->start();
}

void ExoBalance::monte(double cible)
{
    balance_.monte(cible);
    if (balance_.EnMouvement())
        Timer2->start();
}

void ExoBalance::Timer2_Timer()
{
    // A false result means the movement is over. The drawing below still runs on that last tick,
    // so the strokes and the objects end at the model's final place.
    if (!balance_.Timer2_Timer(objets_))
        Timer2->stop();
    DessineBalance();
    SynchroniseTout();
}

void ExoBalance::Vérifier(ModeVerification)
{
    if (PageFermee())
        return;
    Btn_Vérifier->hide();
    // This starting value is what lets a page without an expression skip the window and go
    // straight to its closing.
    QString sortie = QStringLiteral("Répondu");
    ComptePage& c = Compte();
    if (!expression_.isEmpty()) {
        const ReponseExpression reponse = EtapeExpression(SourceBalance);
        // Errors add up because the window can be opened several times on the same page, whereas
        // the found and to-find counts are replaced by those of the latest answer.
        c.ErreursPage += reponse.erreurs;
        c.TrouvesPage = reponse.trouves;
        c.ATrouverPage = reponse.aTrouver;
        sortie = reponse.sortie;
    }
    // Any other outcome, such as "Abandon" or the empty word left by Esc, keeps the page open.
    if (sortie != QStringLiteral("Répondu") && sortie != QStringLiteral("Passer")) {
        // The pupil may change the weighing and check again.
        Btn_Vérifier->show();
        return;
    }
    FermePageObjets();
    AppuieSuite();
}

QStringList ExoBalance::EtatReponse() const
{
    QStringList etat;
    // Hidden objects are listed too, with their visibility, so an entry keeps the rank of its
    // object.
    for (const ObjetGlisse& objet : Modele().Objets())
        etat.append(QStringLiteral("%1 %2 %3").arg(objet.tag).arg(objet.visible).arg(int(objet.plateau)));
    return etat;
}
