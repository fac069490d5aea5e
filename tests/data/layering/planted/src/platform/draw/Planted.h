// A fixture of the layering check: an engine header that reaches up into the game.
#pragma once
#include "platform/draw/Painter.h"
#include "core/sound/TypeClip.h"
