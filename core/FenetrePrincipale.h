#pragma once
// The main window as other windows see it: every window takes its caption and icon.
//
// The main window registers itself when it loads and stays loaded for the whole run.
class QWidget;

void InscritFenetrePrincipale(QWidget* fenetre);
// The main window, or nullptr while none is registered.
QWidget* FenetrePrincipale();
