#pragma once
// ObjetsAGlisser: the family of the weighing (ExoBalance) and grouping (ExoRegroupeMath) windows.
// A page places valued objects (small pictures, each carrying a number) on the canvas Dessin;
// the pupil drags the movable ones with the left button. An object offered in several copies
// leaves a copy behind when it is picked up. Btn_Défaire sends every object home.
//
// The objects' places are kept in a model (ModeleObjets, twips of this screen); each object is
// an item of the canvas ("Objet n") that follows its model. What a drop means, what an undo does
// besides the way home, and which objects may be picked are each member's (the virtual routines
// below).
//
// Page keys read by the family: Texte.ListePoints (the objects, DescripteurObjet each ended by
// "¬"), Texte.Expression and the expression window's keys (EchangeExpression.h). A page listing
// more objects than a page holds (kObjetsMaxi, ModeleObjets.h) is refused by the member when it
// is shown, before any object is made.
#include "exercises/frame/ExoCommun.h"
#include "exercises/numbers/EchangeExpression.h"
#include "exercises/numbers/ModeleObjets.h"

#include <vector>

class Dessin;
class ElementDessin;

class ObjetsAGlisser : public ExoCommun {
    Q_OBJECT
public:
    ObjetsAGlisser(const TraitsType& traits, QWidget* parent);

    // Every object back home; the member's own steps follow.
    virtual void Btn_Défaire_Click();

    const ModeleObjets& Modele() const { return objets_; }
    // The item of each object, in the model's order.
    const std::vector<ElementDessin*>& Objet() const { return vues_; }

    Dessin* dessin;  // "Dessin"
    QPushButton* Btn_Défaire;
    QLabel* EtiqConsigne;

protected:
    // The page's expression (if any) fits in the expression window; a page whose expression
    // does not is refused when it is shown.
    bool ExpressionTient() const;
    // The family's part of Btn_Commencer_Click: the objects of the page, created at home.
    void CreeObjets();
    // Removes the objects of the page.
    void VideObjets();
    // The item of the object follows its model (place, shown or hidden).
    void Synchronise(int index);
    void SynchroniseTout();
    // Adds an item for an object of the model (its picture loaded from the package).
    ElementDessin* AjouteVue(int index, const QPixmap& image);
    // The picture of an object named by the package, from the scratch folder.
    static QPixmap ImageDuPaquet(const QString& nom);

    // Which objects the pupil may pick up.
    virtual bool PeutPrendre(int index) const = 0;
    // Which objects follow the mouse.
    virtual bool PeutGlisser(int index) const { return ObjetMobile(objets_.Objets()[std::size_t(index)].tag); }
    // A copy was left behind: the member orders it among the items.
    virtual void CopieLaissee(int copie, int prise) = 0;
    // The object picked up (before the copy is made).
    virtual void ObjetPris(int index) { Q_UNUSED(index) }
    // The drop: the member's rule.
    virtual void Objet_MouseUp(int index) = 0;

    void Objet_MouseDown(int index, QPointF twips, Qt::MouseButton bouton);
    void Objet_MouseMove(int index, QPointF twips, Qt::MouseButtons boutons);

    // The expression step of a check: the report gets "Expression attendue : " and the first
    // writing, the window opens with the page's request (over this window while the picture
    // shows), the report comes back.
    ReponseExpression EtapeExpression(const QString& source);
    // The page's result once its check is over: to find added to the items; on a counted page
    // found, errors (at most to find) and the share of the page score, then the tally line.
    void FermePageObjets();

    void LitClesObjets(const ClesPage& cles);
    void EcranInitialiserType() override;
    void Icones_ActivesType(bool actif) override;
    void MasqueEcran() override;
    // Where each object lies, shown or not, and on which pan.
    QStringList EtatReponse() const override;

    ModeleObjets objets_;
    std::vector<ElementDessin*> vues_;
    QString listePoints_;
    QString expression_;
    ClesPage clesPage_;

private:
    QPoint prise_;  // the grab point within the object, twips
};
