#include "Soutien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>

#include <ostream>

void PrintTo(const QString& texte, std::ostream* flux)
{
    *flux << '"' << texte.toStdString() << '"';
}

EnregistreurMessages::EnregistreurMessages(ReponseMessage r)
    : reponse(r)
{
    RemplaceGestionnaireMessages([this](const MessageDemande& m) {
        messages.append(m);
        return reponse;
    });
}

EnregistreurMessages::~EnregistreurMessages()
{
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
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

QByteArray LitOctets(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TapeCaracteres(QWidget* cible, const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const qsizetype n = texte[i].isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QString caractere = texte.mid(i, n);
        QTest::sendKeyEvent(QTest::KeyAction::Click, cible, Qt::Key_unknown, caractere, Qt::NoModifier);
        i += n - 1;
    }
}
