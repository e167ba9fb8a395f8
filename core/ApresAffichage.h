#pragma once
// Work that a window asks for while it loads but that needs the window on screen: a message
// shown over it, its closing.
#include <functional>

class QWidget;

// Runs the action once the window shows, after the showing has finished (from the event loop,
// so a modal window's own loop is running by then). A window already shown runs it from the
// event loop at once. Nothing runs when the window is destroyed first.
void ApresAffichage(QWidget* fenetre, std::function<void()> action);
