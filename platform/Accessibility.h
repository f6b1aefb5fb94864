#pragma once
// What assistive technology reads beyond each widget's own interface.

// The application's accessible root lists the open system menus beside the
// windows, as Qt's own does not list pop-ups, and a static text that
// announces itself is read as a notification. Call before the QApplication
// is made and before any control exists: Qt keeps the first interface made
// for an object.
void InstallAccessibility();
