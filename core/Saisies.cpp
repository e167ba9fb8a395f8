#include "core/Saisies.h"

#include "platform/Codec1252.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Drops the characters that the code page cannot hold rather than refusing the whole edit, so
// that a pasted text keeps the rest of its characters.
class Validateur1252 : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texte, int& position) const override
    {
        QString garde;
        garde.reserve(texte.size());
        int avant = 0;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (CodeWindows1252(texte[i]) >= 0)
                garde.append(texte[i]);
            else if (i < position)
                ++avant;
        }
        if (garde.size() != texte.size()) {
            texte = garde;
            position -= avant;
        }
        return Acceptable;
    }
};

} // namespace

void LimiteAuxCaracteres1252(QLineEdit* boite)
{
    boite->setValidator(new Validateur1252(boite));
}
