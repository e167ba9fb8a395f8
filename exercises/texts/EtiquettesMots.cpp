#include "exercises/texts/EtiquettesMots.h"

#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/OutilsTexte.h"

#include <QLabel>

namespace {
// Room for a label's border on each side, in twips.
constexpr int kBord = 15;
}

QList<EtiquetteClic*> CreeEtiquettesMots(QWidget* fenetre, const QList<ElementMots>& elements, const QFont& police,
                                         int haut, std::optional<QRect> image, const std::function<void(int)>& clic)
{
    const int hauteur = HauteurTwips(police) + 2 * kBord;
    ParametresMots p;
    p.haut = haut;
    p.pas = PasMots(hauteur);
    p.limiteDroite = PixelsVersTwips(fenetre->width()) - 420;
    QFont espace(QStringLiteral("Arial"));
    espace.setPointSize(12);
    espace.setBold(true);
    p.largeurEspace = LargeurTwips(espace, QStringLiteral(" "));
    p.image = image;
    const auto largeur = [&police](const QString& mot) { return LargeurTwips(police, mot) + 2 * kBord; };
    const QList<QPoint> places = PlaceMots(elements, p, largeur);
    const QList<ElementMots> mots = MotsDe(elements);
    QList<EtiquetteClic*> etiquettes;
    for (int i = 0; i < mots.size(); ++i) {
        auto* etiquette = new EtiquetteClic(fenetre);
        etiquette->setObjectName(QStringLiteral("EtiqMot"));
        etiquette->setAccessibleName(mots[i].texte);
        etiquette->setText(mots[i].texte);
        etiquette->setFont(police);
        etiquette->setAlignment(Qt::AlignCenter);
        FixeTag(etiquette, mots[i].tag);
        PlaceTwips(etiquette, places[i].x(), places[i].y(), largeur(mots[i].texte), hauteur);
        QObject::connect(etiquette, &EtiquetteClic::clique, fenetre, [clic, i] { clic(i); });
        etiquette->show();
        etiquettes.append(etiquette);
    }
    return etiquettes;
}

std::optional<QRect> ImageVisible(const QWidget* apercu)
{
    if (apercu->isHidden())
        return std::nullopt;
    return QRect(PixelsVersTwips(apercu->x()), PixelsVersTwips(apercu->y()), PixelsVersTwips(apercu->width()),
                 PixelsVersTwips(apercu->height()));
}

QLabel* CreeEtiqCommentaire(QWidget* fenetre)
{
    auto* etiquette = new QLabel(fenetre);
    etiquette->setObjectName(QStringLiteral("Etiq_Commentaire"));
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(13.5);
    etiquette->setFont(police);
    QPalette p = etiquette->palette();
    p.setColor(QPalette::WindowText, QColor(128, 128, 255));
    etiquette->setPalette(p);
    PlaceTwips(etiquette, 240, 6480, 9765, 375);
    etiquette->hide();
    return etiquette;
}

QString IlEnReste(int n, bool unBlanc)
{
    return (unBlanc ? QStringLiteral("Il en reste %1 à trouver !") : QStringLiteral("Il en reste  %1 à trouver !")).arg(n);
}
