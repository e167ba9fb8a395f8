#pragma once
// Ending the program at once, from anywhere, without the main window's closing steps (no
// reminder, no question): after the new-year reset, when handing over to the update program,
// when the conversion of an old pupil base is declined.
//
// Every event loop returns, so that modal windows close and main() returns; the caller returns
// right after the call. Tests replace the routine to see that it was called.
#include <functional>

void TermineProgramme();

// True once the program is ending: the main window then closes without its closing steps.
bool ProgrammeTermine();

// Replaces what TermineProgramme does (tests); an empty function restores the real one.
using TerminaisonProgramme = std::function<void()>;
void RemplaceTerminaisonProgramme(TerminaisonProgramme terminaison);
