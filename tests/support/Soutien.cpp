/*
 * Provides temporary folders, picture bytes, simulated input and guards over the program's global
 * state. EnregistreurMessages and DossiersEssai act on globals from construction to destruction,
 * so a test holds them for as long as it needs their effect. DossierTest builds the paths that
 * ecrit and EcritImage write to. The input helpers send their events straight to widgets.
 */
#include "Soutien.h"

#include "core/Globals.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <ostream>

void PrintTo(const QString& texte, std::ostream* flux)
{
    *flux << '"' << texte.toStdString() << '"';
}

EnregistreurMessages::EnregistreurMessages(ReponseMessage r)
    : reponse(r)
{
    // The handler holds a pointer to this object, so the destructor has to replace it.
    RemplaceGestionnaireMessages([this](const MessageDemande& m) {
        messages.append(m);
        // With reponses holding Annuler and reponse at Ok, the first message gets Annuler and
        // every later one Ok.
        return this->reponses.isEmpty() ? this->reponse : this->reponses.takeFirst();
    });
}

EnregistreurMessages::~EnregistreurMessages()
{
    // The earlier handler is not put back. A message shown from now on marks the test as failed
    // and is answered Annuler, so the code that asked can go on.
    RemplaceGestionnaireMessages([](const MessageDemande& m) {
        ADD_FAILURE() << "unexpected message: " << m.titre.toStdString() << ": " << m.texte.toStdString();
        return ReponseMessage::Annuler;
    });
}

DossierTest::DossierTest()
{
    EXPECT_TRUE(dossier_.isValid());
}

QString DossierTest::chemin() const
{
    return dossier_.path() + QLatin1Char('/');
}

void DossierTest::ecrit(const QString& nom, const QByteArray& octets) const
{
    const QString chemin = fichier(nom);
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    // On failure the assertion returns from this function only: nothing is written and the calling
    // test continues.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

QByteArray LitOctets(const QString& chemin)
{
    QFile f(chemin);
    // A file that cannot be opened gives empty bytes, just as an empty file does.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray AvecChamp16(QByteArray octets, int position, quint16 v)
{
    // The parameter is a copy, so the caller's bytes do not change. The field must fit: position +
    // 2 may not pass the end. For v = 0x0102 at position 4, byte 4 becomes 02 and byte 5 becomes
    // 01.
    qToLittleEndian(v, octets.data() + position);
    return octets;
}

QByteArray AvecChamp32(QByteArray octets, int position, quint32 v)
{
    // Four bytes are written here, so position + 4 may not pass the end: 256 at position 40 gives
    // 00 01 00 00.
    qToLittleEndian(v, octets.data() + position);
    return octets;
}

namespace {

// The program's globals that a test may change, in one list.
const QList<QString*>& GlobalesEssai()
{
    // Values are saved and restored by their place in this list, so its order must stay the same
    // while a DossiersEssai lives.
    static const QList<QString*> globales = {&DossierAppli, &DossierRessources, &DossierBases, &DossierLecons,
                                             &DossierEtablissement, &DossierTampon, &DossierDocuments, &TexteEchange};
    return globales;
}

} // namespace

DossiersEssai::DossiersEssai()
{
    for (const QString* g : GlobalesEssai())
        anciens_.append(*g);
}

// The delegated constructor runs first and saves the old values before the body changes them.
DossiersEssai::DossiersEssai(const QString& racine)
    : DossiersEssai()
{
    DossierAppli = racine + QStringLiteral("prog/");
    DossierRessources = DossierAppli + QStringLiteral("Ressources/");
    DossierBases = DossierAppli + QStringLiteral("Bases/");
    DossierLecons = DossierAppli + QStringLiteral("Lecons/");
    DossierEtablissement = racine + QStringLiteral("ecole/");
    DossierTampon = racine + QStringLiteral("tampon/");
    DossierDocuments = racine + QStringLiteral("docs/");
    // Only the scratch folder is created; a test makes the others when it needs them.
    QDir().mkpath(DossierTampon);
}

DossiersEssai::~DossiersEssai()
{
    for (qsizetype i = 0; i < anciens_.size(); ++i)
        *GlobalesEssai()[i] = anciens_[i];
}

namespace {

// A picture of one colour saved in the format.
QByteArray ImageUnie(QSize taille, const QColor& couleur, QImage::Format forme, const char* format)
{
    QImage image(taille, forme);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    return octets;
}

} // namespace

QByteArray Png(QSize taille, const QColor& couleur)
{
    // RGB32 carries no transparency, so the picture comes out opaque whatever the colour's alpha.
    return ImageUnie(taille, couleur, QImage::Format_RGB32, "PNG");
}

QByteArray Jpeg(QSize taille, const QColor& couleur, bool gris)
{
    return ImageUnie(taille, couleur, gris ? QImage::Format_Grayscale8 : QImage::Format_RGB32, "JPEG");
}

QString EcritImage(const DossierTest& dossier, const QString& nom, QSize taille, const QColor& couleur)
{
    dossier.ecrit(nom, Png(taille, couleur));
    return dossier.fichier(nom);
}

void CopieEcoleDemo(const QString& cible)
{
    const QString source = QStringLiteral(LUMESTRA_RESOURCES);
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString destination = cible + QDir(source).relativeFilePath(fichier);
        QDir().mkpath(QFileInfo(destination).absolutePath());
        // An existing destination is left as it is, because QFile::copy does not overwrite.
        QFile::copy(fichier, destination);
    }
}

void TapeCaracteres(QWidget* cible, const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // A letter, a character beyond 16 bits and another letter make 4 units and three events,
        // at i = 0, 1 and 3. A high surrogate that ends the text is sent alone.
        const qsizetype n = texte[i].isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QString caractere = texte.mid(i, n);
        QTest::sendKeyEvent(QTest::KeyAction::Click, cible, Qt::Key_unknown, caractere, Qt::NoModifier);
        i += n - 1;
    }
}

