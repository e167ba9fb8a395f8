#pragma once
// Typing boxes whose text goes into the school's files.
class QLineEdit;

// The box takes only characters that the Windows-1252 files can store: any other character, typed
// or pasted, is left out, so that a name or a password is stored as it was typed.
void LimiteAuxCaracteres1252(QLineEdit* boite);
