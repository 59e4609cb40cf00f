#pragma once
#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

#include "data/IniStore.h"

// Windows.dat beside the player file: where each resizable window was left, so that it
// comes back at that size and place. One section per window ("Main", "Standings",
// "Coach", "Review", "Help", "Preview") with the key Geometry, the window's size, place
// and maximised state as the windowing layer saves it (base64). A window is written
// only once it has been closed at a size or place of the user's making, so a user who
// never moves or resizes a window has no file; the options and player files never hold
// any of it.
class WindowPlaces {
public:
    explicit WindowPlaces(const QString& path);
    static QString WindowPlacesPath(const QString& dataDir);   // dataDir + "Windows.dat"

    // The saved geometry of the window; none when it was never saved or cannot be read.
    std::optional<QByteArray> Find(const std::string& window) const;
    // Saves the window's geometry. False when the file cannot be written (the window
    // then comes back at its first size next time; nothing else is lost).
    bool Keep(const std::string& window, const QByteArray& geometry);
    const QString& Path() const { return Store.Path(); }

private:
    IniStore Store;
};
