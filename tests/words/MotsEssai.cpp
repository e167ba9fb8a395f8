/*
 * Builds the word exercise packages that the tests launch, and plays the user on the resulting
 * windows. Page texts are nested into one XML description, which Demande zips and turns into a
 * launch request. Sounds exist only as states of the fake media engine, so timers end them and
 * time the second click or the Esc key; these act only while an event loop runs.
 */
#include "MotsEssai.h"

#include <QTest>
#include <QTimer>

QByteArray DescriptionMots(const QStringList& ecrans, const char* parametres)
{
    // Parameters and pages go in as raw XML, so a caller must escape special characters itself.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Exercice><Parametres>")
        + QString::fromUtf8(parametres) + QStringLiteral("</Parametres>");
    for (const QString& e : ecrans)
        xml += QStringLiteral("<Ecran>") + e + QStringLiteral("</Ecran>");
    return (xml + QStringLiteral("</Exercice>")).toUtf8();
}

QString EcranExercice(const QString& cles, bool comptee)
{
    // The keys are added after arg() has run, so a "%1" inside them stays as written.
    return QStringLiteral("<Data.TypePage>Exercice</Data.TypePage><Flag.BilanComptabiliser>%1</Flag.BilanComptabiliser>")
               .arg(comptee ? 1 : 0)
        + cles;
}

QString EcranAssemblage(const char* type, const QStringList& mots, const char* autres)
{
    QString cles = QStringLiteral("<Flag.TypeExo>%1</Flag.TypeExo>").arg(QString::fromUtf8(type)) + QString::fromUtf8(autres);
    for (int i = 0; i < mots.size(); ++i)
        cles += QStringLiteral("<Texte.Mot%1>%2</Texte.Mot%1>").arg(i + 1).arg(mots[i]);
    // Words are numbered from 1, and both tags take the same number: "chat" first gives
    // Texte.Mot1.
    return EcranExercice(cles);
}

int Touche(const ClavierLettres& clavier, const QString& texte)
{
    return static_cast<int>(clavier.Modele().Touches().indexOf(texte));
}

void Ecrit(ClavierLettres& clavier, const QString& texte)
{
    for (const QChar c : texte) {
        // The space has its own button and is not among the keys. Other characters are looked up
        // one by one, so a key of several letters such as "ou" cannot be reached.
        if (c == QLatin1Char(' '))
            clavier.Btn_Espace_Click();
        else
            clavier.Btn_clavier_Click(Touche(clavier, QString(c)));
    }
}

int SonsJoues(const MoteurMediaFactice& moteur, const QString& prefixe)
{
    // The engine's orders pile up, so compare counts taken before and after an action.
    return static_cast<int>(moteur.ordres.filter(QStringLiteral("Ouvre sons_retour")).filter(prefixe).size());
}

void MotsTest::SetUp()
{
    for (const char* nom : {"BtnT_Oui.gif", "BtnT_Non.gif"})
        EcritImage(d, QStringLiteral("prog/Ressources/") + QLatin1String(nom), QSize(20, 20), Qt::green);
}

QString MotsTest::Demande(const QByteArray& description, const QList<EntreeZip>& autres)
{
    QList<EntreeZip> entrees{{"Lu_Exercice.xml", description}};
    entrees += autres;
    const QString paquet = d.fichier(QStringLiteral("mots.zip"));
    EcritZip(paquet, entrees);
    return QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
}

void MotsTest::SonsRetour()
{
    for (const char* nom : {"reussi01.wav", "echec01.wav", "pointe01.wav", "accroc01.wav", "transi01.wav", "annule01.wav",
                            "possib01.wav"})
        d.ecrit(QStringLiteral("prog/Ressources/") + QLatin1String(nom), "RIFF");
    // Every feedback sound ends soon after it starts.
    finSons_ = std::make_unique<QTimer>();
    finSons_->setInterval(20);
    QObject::connect(finSons_.get(), &QTimer::timeout, [this] {
        if (moteur.modes.value(QStringLiteral("sons_retour")) == QLatin1String("playing"))
            moteur.modes[QStringLiteral("sons_retour")] = QStringLiteral("stopped");
    });
    finSons_->start();
}

bool MotsTest::CliqueEncorePendantLeSon(QAbstractButton* bouton)
{
    // Stopped so that only the second click's handler can end the sound.
    if (finSons_)
        finSons_->stop();
    bool joue = false;
    // Set up before the first click, which must keep the event loop running until this fires: the
    // handler writes to a local variable.
    QTimer::singleShot(30, [&] {
        joue = moteur.modes.value(QStringLiteral("sons_retour")) == QLatin1String("playing");
        bouton->click();
        moteur.modes[QStringLiteral("sons_retour")] = QStringLiteral("stopped");
    });
    bouton->click();
    if (finSons_)
        finSons_->start();
    return joue;
}

EchapQuand::EchapQuand(QWidget* fenetre, std::function<bool()> condition, bool fermeture)
{
    QObject::connect(&guet_, &QTimer::timeout, [this, fenetre, fermeture, condition = std::move(condition)] {
        if (!condition())
            return;
        // Stopped before acting, so an event loop opened by the key or the closing cannot trigger
        // it twice.
        guet_.stop();
        if (fermeture)
            fenetre->close();
        else
            QTest::keyClick(fenetre, Qt::Key_Escape);
    });
    guet_.start(2);
}
