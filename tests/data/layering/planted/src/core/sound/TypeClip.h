// A fixture of the layering check: the game header the engine must not see.
#pragma once
#include "platform/draw/Planted.h"
