#include "exercises/frame/Feuilletage.h"

#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace {

const QColor kFond(0xFC, 0xFC, 0xFC);
const QColor kVoyantCourant(0, 255, 255);

const int kLignesPage = 20;

// The page dots: 135 twips wide, the first at (240, 7170), each 15 twips after the previous one;
// decalage moves them down with everything below the page.
QRect RectangleVoyant(int index, int decalage)
{
    return RectangleTwips(240 + index * 150, 7170, 135, 135).translated(0, decalage);
}

QTextEdit* ZoneTexte(QWidget* parent, const char* nom, double taille)
{
    auto* zone = new QTextEdit(parent);
    zone->setObjectName(QString::fromUtf8(nom));
    zone->setReadOnly(true);
    zone->setAcceptRichText(false);
    zone->setFrameShape(QFrame::NoFrame);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(taille);
    zone->setFont(police);
    zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return zone;
}

} // namespace

QString Feuilletage::Fn_ChargeTexte(const QString& chemin)
{
    QFile fichier(ResoutSansCasse(chemin));
    if (chemin.isEmpty() || !fichier.open(QIODevice::ReadOnly))
        return {};
    return DecodeWindows1252(fichier.readAll());
}

Feuilletage::Feuilletage(QWidget* parent, std::function<void(int)> voyants)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Feuilletage"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window's outer size less a fixed frame, so that the buttons and the page dots below the
    // page fit.
    FixeTailleInterieure(this, 11520 - LargeurCadreFenetre, 7515 - 90);
    calque_ = new CalqueDessin(this, [this](QPainter& peintre) { Dessine(peintre); });

    page_Texte_ = ZoneTexte(this, "Page", 14.25);
    page_Texte_->setAccessibleName(QStringLiteral("Texte de la page"));
    PlaceTwips(page_Texte_, 240, 210, 7695, 6615);
    // A page of short lines waits for a hundred characters and may hold 40 lines or more: those
    // beyond the area stay within reach of a scroll bar.
    page_Texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dicoTexte_ = ZoneTexte(this, "Dico_Texte", 9.75);
    dicoTexte_->setAccessibleName(QStringLiteral("Dictionnaire"));
    PlaceTwips(dicoTexte_, 8220, 300, 3135, 6495);
    QPalette bleu = dicoTexte_->palette();
    bleu.setColor(QPalette::Text, QColor(0, 0, 0xC0));
    bleu.setColor(QPalette::Base, kFond);
    dicoTexte_->setPalette(bleu);

    quitter_ = BoutonTag(this, QStringLiteral("Btn_Quitter"), QStringLiteral("B_Quitter"), QStringLiteral("Quitter"));
    PlaceTwips(quitter_, 10320, 6960, 555, 435);
    connect(quitter_, &QPushButton::clicked, this, [this] {
        TexteEchange = QStringLiteral("ok");
        accept();
    });
    suivante_ = BoutonTag(this, QStringLiteral("Btn_Suivante"), QStringLiteral("B_FlecheDroite"),
                          QStringLiteral("Suite"));
    PlaceTwips(suivante_, 10320, 6960, 555, 435);
    connect(suivante_, &QPushButton::clicked, this, [this] { chargepage(QStringLiteral("suivante")); });
    precedente_ = BoutonTag(this, QStringLiteral("Btn_Precedente"), QStringLiteral("B_FlecheGauche"),
                            QStringLiteral("Retour à la page précédente"));
    PlaceTwips(precedente_, 8760, 6960, 555, 435);
    connect(precedente_, &QPushButton::clicked, this, [this] { chargepage(QStringLiteral("précédente")); });
    numPage_ = new QLabel(this);
    numPage_->setObjectName(QStringLiteral("Etiq_NumPage"));
    numPage_->setAlignment(Qt::AlignCenter);
    PlaceTwips(numPage_, 9330, 7080, 900, 300);
    setTabOrder(suivante_, precedente_);
    AgranditPage();

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Feuilletage du document"));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, kFond);
    setPalette(fond);
    QPalette pageFond = page_Texte_->palette();
    pageFond.setColor(QPalette::Base, kFond);
    page_Texte_->setPalette(pageFond);

    document_ = DecoupeDocument(Fn_ChargeTexte(TexteEchange));
    TexteEchange.clear();
    page_Texte_->setPlainText(document_.corps.left(1000));
    if (document_.aGlossaire)
        dictionnaire_ = ChargeDictionnaire(document_.glossaire);
    // The page breaks come from the body laid out as the page shows it.
    const int largeur = page_Texte_->width() - 2 * static_cast<int>(page_Texte_->document()->documentMargin());
    table_ = TablePages(document_.corps, page_Texte_->font(), largeur);
    if (voyants)
        voyants(nombrePages());
    page_ = 0;
    chargepage(QStringLiteral("suivante"));
    suivante_->setFocus();
    QApplication::restoreOverrideCursor();
}

void Feuilletage::chargepage(const QString& direction)
{
    page_ += direction == QLatin1String("suivante") ? 1 : -1;
    page_ = std::clamp(page_, 1, std::max(1, nombrePages()));
    const QString texte = TextePage(document_.corps, table_, page_);
    page_Texte_->setPlainText(QString(texte).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    numPage_->setText(QStringLiteral("%1/%2").arg(page_).arg(nombrePages()));
    dicoTexte_->setPlainText(ChercheDictionnaire(texte, dictionnaire_).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Quitter lies beneath the arrow: it shows, and takes the focus with Tab, only once the
    // arrow is gone, so that no key leaves the reading before its last page.
    suivante_->setVisible(page_ < nombrePages());
    quitter_->setVisible(page_ >= nombrePages());
    precedente_->setVisible(page_ > 1);
    calque_->update();
}

void Feuilletage::AgranditPage()
{
    // The page's font is measured on this screen: when 20 lines laid out as the page shows them
    // are taller than the page, the page grows and everything below it moves down with the
    // window's bottom, so that the last line of a full page is never cut.
    decalage_ = std::max(0, HauteurPourLignes(page_Texte_->font(), kLignesPage, page_Texte_->document()->documentMargin())
                                - page_Texte_->height());
    if (decalage_ == 0)
        return;
    page_Texte_->resize(page_Texte_->width(), page_Texte_->height() + decalage_);
    for (QWidget* controle : {static_cast<QWidget*>(quitter_), static_cast<QWidget*>(suivante_),
                              static_cast<QWidget*>(precedente_), static_cast<QWidget*>(numPage_)})
        controle->move(controle->x(), controle->y() + decalage_);
    FixeTailleFenetre(this, SurfaceFenetre(this)->size() + QSize(0, decalage_));
}

void Feuilletage::Dessine(QPainter& peintre) const
{
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::darkGray);
    // The lines that frame the page and separate it from the glossary.
    for (const int x : {120, 8040})
        peintre.drawLine(TwipsVersPixels(x), page_Texte_->geometry().top(), TwipsVersPixels(x),
                         page_Texte_->geometry().bottom() + 1);
    for (int i = 0; i < nombrePages(); ++i) {
        peintre.setBrush(i + 1 == page_ ? kVoyantCourant : palette().color(QPalette::Window));
        peintre.drawEllipse(RectangleVoyant(i, decalage_));
    }
}
