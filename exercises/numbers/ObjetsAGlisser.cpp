/*
 * Lets the pupil drag pictures on a canvas, while derived windows decide what may be picked up and
 * what a drop means. The model objets_ is the reference and vues_ holds the canvas item of each
 * object at the same index, so the two lists must grow and empty together. A mouse signal is
 * turned into an index and changes the model, then Synchronise copies place and visibility to the
 * item. LitClesObjets has to run before CreeObjets, ExpressionTient and EtapeExpression, which
 * read what it stored.
 */
#include "exercises/numbers/ObjetsAGlisser.h"

#include "core/Accessibilite.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/Twips.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "exercises/numbers/JugementEcriture.h"

#include <QLabel>
#include <QPushButton>

namespace {
// An object whose picture is missing keeps this size, so that it can still be seen and moved.
constexpr double kCoteSansImage = 480;
}

ObjetsAGlisser::ObjetsAGlisser(const TraitsType& traits, QWidget* parent)
    : ExoCommun(traits, parent)
    , objets_(EchelleEcran)
{
    // Beside the frame's toolbar, as in the other picture windows.
    EtiqConsigne = EtiquetteConsigne(this, 1920, 120, 5760, 600);

    dessin = new Dessin(this);
    dessin->setObjectName(QStringLiteral("Dessin"));
    dessin->hide();
    dessin->setEnabled(false);

    Btn_Défaire = BoutonTag(this, QStringLiteral("Btn_Défaire"), QStringLiteral("Btn_Defaire"),
                            QStringLiteral("Annule tout et affiche l'image de départ"));
    PlaceTwips(Btn_Défaire, 8640, 120, 420, 435);
    Btn_Défaire->setEnabled(false);
    connect(Btn_Défaire, &QPushButton::clicked, this, [this] { Btn_Défaire_Click(); });
}

// A file missing from the package gives a null pixmap, for which CreeObjets uses a square of
// kCoteSansImage.
QPixmap ObjetsAGlisser::ImageDuPaquet(const QString& nom)
{
    const FichierPaquet fichier = FichierDuPaquet(nom);
    if (!fichier.existe())
        return {};
    return QPixmap::fromImage(ChargeImage(fichier.chemin));
}

void ObjetsAGlisser::LitClesObjets(const ClesPage& cles)
{
    clesPage_ = cles;
    listePoints_ = cles.Texte("Texte.ListePoints");
    expression_ = cles.Ligne("Texte.Expression");
}

// The object must already be in the model, because its size is read from there, and index must
// equal vues_.size(), because the new item goes at the end.
ElementDessin* ObjetsAGlisser::AjouteVue(int index, const QPixmap& image)
{
    ElementDessin* vue = dessin->AjouteElement(QStringLiteral("Objet %1").arg(index + 1), QStringLiteral("Objet"));
    if (!image.isNull())
        vue->FixeImage(image);
    vue->Dimensionne(objets_.Objets()[std::size_t(index)].rectangle.size());
    // The handlers capture the item and look up its index at each event, so they still hold if
    // vues_ has been reordered. An item absent from the list gives vues_.size(), which
    // Objet_MouseDown and Objet_MouseMove reject.
    connect(vue, &ElementDessin::Presse, this, [this, vue](QPointF twips, Qt::MouseButton bouton) {
        const auto i = std::find(vues_.begin(), vues_.end(), vue) - vues_.begin();
        Objet_MouseDown(int(i), twips, bouton);
    });
    connect(vue, &ElementDessin::Deplace, this, [this, vue](QPointF twips, Qt::MouseButtons boutons) {
        const auto i = std::find(vues_.begin(), vues_.end(), vue) - vues_.begin();
        Objet_MouseMove(int(i), twips, boutons);
    });
    connect(vue, &ElementDessin::Relache, this, [this, vue](QPointF, Qt::MouseButton bouton) {
        const auto i = std::find(vues_.begin(), vues_.end(), vue) - vues_.begin();
        if (bouton == Qt::LeftButton)
            Objet_MouseUp(int(i));
    });
    vues_.push_back(vue);
    return vue;
}

bool ObjetsAGlisser::ExpressionTient() const
{
    return expression_.isEmpty() || ExpressionCommune::Tient(expression_, clesPage_.Ligne("Texte.ExpressionClavier"));
}

void ObjetsAGlisser::CreeObjets()
{
    // Emptying first lets the page be created again without doubling its objects.
    VideObjets();
    const QStringList descripteurs = DescripteursObjets(listePoints_);
    for (const QString& descripteur : descripteurs) {
        const QPixmap image = descripteur.isEmpty() ? QPixmap() : ImageDuPaquet(ImageObjet(descripteur));
        const QSizeF taille = image.isNull() ? QSizeF(kCoteSansImage, kCoteSansImage)
                                             : QSizeF(PixelsVersTwips(image.width()), PixelsVersTwips(image.height()));
        const int i = objets_.Ajoute(descripteur, taille);
        // An empty descriptor between two "¬" keeps its place in the array, hidden.
        objets_.Objets()[std::size_t(i)].visible = !descripteur.isEmpty();
        ElementDessin* vue = AjouteVue(i, image);
        // Movable objects go to the front and fixed ones to the back, so a fixed picture listed
        // later does not cover one the pupil has to grab.
        if (ObjetMobile(descripteur)) {
            vue->FixeCurseur(Qt::SizeAllCursor);
            vue->Monte();
        } else {
            vue->Descend();
        }
        Synchronise(i);
    }
    // Read by their places on the picture; the copies of an object lie on one another.
    QList<QWidget*> mobiles;
    QList<QWidget*> fixes;
    for (std::size_t i = 0; i < vues_.size(); ++i)
        (ObjetMobile(objets_.Objets()[i].tag) ? mobiles : fixes).append(vues_[i]);
    NommeSelonPlace(mobiles, QStringLiteral("Objet à déplacer %1"));
    NommeSelonPlace(fixes, QStringLiteral("Objet fixe %1"));
    CacheRecouverts({vues_.begin(), vues_.end()});
}

