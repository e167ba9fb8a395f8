#include "EssaiTextes.h"

#include "core/Dialogue.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "support/FabriqueZip.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

QString T(const char* s) { return QString::fromUtf8(s); }

QByteArray Xml(const char* texte)
{
    return QByteArray(texte).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QByteArray Ecran(const QByteArray& cles, bool comptee)
{
    return "<Ecran><Data.TypePage>Exercice</Data.TypePage><Flag.BilanComptabiliser>" + QByteArray(comptee ? "1" : "0")
        + "</Flag.BilanComptabiliser>" + cles + "</Ecran>";
}

QByteArray Description(const QList<QByteArray>& ecrans, const QByteArray& parametres)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Exercice><Parametres>" + parametres + "</Parametres>";
    for (const QByteArray& e : ecrans)
        xml += e;
    return xml + "</Exercice>";
}

namespace {
RepondeurDialogue* repondeur = nullptr;

void Surveille()
{
    QTimer::singleShot(5, [] {
        if (!repondeur)
            return;
        if (auto* message = qobject_cast<Dialogue*>(QApplication::activeModalWidget())) {
            repondeur->demandes << message->findChild<QLabel*>(QStringLiteral("etiq_texte"))->text();
            message->findChild<QPushButton*>(QString::fromLatin1(repondeur->bouton))->click();
        }
        Surveille();
    });
}

QByteArray Png()
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}
} // namespace

RepondeurDialogue::RepondeurDialogue(const char* b)
    : bouton(b)
{
    repondeur = this;
    Surveille();
}

RepondeurDialogue::~RepondeurDialogue()
{
    repondeur = nullptr;
}

void TexteTest::SetUp()
{
    anciens_ = {DossierTampon, DossierRessources, DossierEtablissement, TexteEchange};
    DossierTampon = d.fichier(QStringLiteral("Tampon/"));
    DossierRessources = d.fichier(QStringLiteral("Ressources/"));
    DossierEtablissement.clear();
    QDir().mkpath(DossierTampon);
    for (const char* image : {"BtnT_Oui.gif", "BtnT_Non.gif", "BtnT_Suite.gif", "LogoBilanActive.gif"})
        d.ecrit(QStringLiteral("Ressources/") + QLatin1String(image), Png());
}

void TexteTest::TearDown()
{
    DossierTampon = anciens_[0];
    DossierRessources = anciens_[1];
    DossierEtablissement = anciens_[2];
    TexteEchange = anciens_[3];
}

void TexteTest::Demande(const QByteArray& description, const QList<QPair<QByteArray, QByteArray>>& fichiers)
{
    QList<EntreeZip> entrees{{"Lu_Exercice.xml", description}};
    for (const auto& [nom, donnees] : fichiers)
        entrees.append({nom, donnees});
    const QString paquet = d.fichier(QStringLiteral("essai.zip"));
    EcritZip(paquet, entrees);
    TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
}

QString TexteTest::Bilan(const char* cle)
{
    return LitCle(QString::fromLatin1(cle), TexteEchange);
}
