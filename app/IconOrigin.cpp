#include "app/IconOrigin.h"

CPoint IconOrigin(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
  // Signed division truncates toward zero: a 30-pixel area with a 32-pixel icon gives 0.
  return CPoint((clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2);
}
