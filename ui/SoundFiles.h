#pragma once
#include <memory>

#include <QString>

#include "core/GameState.h"

class QSoundEffect;

// The game's sounds as the wave files of the program folder.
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
    std::unique_ptr<QSoundEffect> Effect;
};
