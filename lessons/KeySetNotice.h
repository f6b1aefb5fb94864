#pragma once
// What the demonstration dialogs say when the main window has no keys yet.

// Code page 936.
extern const char KeysNotMadeText[];
