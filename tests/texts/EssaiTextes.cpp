/*
 * Builds page descriptions as XML, zips them and leaves the request in TexteEchange, the same
 * global from which the record of the run is read afterwards. The paragraph helpers work the
 * window through its arrows, one exchange at a time.
 */
#include "EssaiTextes.h"

#include "core/Globals.h"
#include "core/Script.h"
#include "exercises/texts/ExoDesordreParag.h"
#include "support/FabriqueZip.h"

QByteArray Xml(const char* texte)
{
    // The ampersand goes first, or the ones that the other two replacements bring in would be
    // escaped again.
    return QByteArray(texte).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QByteArray Ecran(const QByteArray& cles, bool comptee)
{
    // The keys go in as they are: text that holds markup has to pass through Xml before.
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

TexteTest::TexteTest()
{
    for (const char* image : {"BtnT_Oui.gif", "BtnT_Non.gif", "BtnT_Suite.gif", "LogoBilanActive.gif"})
        d.ecrit(QStringLiteral("prog/Ressources/") + QLatin1String(image), Png());
}

void TexteTest::Demande(const QByteArray& description)
{
    const QString paquet = d.fichier(QStringLiteral("essai.zip"));
    EcritZip(paquet, {{"Lu_Exercice.xml", description}});
    TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
}

QString TexteTest::Bilan(const char* cle)
{
    return LitCle(QString::fromLatin1(cle), TexteEchange);
}

void MonteParagraphe(ExoDesordreParag& exo, int place)
{
    QTest::mouseClick(exo.Btn_Monter[place], Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!exo.EchangeEnCours(), 5000);
}

void RangeParagraphes(ExoDesordreParag& exo)
{
    // A bubble sort: the passes go on until one exchanges nothing, and the order is read afresh
    // for each pair.
    for (bool change = true; change;) {
        change = false;
        for (int p = 1; p < exo.Ordre().Nombre(); ++p)
            if (exo.Ordre().ParagrapheEn(p - 1) > exo.Ordre().ParagrapheEn(p)) {
                MonteParagraphe(exo, p);
                change = true;
            }
    }
}
