#pragma once
#include <QApplication>

// The application object: its notify() is the last net for an error that escapes a
// handler, so an error shows the error box and the program goes on.
class TQuinrolApplication : public QApplication {
public:
    TQuinrolApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Title, icon and window font shared by the program and the widget tests.
void SetUpApplication(QApplication& app);

// Makes the window font as large as the desktop's own text when that is larger than
// the design's, so the windows grow with it (the program, not the widget tests).
void UseDesktopTextSize(QApplication& app);

// Keeps the sound layer's reports of a machine without a usable sound device out of
// the terminal (a sound that cannot be played is simply not heard); every other
// message goes on to the handler installed before. SetUpApplication calls it.
void QuietSoundDeviceMessages();
