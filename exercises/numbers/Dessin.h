#pragma once
// The picture canvas is shared by every family of picture exercises and by the frame's picture
// loader, so it lives in exercises/frame; this header keeps the number types' include short.
#include "exercises/frame/Dessin.h"
