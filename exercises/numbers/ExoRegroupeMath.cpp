/*
 * Judges how valued objects have been shared out among the coloured zones of a picture.
 * AfficheEcranType refuses a page whose picture, lists or numbers cannot be used, and
 * Btn_Commencer_ClickType makes the objects. Vérifier reduces each object to a colour and a value,
 * lets JugeRegroupement decide, plays back the counts, then either reopens the page or goes on to
 * the written expression. The picture is data as well as decoration: the colour under an object's
 * centre decides its zone.
 */
#include "exercises/numbers/ExoRegroupeMath.h"

#include "core/DansEcran.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Twips.h"
#include "core/ServiceSons.h"
#include "exercises/numbers/AvisErreurs.h"
#include "exercises/frame/Dessin.h"
#include "exercises/texts/OutilsTexte.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

ExoRegroupeMath::ExoRegroupeMath(QWidget* parent)
    : ObjetsAGlisser(*TraitsDuType(QStringLiteral("ExoRegroupeMath")), parent)
{
    dessin->setAccessibleName(QStringLiteral("Zones de couleur"));
    Etiq_Comptage = dessin->AjouteElement(QStringLiteral("Etiq_Comptage"));
    // Read as the count it shows (FixeTexte names it), never by its code name.
    Etiq_Comptage->setAccessibleName(QString());
    Etiq_Comptage->Active(false);
    Etiq_Comptage->hide();
}

std::optional<QRgb> ExoRegroupeMath::Fn_RendCouleurPoubelle() const
{
    // The leading :: reaches the free function; without it the name would mean this member, which
    // takes no argument.
    return ::Fn_RendCouleurPoubelle(valeursCibles_);
}

void ExoRegroupeMath::LitEcran(const ClesPage& cles)
{
    LitClesObjets(cles);
    valeursCibles_ = cles.Ligne("Texte.ValeursCibles");
    corrige_ = cles.Texte("Texte.ListePointsCorrigé");
    compter_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Compter")));
    oralement_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.CompterOralement")));
    sansImage_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.ExpressionSansImage")));
    // The corrected layout is shown first only when the page gives one.
    if (corrige_.isEmpty())
        Page().montrer = false;
}

void ExoRegroupeMath::EcranInitialiserType()
{
    ObjetsAGlisser::EcranInitialiserType();
    Etiq_Comptage->hide();
    dessin->VideImage();
    poubelle_.reset();
}

void ExoRegroupeMath::AfficheEcranType()
{
    AfficheImageDessin(dessin, Page().image.chemin, PixelsVersTwips(SurfaceFenetre(this)->width()), PixelsVersTwips(Line1->y()),
                       ImageAbsente::Cachee);
    // Outside an exercise the picture shows only if it was loaded and the page has no explanation.
    if (!Page().estExercice()) {
        dessin->setVisible(!Page().explication.existe() && dessin->AImage());
        return;
    }
    // The corrected layout is tested here as well, because AfficheCorrigé draws it without any
    // test of its own.
    if (!ExpressionTient() || !ObjetsTiennent(listePoints_) || !ObjetsTiennent(corrige_)) {
        RefusePage();
        return;
    }
    if (!ValeursObjetsLisibles(listePoints_) || !ZonesLisibles(valeursCibles_)) {
        RefusePage(RefusPage::NombreIllisible);
        return;
    }
    EtiqConsigne->setFont(PolicePage(Page().police, Page().taille, Page().gras));
    EtiqConsigne->setText(Page().consigne);
    // Read once the zones are known to be readable, and kept for Objet_MouseUp, which needs it at
    // each drop.
    poubelle_ = Fn_RendCouleurPoubelle();
    if (Page().montrer)
        AfficheCorrigé();
}

void ExoRegroupeMath::AfficheCorrigé()
{
    VideObjets();
    for (const QString& item : DescripteursObjets(corrige_)) {
        // Fixed columns: in "01200 03450 x" the first five characters give X = 1200, the five from
        // index 6 give Y = 3450, and the picture is "x", from index 12 on.
        const QPixmap image = ImageDuPaquet(item.mid(12));
        const QSizeF taille(PixelsVersTwips(image.width()), PixelsVersTwips(image.height()));
        const int i = objets_.Ajoute(QString(), taille);
        // The place is set in the model before the view is made and synchronised with it.
        objets_.Objets()[std::size_t(i)].rectangle.moveTopLeft(
            QPointF(ValeurNumerique(item.left(5)), ValeurNumerique(item.mid(6, 5))));
        AjouteVue(i, image)->Monte();
        Synchronise(i);
    }
    dessin->setEnabled(false);
}

void ExoRegroupeMath::Btn_Commencer_ClickType()
{
    CreeObjets();
    // AfficheCorrigé leaves the canvas disabled, so it has to be enabled again for the pupil.
    dessin->setEnabled(true);
    Btn_Vérifier->show();
}

bool ExoRegroupeMath::PeutPrendre(int) const
{
    return true;
}

void ExoRegroupeMath::CopieLaissee(int copie, int)
{
    Objet()[std::size_t(copie)]->Descend();
}

