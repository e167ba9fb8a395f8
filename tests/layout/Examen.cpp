/*
 * Finds, waits on and examines windows for the layout tests, turning each defect into one line of
 * text in a list that the caller owns. A test usually prepares the school copy first, then passes
 * a shown window to Examine, which joins the results of four checks and saves a capture. Repondeur
 * works alongside on a timer, because a modal window keeps its opener waiting: it examines that
 * window into the same list and queues the click or close that ends it.
 */
#include "Examen.h"

#include "exercises/frame/Inscription.h"
#include "exercises/numbers/InscriptionNombres.h"
#include "exercises/texts/InscriptionTextes.h"
#include "exercises/words/InscriptionMots.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

std::vector<std::string> PaquetsDemo()
{
    std::vector<std::string> paquets;
    const QDir dossier(QStringLiteral(LUMESTRA_RESOURCES) + QStringLiteral("Bases/DEFA"));
    for (const QString& nom : dossier.entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name))
        paquets.push_back(nom.toStdString());
    return paquets;
}

QString TypeDuPaquet(const QString& paquet)
{
    const QString catalogue = ChargeFichierTexte(DossierBases + QStringLiteral("Acces_Rapide.dat"));
    // Each record is one line of the catalogue, with CarSautValeur standing for the line breaks
    // between its keys. They are put back on a copy before LitCle reads the record. A package
    // without a record gives a null string.
    for (const QString& ligne : catalogue.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QString cles = QString(ligne).replace(CarSautValeur, QStringLiteral("\r\n"));
        if (LitCle(QStringLiteral("[DC.IDENTIFIER]"), cles) == paquet)
            return LitCle(QStringLiteral("[EXERCICE]"), cles);
    }
    return {};
}

std::string NomDuPaquet(const std::string& paquet)
{
    // Without a dot, find gives npos and the whole name is kept. "trous_matin.zip" gives
    // "trous_matin", and "a-b.zip" gives "a_b". The cast below matters because isalnum is
    // undefined for negative char values.
    std::string nom = paquet.substr(0, paquet.find('.'));
    for (char& c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return nom;
}

QPushButton* Bouton(QWidget* fenetre, const char* nom)
{
    return fenetre->findChild<QPushButton*>(QString::fromUtf8(nom));
}

bool Pressable(QPushButton* bouton)
{
    return bouton && bouton->isVisible() && bouton->isEnabled();
}

QString NumeroPage(QWidget* fenetre)
{
    auto* etiquette = fenetre->findChild<QLabel*>(QStringLiteral("Etiq_PageCourante"));
    return etiquette ? etiquette->text() : QString();
}

void LaissePasser(QWidget* fenetre, int ms)
{
    QElapsedTimer duree;
    duree.start();
    // Stops at the first of three events: the time is spent, the window is hidden, or one of the
    // two buttons can be pressed. qWait processes events, so the page's own timers advance
    // meanwhile.
    while (duree.elapsed() < ms && fenetre->isVisible()) {
        QTest::qWait(10);
        if (Pressable(Bouton(fenetre, "Btn_Vérifier")) || Pressable(Bouton(fenetre, "Btn_Suite")))
            return;
    }
}

void PrepareEcoleDemo(const DossierTest& dossier, MoteurMediaFactice& media)
{
    media.finAussitot = true;
    CopieEcoleDemo(dossier.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();
    InscritExercicesMots();
    InscritExercicesTextes();
    InscritExercicesNombres();
}

void AjouteDefaut(const QString& contexte, const QString& defaut, QStringList& defauts)
{
    defauts.append(contexte + QStringLiteral(" : ") + defaut);
}

void Examine(QWidget* fenetre, const QString& contexte, QStringList& defauts)
{
    QStringList trouves = DefautsEcran(fenetre);
    trouves += DefautsDisposition(fenetre);
    trouves += DefautsNomsAccessibles(fenetre);
    trouves += DefautsTabulation(fenetre);
    for (const QString& defaut : std::as_const(trouves))
        AjouteDefaut(contexte, defaut, defauts);
    QString nom = contexte;
    // Each run of other characters becomes one underscore: "page 2, après" gives "page_2_apr_s".
    // Contexts that differ only in such characters share a capture name.
    nom.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    SauveCapture(fenetre, nom);
}

// The list is held by reference, so it must outlive this object.
Repondeur::Repondeur(const QString& contexte, QStringList& defauts)
    : contexte_(contexte), defauts_(defauts), minuterie_(new QTimer(this))
{
    minuterie_->setInterval(5);
    connect(minuterie_, &QTimer::timeout, this, [this] { regarde(); });
    minuterie_->start();
}

void Repondeur::regarde()
{
    QWidget* fenetre = QApplication::activeModalWidget();
    if (!fenetre || !fenetre->isVisible())
        return;
    const QString ici = contexte_ + QStringLiteral(", ") + fenetre->objectName();
    const bool expression = fenetre->objectName() == QLatin1String("ExpressionCommune");
    // A window already seen is not examined again on later ticks, except the expression window
    // once its answer shows. Being a QPointer, vue_ turns null when its window is destroyed, so a
    // new window at the same address still counts as new.
    if (fenetre == vue_) {
        // The expression window given up shows its answer, then waits for "Suite".
        auto* suite = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
        if (expression && !reponseVue_ && suite && suite->isVisible()) {
            reponseVue_ = true;
            Examine(fenetre, ici + QStringLiteral(", après langue au chat"), defauts_);
            // Queued rather than called, so the click runs after this handler has returned, and is
            // dropped if the button is destroyed first.
            QTimer::singleShot(0, suite, &QPushButton::click);
        }
        return;
    }
    // Only the windows opened above the one walked: a window shown without exec() is not modal.
    vue_ = fenetre;
    reponseVue_ = false;
    Examine(fenetre, ici, defauts_);
    auto* passer = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Passer"));
    if (expression && passer && passer->isVisible() && passer->isEnabled()) {
        QTimer::singleShot(0, passer, &QPushButton::click);
        return;
    }
    auto* gauche = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Gauche"));
    auto* droit = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Droit"));
    if (gauche && droit) {
        QTimer::singleShot(0, gauche->isVisible() ? gauche : droit, &QPushButton::click);
        return;
    }
    QTimer::singleShot(0, fenetre, &QWidget::close);
}
