// Word pages of every length as a person sees them: texts of 1, 99, 100, 101 and 10,000 words
// to rebuild, to write on the letter keys or to transform, each page whole on the screen or
// refused, never cut, covered or out of the window.
#include "MotsEssai.h"

#include "exercises/words/ExoDicteeMots.h"
#include "exercises/words/ExoReconstitution.h"
#include "exercises/words/ExoTransforme.h"
#include "support/Disposition.h"
#include "support/Modales.h"

#include <QPushButton>
#include <QTest>

namespace {

QString Repete(const char* motif, int n)
{
    QStringList mots;
    for (int i = 0; i < n; ++i)
        mots.append(QString::fromUtf8(motif).replace(QLatin1Char('#'), QString::number(i % 7 == 0 ? 1000 + i : i)));
    return mots.join(QLatin1Char(' '));
}

class PagesLonguesMots : public MotsTest {
protected:
    template <class Exo>
    void Examine(const QString& nom, const QString& cles)
    {
        // A page that does not fit is refused with a message, answered as it shows.
        const FermeMessages messages;
        auto exo = MotsTest::Lance<Exo>(DescriptionMots({EcranExercice(cles)}, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
        exo->show();
        QTest::qWait(20);
        if (auto* commencer = exo->template findChild<QPushButton*>(QStringLiteral("Btn_Commencer")); commencer && commencer->isVisible())
            commencer->click();
        const QStringList defauts = DefautsDisposition(exo.get());
        EXPECT_TRUE(defauts.isEmpty()) << nom.toStdString() << "\n" << defauts.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        SauveCapture(exo.get(), nom);
    }
};

} // namespace

TEST_F(PagesLonguesMots, EveryLengthShowsWholeOrIsRefused)
{
    for (int n : {1, 99, 100, 101, 10000}) {
        SCOPED_TRACE(n);
        const QString suffixe = QStringLiteral("_%1").arg(n);
        Examine<ExoReconstitution>(QStringLiteral("reconstitution") + suffixe,
                                   QStringLiteral("<Texte.Exercice>") + Repete("chat#", n) + QStringLiteral("</Texte.Exercice>"));
        Examine<ExoDicteeMots>(QStringLiteral("dictee") + suffixe,
                               QStringLiteral("<Texte.Exercice>") + Repete("lapin#", n) + QStringLiteral("</Texte.Exercice>"));
        Examine<ExoTransforme>(QStringLiteral("transforme") + suffixe,
                               QStringLiteral("<Texte.ExerciceDepart>") + Repete("chat#", n)
                                   + QStringLiteral("</Texte.ExerciceDepart><Texte.Exercice>") + Repete("chats#", n)
                                   + QStringLiteral("</Texte.Exercice>"));
    }
}
