// The layout check on small windows made by hand: it tells what a person would see cut, covered
// or reached out of order, and keeps quiet about text that shows whole.
#include "core/DansEcran.h"
#include "support/Disposition.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& r, int points, Qt::Alignment alignement)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QStringLiteral("Etiq"));
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(points);
    etiquette->setFont(police);
    etiquette->setAlignment(alignement);
    etiquette->setGeometry(r);
    return etiquette;
}

QPushButton* Bouton(QWidget* parent, const QString& texte, const QRect& r)
{
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QStringLiteral("Btn"));
    bouton->setGeometry(r);
    return bouton;
}

struct Cas {
    const char* nom;
    std::function<void(QWidget*)> remplit;
    const char* attendu;  // the start of the one fault expected, or nothing
};

} // namespace

TEST(ControleDisposition, TellsWhatAPersonSeesCutCoveredOrOutOfOrder)
{
    const Cas cas[] = {
        {"a word wider than its label", [](QWidget* f) { Etiquette(f, QStringLiteral("Bonjour les amis"), {10, 10, 40, 30}, 12, Qt::AlignLeft); },
         "texte coupé : Etiq"},
        {"digits in a box lower than the font's line, centred", [](QWidget* f) { Etiquette(f, QStringLiteral("0123"), {10, 10, 120, 29}, 22, Qt::AlignRight | Qt::AlignVCenter); },
         nullptr},
        {"letters reaching below the line in the same box", [](QWidget* f) { Etiquette(f, QStringLiteral("gjpq"), {10, 10, 120, 22}, 22, Qt::AlignRight | Qt::AlignVCenter); },
         "texte coupé : Etiq"},
        {"a sign on a low button", [](QWidget* f) { Bouton(f, QStringLiteral("-"), {10, 10, 41, 28})->setFont(QFont(QStringLiteral("Arial"), 22)); },
         nullptr},
        {"two buttons overlapping", [](QWidget* f) { Bouton(f, QStringLiteral("Oui"), {10, 10, 80, 30}); Bouton(f, QStringLiteral("Non"), {60, 10, 80, 30}); },
         "chevauche : Btn"},
        {"two boxes sharing the pixel their rounded edges fall on", [](QWidget* f) { Bouton(f, QStringLiteral("Oui"), {10, 10, 80, 30}); Bouton(f, QStringLiteral("Non"), {89, 10, 80, 30}); },
         nullptr},
        {"a box on one pixel row of a rule", [](QWidget* f) {
             auto* trait = new QFrame(f);
             trait->setObjectName(QStringLiteral("Trait"));
             trait->setFrameShape(QFrame::HLine);
             trait->setGeometry(10, 50, 280, 2);
             Bouton(f, QStringLiteral("Oui"), {10, 21, 80, 30});
         }, "chevauche : Trait"},
        {"a button out of its window", [](QWidget* f) { Bouton(f, QStringLiteral("Oui"), {250, 10, 80, 30}); },
         "hors fenêtre : Btn"},
        {"a row whose last control stands a pixel higher", [](QWidget* f) {
             Bouton(f, QStringLiteral("A"), {10, 12, 40, 30});
             Bouton(f, QStringLiteral("B"), {60, 12, 40, 30});
             Bouton(f, QStringLiteral("Commencer"), {150, 10, 100, 30});
         }, nullptr},
        {"Tab from the lower button to the upper one", [](QWidget* f) {
             auto* haut = Bouton(f, QStringLiteral("Oui"), {10, 10, 80, 30});
             auto* bas = Bouton(f, QStringLiteral("Non"), {10, 60, 80, 30});
             auto* milieu = Bouton(f, QStringLiteral("Peut-être"), {10, 110, 80, 30});
             QWidget::setTabOrder(haut, milieu);
             QWidget::setTabOrder(milieu, bas);
         }, "Tab va de Btn"},
    };
    for (const Cas& c : cas) {
        auto fenetre = std::make_unique<QDialog>();
        fenetre->setObjectName(QStringLiteral("Essai"));
        fenetre->setWindowTitle(QStringLiteral("Essai"));
        fenetre->setFixedSize(300, 200);
        c.remplit(fenetre.get());
        fenetre->show();
        const QStringList defauts = DefautsDisposition(fenetre.get()) + DefautsTabulation(fenetre.get());
        if (c.attendu) {
            ASSERT_EQ(defauts.size(), 1) << c.nom << "\n" << defauts.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(defauts[0].startsWith(QString::fromUtf8(c.attendu))) << c.nom << ": " << defauts[0].toStdString();
        } else {
            EXPECT_TRUE(defauts.isEmpty()) << c.nom << "\n" << defauts.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(ControleDisposition, TellsAWindowLargerThanItsScreenAndSeesThroughItsScrolling)
{
    const QRect dispo = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize grande = dispo.size() + QSize(200, 100);
    for (const bool gardee : {false, true}) {
        QDialog fenetre;
        fenetre.setObjectName(QStringLiteral("Grande"));
        fenetre.setWindowTitle(QStringLiteral("Grande"));
        if (gardee)
            FixeTailleFenetre(&fenetre, grande);
        else
            fenetre.setFixedSize(grande);
        Bouton(&fenetre, QStringLiteral("Loin"), {grande.width() - 90, grande.height() - 40, 80, 30});
        fenetre.show();
        const QStringList ecran = DefautsEcran(&fenetre);
        const QStringList disposition = DefautsDisposition(&fenetre) + DefautsNomsAccessibles(&fenetre);
        if (gardee) {
            // Inside the screen, its button on the surface that scrolls: nothing to tell.
            EXPECT_EQ(ecran, QStringList());
            EXPECT_EQ(disposition, QStringList());
        } else {
            ASSERT_EQ(ecran.size(), 1);
            EXPECT_TRUE(ecran[0].startsWith(QStringLiteral("hors écran : Grande"))) << ecran[0].toStdString();
        }
    }
}
