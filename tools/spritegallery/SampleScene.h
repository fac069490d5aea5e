// The gallery's sheets: the drawing kit, sprite pages and two sample screens.
#pragma once
#include "platform/draw/Painter.h"

namespace fb::gallery {

void drawKitSheet(Painter& p);
int spritePageCount();
void drawSpritePage(Painter& p, int page);
void drawGameplayScene(Painter& p);
void drawMenuScene(Painter& p);

}  // namespace fb::gallery
