#pragma once
// Registers the number exercise types with the launcher; called once at start-up.
void InscritExercicesNombres();
