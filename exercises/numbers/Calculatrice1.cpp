/*
 * Shows the calculator as a modal window and hands its result back through the global
 * TexteEchange. The arithmetic and the choice of usable keys belong to calcul_; the window only
 * forwards key indexes to it. A click runs Btn_Touche_Click, which either closes with the result
 * or calls Appuie, after which TesteTouches copies the whole display and key state back to the
 * widgets. One index links a row of kTouches, a button of Btn_Touche and a value of
 * Calculatrice::Touche, so the three must stay in the same order.
 */
#include "exercises/numbers/Calculatrice1.h"

#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Positions and width are in twips; the height is not stored because every key gets the same 425.
// An empty bulle means no tooltip.
struct DessinTouche {
    const char* texte;
    const char* bulle;
    double gauche;
    double haut;
    double largeur;
    const char* police;
    double taille;
    bool gras;
    bool italique;
};

// The 18 keys by index, in twips; the backspace key draws its arrow in a font that has it.
const DessinTouche kTouches[Calculatrice::kNombreTouches] = {
    {"0", "", 120, 2520, 615, "Arial", 12, true, false},
    {"1", "", 120, 2040, 615, "Arial", 12, true, false},
    {"2", "", 780, 2040, 615, "Arial", 12, true, false},
    {"3", "", 1440, 2040, 615, "Arial", 12, true, false},
    {"4", "", 120, 1560, 615, "Arial", 12, true, false},
    {"5", "", 780, 1560, 615, "Arial", 12, true, false},
    {"6", "", 1440, 1560, 615, "Arial", 12, true, false},
    {"7", "", 120, 1080, 615, "Arial", 12, true, false},
    {"8", "", 780, 1080, 615, "Arial", 12, true, false},
    {"9", "", 1440, 1080, 615, "Arial", 12, true, false},
    {"+", "Addition", 2100, 1560, 615, "Arial", 18, true, false},
    {"-", "Soustraction", 2100, 1080, 615, "Arial", 21.75, true, false},
    {"x", "Multiplication", 2100, 600, 615, "Arial", 14.25, true, false},
    {"=", "Egale", 2100, 2040, 615, "Arial", 18, true, false},
    {"C", "Efface tout", 120, 600, 615, "Arial", 12, false, false},
    {"J'ai trouvé !", "Ferme la calculatrice et place le résultat dans la zone de réponse", 780, 2520, 1935,
     "Arial", 12, false, true},
    {"CE", "Efface le dernier nombre", 780, 600, 615, "Arial", 12, false, false},
    {"\u2190", "Efface le dernier chiffre", 1440, 600, 615, "Liberation Sans", 15.75, true, false},
};

} // namespace

Calculatrice1::Calculatrice1(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Calculatrice1"));
    FixeTailleInterieure(this, 2835, 3060);

    Afficheur = new QLabel(this);
    Afficheur->setObjectName(QStringLiteral("Afficheur"));
    Afficheur->setFrameShape(QFrame::Box);
    Afficheur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont police(QStringLiteral("Liberation Mono"));
    police.setPointSizeF(21.75);
    police.setBold(true);
    Afficheur->setFont(police);
    PlaceTwips(Afficheur, 120, 60, 2595, 435);

    for (int i = 0; i < Calculatrice::kNombreTouches; ++i) {
        const DessinTouche& d = kTouches[i];
        auto* touche = new QPushButton(QString::fromUtf8(d.texte), this);
        touche->setObjectName(QStringLiteral("Btn_Touche"));
        // The tooltip says more than a sign, so key 12 is announced as "Multiplication" rather
        // than "x"; a digit has no tooltip and falls back to its own text.
        touche->setAccessibleName(QString::fromUtf8(*d.bulle ? d.bulle : d.texte));
        touche->setToolTip(QString::fromUtf8(d.bulle));
        QFont f(QString::fromLatin1(d.police));
        f.setPointSizeF(d.taille);
        f.setBold(d.gras);
        f.setItalic(d.italique);
        touche->setFont(f);
        touche->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
        // Without focus, a key just clicked cannot be pressed again by the space bar.
        touche->setFocusPolicy(Qt::NoFocus);
        PlaceTwips(touche, d.gauche, d.haut, d.largeur, 425);
        // i is captured by value, so each button keeps its own index; the object name is the same
        // for all and cannot tell them apart.
        connect(touche, &QPushButton::clicked, this, [this, i] { Btn_Touche_Click(i); });
        Btn_Touche[i] = touche;
    }

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Calculatrice"));
    QPalette p = Afficheur->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Afficheur->setPalette(p);
    // Without a parent the window keeps its default position.
    if (QWidget* appelant = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect cadre = appelant->frameGeometry();
        move(cadre.x() + cadre.width() - frameGeometry().width() - TwipsVersPixels(100),
             cadre.y() + cadre.height() - frameGeometry().height() - TwipsVersPixels(500));
    }
    // Must stay after the loop: it writes through Afficheur and every pointer of Btn_Touche, which
    // have no value before.
    TesteTouches();
}

void Calculatrice1::Btn_Touche_Click(int index)
{
    if (index < 0 || index >= Calculatrice::kNombreTouches || !Btn_Touche[index]->isEnabled())
        return;
    // Caught before Appuie, which ignores this key. The test above has already refused it if the
    // calculator made it unusable.
    if (index == Calculatrice::Trouve) {
        TexteEchange = calcul_.Afficheur().trimmed();
        accept();
        return;
    }
    calcul_.Appuie(index);
    TesteTouches();
}

void Calculatrice1::TesteTouches()
{
    Afficheur->setText(calcul_.Afficheur());
    for (int i = 0; i < Calculatrice::kNombreTouches; ++i)
        Btn_Touche[i]->setEnabled(calcul_.Active(i));
}

QString OuvreCalculatrice(QWidget* appelant)
{
    TexteEchange.clear();
    {
        Calculatrice1 fenetre(appelant);
        // The result of exec is not needed: TexteEchange was emptied before, and only the Trouve
        // key fills it here.
        fenetre.exec();
    }
    return TexteEchange;
}