void ExoRegroupeMath::Objet_MouseUp(int index)
{
    if (!poubelle_)
        return;
    // Only the point under the centre counts, so an object that merely overlaps the bin stays. A
    // binned object is hidden but keeps its entry, and the indexes of the others do not shift.
    if (dessin->CouleurEn(objets_.Centre(index)) == poubelle_) {
        objets_.Objets()[std::size_t(index)].visible = false;
        Synchronise(index);
    }
}

void ExoRegroupeMath::Btn_Défaire_Click()
{
    ObjetsAGlisser::Btn_Défaire_Click();
    JoueWav(Son(QStringLiteral("annule")), 1);
}

void ExoRegroupeMath::CompteSurEcran(const Comptage& comptage)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(14.25);
    police.setBold(true);
    Etiq_Comptage->FixeTexte(NombreSigne(comptage.somme) + QLatin1Char(' '), police, Qt::black, QColor(0, 255, 0), true,
                             Qt::AlignCenter);
    Etiq_Comptage->AjusteAuTexte();
    // The size is read after AjusteAuTexte, then halved to centre the count on the object: a
    // centre at 3000 and a width of 400 put the left edge at 2800.
    const QRectF r = Etiq_Comptage->Rectangle();
    Etiq_Comptage->Place(objets_.Centre(comptage.objet) - QPointF(r.width() / 2, r.height() / 2));
    Etiq_Comptage->Monte();
    Etiq_Comptage->show();
    // Paints at once, without waiting for the event loop, since the label is hidden again right
    // after the sound.
    Etiq_Comptage->repaint();
    const SonComptage son = SonDuComptage(comptage.somme, comptage.cible, oralement_,
                                          [](const QString& nom) { return FichierExiste(DossierRessources + nom); });
    if (!son.nombre.isEmpty())
        Sons().JoueSonAttente(DossierRessources + son.nombre, 100, 100);
    else
        JoueWav(Son(son.prefixe), 0);
    Etiq_Comptage->hide();
}

void ExoRegroupeMath::Vérifier(ModeVerification mode)
{
    if (PageFermee())
        return;
    // The button and the canvas are switched off before processEvents, which could otherwise
    // deliver a waiting click and start a second check inside this one.
    Btn_Vérifier->hide();
    Icones_Actives(false);
    dessin->setEnabled(false);
    Etiq_Comptage->Monte();
    QApplication::processEvents();

    const QList<DescripteurZoneCible> zones = ZonesCibles(valeursCibles_);
    ComptePage& c = Compte();
    // Each zone is one item to find, but there is no partial credit: with 3 zones a right grouping
    // gives 3 found, and a wrong one leaves the number found unchanged.
    c.ATrouverPage = int(zones.size());
    QList<ObjetZone> places;
    // Same order as objets_, because the object number carried by a Comptage is used to find the
    // object's centre again.
    for (std::size_t i = 0; i < objets_.Objets().size(); ++i)
        places.append({dessin->CouleurEn(objets_.Centre(int(i))), Fn_ExtraisValeur(objets_.Objets()[i].tag)});
    const JugementRegroupement j = JugeRegroupement(zones, places, compter_);
    for (const Comptage& comptage : j.comptages)
        CompteSurEcran(comptage);
    c.ErreursPage += j.erreurs;
    if (j.justes()) {
        c.TrouvesPage = c.ATrouverPage;
        // When the objects were counted but not aloud, no success sound follows the sounds of the
        // count.
        if (!compter_ || oralement_)
            JoueWav(Son(QStringLiteral("reussi")), 1);
    } else if (!compter_ || j.dernierInsuffisant) {
        JoueWav(Son(QStringLiteral("echec")), 1);
    }

    // A give-up goes on to the expression below like a right answer, while a wrong check reopens
    // the page and returns.
    if (mode == ModeVerification::Passer) {
        AjouteRapport(LigneAbandon(QStringLiteral("la manipulation des objets")));
        if (!corrige_.isEmpty())
            AfficheCorrigé();
    } else if (!j.justes()) {
        MontreMessage(MessageAttention(windowTitle(), j.messages));
        AjouteRapport(LigneMessagesRapport(j.messages));
        Icones_Actives(true);
        Btn_Vérifier->show();
        dessin->setEnabled(true);
        return;
    }

    bool expression = false;
    if (!expression_.isEmpty()) {
        // The picture is hidden only after a right check; after a give-up it stays beside the
        // expression with the corrected layout.
        if (mode == ModeVerification::Verifier && sansImage_)
            dessin->hide();
        const ReponseExpression reponse = EtapeExpression(SourceRegroupeMath);
        // The expression's counts are added to those of the grouping: 3 zones and 2 items to write
        // make 5 to find.
        c.ErreursPage += reponse.erreurs;
        c.TrouvesPage += reponse.trouves;
        c.ATrouverPage += reponse.aTrouver;
        dessin->show();
        expression = true;
    }
    FermePageObjets();
    Btn_Vérifier->hide();
    if (expression)
        AppuieSuite();
}