void AppuieTouche(int touche, Qt::KeyboardModifiers modificateurs)
{
    // The focus is looked up at each press, since the press before may have moved it.
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, static_cast<Qt::Key>(touche), modificateurs);
}

bool TabuleJusqua(const QWidget* cible, int essais)
{
    // The focus is tested before each press, so a control that already has it gets no Tab and the
    // answer is true even with essais at 0.
    for (int i = 0; i < essais && QApplication::focusWidget() != cible; ++i)
        AppuieTouche(Qt::Key_Tab);
    return QApplication::focusWidget() == cible;
}

void SauveCapture(QWidget* widget, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("LUMESTRA_CAPTURES");
    if (!dossier.isEmpty())
        widget->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

void GlisseSouris(QWidget* controle, QPoint versFenetre)
{
    // Mouse events take the control's own coordinates: for a control at 100, 50 in its window, the
    // window point 130, 90 becomes 30, 40.
    const QPoint vers = controle->mapFrom(controle->window(), versFenetre);
    QTest::mousePress(controle, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(controle, vers);
    QTest::mouseRelease(controle, Qt::LeftButton, {}, vers);
}

QStringList DefautsCommentaire(QWidget& fenetre, const QString& message)
{
    QStringList defauts;
    auto* etiquette = fenetre.findChild<QLabel*>(QStringLiteral("Etiq_Commentaire"));
    if (!etiquette)
        return {QStringLiteral("Etiq_Commentaire absent")};
    // The label keeps this text after the call. Its width is measured as a single line, and a text
    // exactly as wide as the label passes.
    etiquette->setText(message);
    if (etiquette->fontMetrics().horizontalAdvance(message) > etiquette->contentsRect().width())
        defauts.append(QStringLiteral("texte coupé"));
    for (const char* nom : {"Etiq_PageCourante", "Etiq_NbPages", "Btn_Commencer", "Btn_Vérifier", "Btn_Suite"}) {
        const auto* voisin = fenetre.findChild<QWidget*>(QString::fromUtf8(nom));
        // Geometries are relative to the parent, so only controls that share the label's parent
        // can be compared. Visibility is not looked at: a hidden button over the label counts too.
        if (voisin && voisin->parentWidget() == etiquette->parentWidget()
            && voisin->geometry().intersects(etiquette->geometry()))
            defauts.append(QStringLiteral("Etiq_Commentaire/") + voisin->objectName());
    }
    return defauts;
}

