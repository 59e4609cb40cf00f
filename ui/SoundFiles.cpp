/*
 * Maps a kind of sound to a wave file and plays it through functions resolved from a library at
 * run time. Play asks Load for the player on each call, but only the first call does the work. The
 * handle and function pointers it leaves serve Play and the destructor.
 */
#include "ui/SoundFiles.h"

#include <QFile>
#include <QLibrary>

#include "ui/Modules.h"

SoundFiles::SoundFiles(const QString& programDir) : Dir(programDir) {}

SoundFiles::~SoundFiles()
{
    // Members are destroyed after this body, so Module still exists while ClosePlayer runs.
    if (Player && ClosePlayer)
        ClosePlayer(Player);
}

bool SoundFiles::Load()
{
    if (Tried)
        return Player != nullptr;
    // Set before the attempt, so a failure is remembered too and later calls return false at once.
    Tried = true;
    QString error;   // without a sound module the game goes on silently
    auto module = LoadModule(QStringLiteral("quinrol-sound.so"), error, Dir);
    if (!module)
        return false;
    using Open = void* (*)();
    const auto open = reinterpret_cast<Open>(module->resolve("quinrol_sound_open"));
    PlayFile = reinterpret_cast<void (*)(void*, const char16_t*, int)>(module->resolve("quinrol_sound_play"));
    ClosePlayer = reinterpret_cast<void (*)(void*)>(module->resolve("quinrol_sound_close"));
    if (open && PlayFile && ClosePlayer && (Player = open()) != nullptr) {
        Module = std::move(module);
        return true;
    }
    return false;
}

QString SoundFiles::FilePath(SoundKind kind) const
{
    switch (kind) {
    case SoundKind::OneDie: return Dir + QStringLiteral("1dice.wav");
    case SoundKind::FewDice: return Dir + QStringLiteral("3dice.wav");
    case SoundKind::ManyDice: return Dir + QStringLiteral("5dice.wav");
    case SoundKind::FiveAlike: return Dir + QStringLiteral("Quinrol.wav");
    }
    return {};
}

void SoundFiles::Play(SoundKind kind)
{
    const QString file = FilePath(kind);
    // The file is tested first, so a missing one does not load the module.
    if (!QFile::exists(file) || !Load())
        return;
    PlayFile(Player, reinterpret_cast<const char16_t*>(file.utf16()), static_cast<int>(file.size()));
}
