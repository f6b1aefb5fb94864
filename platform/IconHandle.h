#pragma once
// What an HICON stands for: the images of one icon resource.

#include <QIcon>
#include <QPixmap>

#include "platform/WinTypes.h"

struct HICON__ {
  UINT id = 0;
  QPixmap large;  // 32 x 32
  QPixmap small;  // 16 x 16
  QIcon icon;     // every size
};
