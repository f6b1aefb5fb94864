#pragma once
// What assistive technology reads beyond each widget's own interface.

// The application's accessible root lists the open system menus beside the
// windows, as Qt's own does not list pop-ups. Call before the QApplication
// is made: the root is made once, on first use.
void InstallAccessibility();
