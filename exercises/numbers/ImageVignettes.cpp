/*
 * Shows a page's picture with labels on it, as the common base of a family of exercises that
 * differ by the values in famille_. EcranInitialiserType empties the page, AjouteVignette then
 * creates hidden labels carrying their item text, and AfficheVignetteImage or AfficheVignetteLien
 * places and shows them. NommeVignettes gives them their accessible names. The labels are elements
 * of dessin_, and vignettes_ keeps pointers to them in order of creation, so both must be emptied
 * together.
 */
#include "exercises/numbers/ImageVignettes.h"

#include "core/Accessibilite.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMap>

#include <algorithm>

namespace {

// The windows of the family are 10185 twips wide outside; the picture is centred on that width.
constexpr int kLargeurFenetre = 10185;

} // namespace

ImageVignettes::ImageVignettes(const TraitsType& traits, const FamilleVignettes& famille, QWidget* parent)
    : ExoCommun(traits, parent)
    , famille_(famille)
{
    EtiqConsigne = EtiquetteConsigne(this, 1920, 120, 5760, 600);

    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // On the status row, ending just before the frame's check button.
    PlaceCommentaireStatut(Etiq_Commentaire, 375);
    StyleCommentaire(Etiq_Commentaire);

    dessin_ = new Dessin(this);
    dessin_->setObjectName(QStringLiteral("Dessin"));
    dessin_->setAccessibleName(famille.nom);
    dessin_->move(TwipsVersPixels(famille.dessin.left()), TwipsVersPixels(famille.dessin.top()));
    dessin_->FixeTailleTwips(famille.dessin.width(), famille.dessin.height());
    // Hidden and disabled until a page is shown, the same state that EcranInitialiserType
    // restores.
    dessin_->hide();
    dessin_->setEnabled(false);
    connect(dessin_, &Dessin::Clique, this, [this](QPointF, Qt::MouseButton bouton) {
        if (bouton == Qt::LeftButton)
            Dessin_Click();
    });
}

void ImageVignettes::Dessin_Click()
{
    JoueWav(Son(QStringLiteral("possib")), 1);
}

// The picture is hidden and disabled before the first Evenements, so a click still waiting finds
// it switched off. The labels go after that, and the second call lets the emptied page be drawn.
void ImageVignettes::EcranInitialiserType()
{
    dessin_->VideImage();
    dessin_->hide();
    dessin_->setEnabled(false);
    Evenements();
    EtiqConsigne->clear();
    Etiq_Commentaire->clear();
    Etiq_Commentaire->hide();
    VideVignettes();
    Evenements();
}

void ImageVignettes::AfficheImageDessin()
{
    // The qualified name is needed, as this method hides the base's method of the same name.
    // Without a picture file, the family chooses between hiding the frame and showing it empty.
    ExoCommun::AfficheImageDessin(dessin_, Page().image.chemin, kLargeurFenetre, static_cast<int>(famille_.limiteBasse),
                                  famille_.cacheSansImage ? ImageAbsente::Cachee : ImageAbsente::MontreeVide);
}

void ImageVignettes::MontreConsigne()
{
    EtiqConsigne->setText(QString(Page().consigne).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont police(Page().police);
    // Qt rejects a point size of 0 or less, so 1 is the floor.
    police.setPointSize(std::max(1, Page().taille));
    police.setBold(Page().gras);
    EtiqConsigne->setFont(police);
}

// The number in the name is taken before the label is stored, so the first is "vignette 1". The
// label stays hidden because it has no place yet.
ElementDessin* ImageVignettes::AjouteVignette(const QString& item)
{
    auto* vignette = dessin_->AjouteElement(QStringLiteral("vignette %1").arg(vignettes_.size() + 1), QStringLiteral("Image"));
    vignette->donnee = item;
    if (!famille_.curseur.isEmpty())
        vignette->FixeCurseur(CurseurPerso(famille_.curseur));
    vignette->hide();
    vignettes_.push_back(vignette);
    return vignette;
}

void ImageVignettes::VideVignettes()
{
    // Taken off the picture before the list is cleared, since the list holds the pointers needed
    // to do it.
    for (ElementDessin* vignette : vignettes_)
        dessin_->RetireElement(vignette);
    vignettes_.clear();
}

// A missing file gives a null pixmap, which AfficheVignetteImage tests for.
QPixmap ImageVignettes::ImageVignette(const QString& nom)
{
    const FichierPaquet fichier = FichierDuPaquet(nom);
    if (!fichier.existe())
        return {};
    return QPixmap::fromImage(ChargeImage(fichier.chemin));
}

// Reads the item that AjouteVignette stored in donnee, and returns it parsed to spare the caller a
// second reading. A label whose image is missing is still placed and shown.
DescripteurVignette ImageVignettes::AfficheVignetteImage(ElementDessin* vignette, bool bordure)
{
    const DescripteurVignette d = DescripteurVignette::Lit(vignette->donnee.toString());
    vignette->Place(PositionEcran(d.x, d.y, EchelleEcran));
    const QPixmap image = ImageVignette(d.image);
    if (!image.isNull())
        vignette->FixeImage(image);
    if (bordure)
        vignette->FixeBordure(Qt::black, 1);
    vignette->show();
    return d;
}

void ImageVignettes::AfficheVignetteLien(ElementDessin* vignette, const StyleVignetteLien& style, bool bordure)
{
    vignette->Place(style.position);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(std::max(1, style.taillePolice));
    // A default QColor is invalid and stands for no background.
    vignette->FixeTexte(style.legende, police, style.texte, style.transparent ? QColor() : style.fond, bordure,
                        Qt::AlignLeft | Qt::AlignTop);
    // Comes after the text and font are set, because the size depends on them.
    vignette->AjusteAuTexte();
    vignette->setVisible(style.visible);
}

// Labels are grouped by the name pattern they get. A pattern with "%1" goes to NommeSelonPlace
// with its whole group, as the part filled in depends on where the labels stand among each other;
// a plain name is given to each label of its group. Call it once the labels are placed.
void ImageVignettes::NommeVignettes(const std::function<QString(int index)>& modele)
{
    QMap<QString, QList<QWidget*>> groupes;
    for (int i = 0; i < int(vignettes_.size()); ++i)
        groupes[modele(i)].append(vignettes_[std::size_t(i)]);
    for (auto groupe = groupes.cbegin(); groupe != groupes.cend(); ++groupe) {
        if (groupe.key().contains(QLatin1String("%1")))
            NommeSelonPlace(groupe.value(), groupe.key());
        else
            for (QWidget* vignette : groupe.value())
                vignette->setAccessibleName(groupe.key());
    }
    CacheRecouverts({vignettes_.begin(), vignettes_.end()});
}

bool ImageVignettes::Fn_IsLibre(QPointF zone) const
{
    std::vector<QPointF> positions;
    positions.reserve(vignettes_.size());
    for (const ElementDessin* vignette : vignettes_)
        positions.push_back(vignette->Position());
    // The leading :: calls the free function; without it the method's own name would be found.
    // Hidden labels count as taking up their place too.
    return ::Fn_IsLibre(positions, zone);
}

// Waiting events run their handlers here, so a caller must leave the page in a consistent state
// first.
void ImageVignettes::Evenements()
{
    QApplication::processEvents();
}
