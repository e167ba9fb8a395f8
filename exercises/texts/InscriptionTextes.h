#pragma once
// Registers the text exercise types with the launcher.

// Registers every type of the text exercises library.
void InscritExercicesTextes();
