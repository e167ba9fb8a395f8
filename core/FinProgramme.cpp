#include "core/FinProgramme.h"

#include <QCoreApplication>

namespace {

bool termine = false;
TerminaisonProgramme remplacant;

} // namespace

void TermineProgramme()
{
    if (remplacant) {
        remplacant();
        return;
    }
    termine = true;
    // Leaves every running event loop, the modal windows' included, then the main one.
    QCoreApplication::exit(0);
}

bool ProgrammeTermine()
{
    return termine;
}

void RemplaceTerminaisonProgramme(TerminaisonProgramme terminaison)
{
    remplacant = std::move(terminaison);
}
