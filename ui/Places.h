#pragma once
#include <string>

class QWidget;
class WindowPlaces;

// Brings a resizable window back at the size and place it was left at, kept under
// `name` in the program's window-places file: restored as the window is first shown,
// and kept whenever it is hidden at a size or place other than the one it came up at.
// A window without a kept place comes up as it would have without this.
void KeepPlace(QWidget* window, WindowPlaces& places, const std::string& name);
// Whether the window came up at a kept place (a window that centres itself as it is
// shown leaves it there).
bool PlaceRestored(const QWidget* window);
