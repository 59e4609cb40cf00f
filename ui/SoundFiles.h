#pragma once
#include <memory>

#include <QString>

#include "core/GameState.h"

class QLibrary;

// The game's sounds as the wave files of the program folder, played through the sound
// module (quinrol-sound.so), which is loaded only when the first sound plays.
class SoundFiles final : public SoundOutput {
public:
    explicit SoundFiles(const QString& programDir);   // ends in '/'
    ~SoundFiles() override;

    // A missing file or a missing sound device is ignored: the game goes on silently.
    void Play(SoundKind kind) override;
    // The file that holds a kind of sound, in the program folder.
    QString FilePath(SoundKind kind) const;

private:
    QString Dir;
    bool Load();
    std::unique_ptr<QLibrary> Module;
    bool Tried = false;
    void* Player = nullptr;
    void (*PlayFile)(void*, const char16_t*, int) = nullptr;
    void (*ClosePlayer)(void*) = nullptr;
};
