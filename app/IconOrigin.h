#pragma once
// Where the icon of a minimised window is drawn: centred in the client area,
// never at a negative position when the icon is one pixel larger.

#include "platform/CRect.h"

CPoint IconOrigin(int clientWidth, int clientHeight, int iconWidth, int iconHeight);
