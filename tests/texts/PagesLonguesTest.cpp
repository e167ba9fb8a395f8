// Text pages of every length as a person sees them: 1, 99, 100, 101 and 10,000 words, holes,
// pairs or paragraphs, each page whole on the screen or refused, never cut, covered or out of
// the window.
#include "EssaiTextes.h"

#include "exercises/texts/ExoDesordreParag.h"
#include "exercises/texts/ExoDesordrePhrase.h"
#include "exercises/texts/ExoQCM.h"
#include "exercises/texts/ExoRelieTexte.h"
#include "exercises/texts/ExoSegmente.h"
#include "exercises/texts/ExoSouligne.h"
#include "exercises/texts/ExoSurligne.h"
#include "exercises/texts/ExoTrous.h"
#include "support/Disposition.h"
#include "support/Modales.h"


namespace {

QByteArray Repete(const char* motif, int n, const char* separateur = " ")
{
    QByteArray texte;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            texte += separateur;
        texte += QByteArray(motif).replace("#", QByteArray::number(i % 7 == 0 ? 1000 + i : i));
    }
    return texte;
}

class PagesLongues : public TexteTest {
protected:
    // Looks at the page; the number of its words and holes on show (none when it was refused).
    template <class Exo>
    int Examine(const char* nom, const QByteArray& ecran)
    {
        // A page that does not fit is refused with a message, answered as it shows.
        const FermeMessages messages;
        auto exo = LanceExo<Exo>({Ecran(ecran)});
        QTest::qWait(10);
        if (QPushButton* commencer = Bouton(exo.get(), "Btn_Commencer"); commencer && commencer->isVisible())
            commencer->click();
        const QStringList defauts = DefautsDisposition(exo.get());
        EXPECT_TRUE(defauts.isEmpty()) << nom << "\n" << defauts.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        int montres = 0;
        for (QWidget* w : exo->template findChildren<QWidget*>())
            if (w->isVisible() && (w->objectName() == QLatin1String("EtiqMot") || w->objectName() == QLatin1String("SaisieTrou")))
                ++montres;
        SauveCapture(exo.get(), QString::fromUtf8(nom) + QLatin1Char('_') + QString::number(montres));
        return montres;
    }
};

} // namespace

TEST_F(PagesLongues, EveryLengthShowsWholeOrIsRefused)
{
    for (int n : {1, 99, 100, 101, 10000}) {
        SCOPED_TRACE(n);
        const int trous = Examine<ExoTrous>("trous", "<Texte.Exercice>" + Repete("mot &lt;trou#&gt;", n) + "</Texte.Exercice>");
        const int mots = Examine<ExoSurligne>("surligne", "<Texte.Exercice>" + Repete("le [chat#] {dort}", n) + "</Texte.Exercice>"
                                                              "<Texte.DelimiteurBleu>noms</Texte.DelimiteurBleu>"
                                                              "<Texte.DelimiteurRouge>verbes</Texte.DelimiteurRouge>");
        const int phrase = Examine<ExoDesordrePhrase>("phrase", "<Texte.Exercice>" + Repete("mot#", n, "/") + "/</Texte.Exercice>");
        Examine<ExoSouligne>("souligne", "<Texte.Exercice>" + Repete("une &lt;vache#&gt; et un {fermier}", n) + "</Texte.Exercice>");
        Examine<ExoRelieTexte>("relie", "<Texte.Exercice>" + Repete("le chat#|le chaton#", n, "\n") + "</Texte.Exercice>");
        Examine<ExoDesordreParag>("paragraphes", "<Texte.Exercice>" + Repete("Paragraphe # de l'histoire.", n, "\n\n") + "</Texte.Exercice>");
        Examine<ExoQCM>("qcm", "<Texte.Question>" + Repete("question#", n) + "</Texte.Question><Texte.Reponse1>" + Repete("oui#", n)
                                   + "</Texte.Reponse1><Flag.ReponseVrai1>1</Flag.ReponseVrai1><Texte.Reponse2>non</Texte.Reponse2>");
        Examine<ExoSegmente>("segmente", "<Texte.Exercice>" + Repete("Le chat#.\xc2\xacIl_dort.", n) + "</Texte.Exercice>");
        // A short page shows whole; the longest are refused.
        if (n == 1) {
            EXPECT_GT(trous, 0);
            EXPECT_EQ(mots, 3);
            EXPECT_EQ(phrase, 1);
        } else if (n == 10000) {
            EXPECT_EQ(trous + mots + phrase, 0);
        }
    }
}
