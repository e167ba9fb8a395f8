#pragma once
// Registers the word exercise types with the launcher.

// Registers every word exercise type of this library.
void InscritExercicesMots();
