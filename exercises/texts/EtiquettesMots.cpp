/*
 * Lays the words of a page out in twips, shrinking the font until they fit, and then makes one
 * clickable label per word. The layout is computed in full before any widget exists, so a page
 * that does not fit leaves nothing to undo. CreeEtiquettesPage gathers the limits from the widgets
 * already on the window and passes them to CreeEtiquettesMots, which calls DisposeMots and
 * connects the clicks. The remaining functions name and build labels or compose a message.
 */
#include "exercises/texts/EtiquettesMots.h"

#include "core/Tag.h"
#include "core/Twips.h"
#include "core/MesureTexte.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/OutilsTexte.h"

#include "core/Nombres.h"
#include "exercises/frame/PageExercice.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>

#include <algorithm>

namespace {
// Room for a label's border on each side, in twips.
constexpr int kBord = 15;
}

// Tries the page font first, then one point less at a time. Each smaller size gets a cheap trial
// with scaled widths, and only a size that passes is measured for real, because glyph widths do
// not scale exactly with the point size.
std::optional<DispositionMots> DisposeMots(const QList<ElementMots>& elements, const QFont& police, int haut,
                                           int largeur, int limiteBasse, std::optional<QRect> image)
{
    ParametresMots p;
    p.haut = haut;
    p.limiteDroite = largeur - 420;
    QFont espace(QStringLiteral("Arial"));
    espace.setPointSize(12);
    espace.setBold(true);
    p.largeurEspace = LargeurTwips(espace, QStringLiteral(" "));
    p.image = image;

    // The widths in a font, each distinct word measured once.
    const auto mesure = [&elements](const QFont& f) {
        QHash<QString, int> largeurs;
        for (const ElementMots& e : elements)
            if (e.genre == ElementMots::Genre::Mot && !largeurs.contains(e.texte))
                largeurs.insert(e.texte, Arrondi(LargeurDessinee(f, e.texte) * TwipsParPixel));
        return largeurs;
    };
    // The flow in a font whose widths are those measured times the ratio; its labels' bottom.
    const auto dispose = [&](const QFont& f, const QHash<QString, int>& largeurs, double rapport,
                             DispositionMots* d) {
        d->police = f;
        d->hauteur = HauteurTwips(f) + 2 * kBord;
        p.pas = PasMots(d->hauteur);
        // The border is added after scaling because it keeps its size. A word 600 twips wide at 12
        // points, tried at 10, takes 600 x 10 / 12 + 30 = 530.
        const auto largeurMot = [&](const QString& mot) { return Arrondi(largeurs.value(mot) * rapport) + 2 * kBord; };
        const QList<QPoint> places = PlaceMots(elements, p, largeurMot);
        // The same result object serves every trial, so the rectangles of the last one must go
        // first.
        d->etiquettes.clear();
        // Without words the bottom stays at haut, so an empty page fits as long as haut is not
        // below the limit.
        int bas = haut;
        const QList<ElementMots> mots = MotsDe(elements);
        // Place i belongs to word i: this relies on PlaceMots returning its points in the order of
        // MotsDe.
        for (int i = 0; i < places.size(); ++i) {
            d->etiquettes.append(QRect(places[i], QSize(largeurMot(mots[i].texte), d->hauteur)));
            bas = std::max(bas, places[i].y() + d->hauteur);
        }
        return bas;
    };

    DispositionMots d;
    const QHash<QString, int> largeurs = mesure(police);
    if (dispose(police, largeurs, 1, &d) <= limiteBasse)
        return d;
    // Smaller sizes are tried with the widths scaled; the size found is measured for the labels.
    const int depart = police.pointSize();
    // The lower bound never exceeds the starting size: a page font already at or under the
    // readable size gets no further trial and the page is refused. With a start of 14 and a floor
    // of 12, sizes 13 and 12 would be tried.
    for (int taille = depart - 1; taille >= std::min(depart, kTaillePoliceLisible); --taille) {
        QFont f = police;
        f.setPointSize(taille);
        if (dispose(f, largeurs, double(taille) / depart, &d) > limiteBasse)
            continue;
        // The real widths may be larger than the scaled ones; if the words then pass the limit,
        // the next smaller size is tried.
        if (dispose(f, mesure(f), 1, &d) <= limiteBasse)
            return d;
    }
    return std::nullopt;
}

std::optional<QList<EtiquetteClic*>> CreeEtiquettesMots(QWidget* fenetre, const QList<ElementMots>& elements,
                                                         const QFont& police, int haut, int limiteBasse,
                                                         std::optional<QRect> image,
                                                         const std::function<void(int)>& clic)
{
    const std::optional<DispositionMots> place =
        DisposeMots(elements, police, haut, PixelsVersTwips(fenetre->width()), limiteBasse, image);
    if (!place)
        return std::nullopt;
    const DispositionMots& disposition = *place;
    const QList<ElementMots> mots = MotsDe(elements);
    QList<EtiquetteClic*> etiquettes;
    for (int i = 0; i < mots.size() && i < disposition.etiquettes.size(); ++i) {
        // The window is the parent and owns the label; the returned list only refers to it.
        auto* etiquette = new EtiquetteClic(fenetre);
        etiquette->setObjectName(QStringLiteral("EtiqMot"));
        etiquette->setAccessibleName(mots[i].texte);
        etiquette->setText(mots[i].texte);
        etiquette->setFont(disposition.police);
        etiquette->setAlignment(Qt::AlignCenter);
        FixeTag(etiquette, mots[i].tag);
        const QRect& r = disposition.etiquettes[i];
        PlaceTwips(etiquette, r.x(), r.y(), r.width(), r.height());
        // The lambda holds its own copy of clic and of the index, since both are used long after
        // this function has returned. With the window as context, the connection ends with it.
        QObject::connect(etiquette, &EtiquetteClic::clique, fenetre, [clic, i] { clic(i); });
        etiquette->show();
        etiquettes.append(etiquette);
    }
    return etiquettes;
}

void NommeMotVu(QLabel* etiquette, const QStringList& vu)
{
    // Built from the label's text and not from its current accessible name, so repeated calls
    // replace the description instead of piling up.
    etiquette->setAccessibleName(vu.isEmpty() ? etiquette->text()
                                              : etiquette->text() + QStringLiteral(" : ") + vu.join(QStringLiteral(", ")));
}

// The message label must already be in place and the picture shown or hidden as the page wants,
// since both are read here as limits of the flow.
std::optional<QList<EtiquetteClic*>> CreeEtiquettesPage(QWidget* fenetre, const QList<ElementMots>& elements,
                                                        const PageCommune& page, int haut, const QWidget* message,
                                                        const QWidget* apercu, const std::function<void(int)>& clic)
{
    return CreeEtiquettesMots(fenetre, elements, PolicePage(page.police, page.taille, page.gras), haut,
                              PixelsVersTwips(message->y()), ImageVisible(apercu), clic);
}

std::optional<QRect> ImageVisible(const QWidget* apercu)
{
    // isHidden() is true only for a widget hidden itself, so a picture in a window not yet on
    // screen still counts; isVisible() would miss it.
    if (apercu->isHidden())
        return std::nullopt;
    return QRect(PixelsVersTwips(apercu->x()), PixelsVersTwips(apercu->y()), PixelsVersTwips(apercu->width()),
                 PixelsVersTwips(apercu->height()));
}

QLabel* CreeEtiqCommentaire(QWidget* fenetre)
{
    auto* etiquette = new QLabel(fenetre);
    etiquette->setObjectName(QStringLiteral("Etiq_Commentaire"));
    // Plain text keeps any markup characters in a message literal.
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