void ObjetsAGlisser::VideObjets()
{
    for (ElementDessin* vue : vues_)
        dessin->RetireElement(vue);
    vues_.clear();
    objets_.Vide();
}

void ObjetsAGlisser::Synchronise(int index)
{
    const ObjetGlisse& o = objets_.Objets()[std::size_t(index)];
    ElementDessin* vue = vues_[std::size_t(index)];
    vue->Place(o.rectangle.topLeft());
    vue->setVisible(o.visible);
    CacheRecouverts({vues_.begin(), vues_.end()});
}

void ObjetsAGlisser::SynchroniseTout()
{
    for (std::size_t i = 0; i < vues_.size(); ++i)
        Synchronise(int(i));
}

// Prend returns the index of the copy left behind, or a negative value when there is none. The
// copy gets its own item, with the cursor and accessible name of the object picked up, and is
// placed before CopieLaissee is told of it.
void ObjetsAGlisser::Objet_MouseDown(int index, QPointF twips, Qt::MouseButton bouton)
{
    if (bouton != Qt::LeftButton || index < 0 || index >= int(vues_.size()) || !PeutPrendre(index))
        return;
    ObjetPris(index);
    const int copie = objets_.Prend(index);
    if (copie >= 0) {
        ElementDessin* vue = AjouteVue(copie, ImageDuPaquet(ImageObjet(objets_.Objets()[std::size_t(copie)].tag)));
        vue->FixeCurseur(vues_[std::size_t(index)]->cursor());
        vue->setAccessibleName(vues_[std::size_t(index)]->accessibleName());
        Synchronise(copie);
        CopieLaissee(copie, index);
    }
    // The offset from the object's corner to the pointer is kept for the drag, so the object does
    // not jump under the mouse. Corner (1000, 800) and pointer (1300, 950) give (300, 150); a move
    // to (2000, 1000) then asks for corner (1700, 850).
    const QPointF coin = objets_.Objets()[std::size_t(index)].rectangle.topLeft();
    prise_ = QPoint(Arrondi(twips.x() - coin.x()), Arrondi(twips.y() - coin.y()));
}

void ObjetsAGlisser::Objet_MouseMove(int index, QPointF twips, Qt::MouseButtons boutons)
{
    if (!(boutons & Qt::LeftButton) || index < 0 || index >= int(vues_.size()) || !PeutGlisser(index))
        return;
    objets_.Glisse(index, twips - QPointF(prise_), QSizeF(dessin->LargeurTwips(), dessin->HauteurTwips()));
    Synchronise(index);
}

void ObjetsAGlisser::Btn_Défaire_Click()
{
    objets_.RameneTout();
    SynchroniseTout();
}

ReponseExpression ObjetsAGlisser::EtapeExpression(const QString& source)
{
    // Written before the request is built: the request takes the run report as it stands, and the
    // reply's report then replaces it.
    AjouteRapport(QStringLiteral("Expression attendue : ") + TexteRapportSur(Fn_PremSolution(expression_))
                  + FinParagrapheRTF);
    const DemandeExpression demande = DemandeExpressionDePage(clesPage_, Deroulement().RapportExercice, source);
    const ReponseExpression reponse = OuvreExpression(this, demande);
    Deroulement().RapportExercice = reponse.rapport;
    return reponse;
}

void ObjetsAGlisser::FermePageObjets()
{
    // The tally is read before FinDePage closes the page, and the errors are trimmed after it: 7
    // errors on a page of 4 items take 7 - 4 = 3 off NbFaux.
    const ComptePage c = Compte();
    AjouteItems(c.ATrouverPage);
    FinDePage();
    // The run's errors count at most the items of the page; the tally line keeps them all.
    if (Page().estComptee() && c.ErreursPage > c.ATrouverPage)
        Deroulement().NbFaux -= c.ErreursPage - c.ATrouverPage;
}

void ObjetsAGlisser::EcranInitialiserType()
{
    EtiqConsigne->clear();
    dessin->hide();
    dessin->setEnabled(false);
    VideObjets();
}

void ObjetsAGlisser::Icones_ActivesType(bool actif)
{
    Btn_Défaire->setEnabled(actif && Page().estExercice());
}

void ObjetsAGlisser::MasqueEcran()
{
    dessin->hide();
}

// Entries follow the model's order and include hidden objects, so hiding one does not shift the
// others.
QStringList ObjetsAGlisser::EtatReponse() const
{
    QStringList etat;
    for (const ObjetGlisse& objet : objets_.Objets())
        etat.append(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(objet.tag)
                        .arg(objet.rectangle.x())
                        .arg(objet.rectangle.y())
                        .arg(objet.visible)
                        .arg(int(objet.plateau)));
    return etat;
}
