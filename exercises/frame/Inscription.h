#pragma once
// Registers the exercise types of the frame library with the launcher.

// Registers every type built on the frame in this library.
void InscritExercicesCadre();
