#pragma once
// Dialog units to pixels, the way Windows maps a dialog template: horizontal
// units are a quarter of the average character width, vertical units an
// eighth of the character height, each value rounded on its own (MulDiv).

struct BaseUnits {
  int x;  // average character width
  int y;  // character height
};

struct PixelRect {
  int x, y, width, height;
};

int MulDiv(int number, int numerator, int denominator);
// From the width of "a".."z" "A".."Z" in the dialog font.
int AverageCharWidth(int alphabetWidth);
int DluToPixelsX(int dlu, BaseUnits units);
int DluToPixelsY(int dlu, BaseUnits units);
PixelRect MapDialogRect(int x, int y, int cx, int cy, BaseUnits units);
