#include "ui/SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

SoundFiles::SoundFiles(const QString& programDir) : Dir(programDir) {}

SoundFiles::~SoundFiles()
{
    if (Player && ClosePlayer)
        ClosePlayer(Player);
}

bool SoundFiles::Load()
{
    if (Tried)
        return Player != nullptr;
    Tried = true;
    // Beside the sounds (a build folder), beside the program, or where it installs.
    const QString exeDir = QCoreApplication::applicationDirPath();
    for (const QString& dir : {Dir, exeDir, QDir::cleanPath(exeDir + QStringLiteral("/" QUINROL_SOUND_FROM_BIN))}) {
        auto module = std::make_unique<QLibrary>(QDir(dir).filePath(QStringLiteral("quinrol-sound.so")));
        if (!QFile::exists(module->fileName()) || !module->load())
            continue;
        using Open = void* (*)();
        const auto open = reinterpret_cast<Open>(module->resolve("quinrol_sound_open"));
        PlayFile = reinterpret_cast<void (*)(void*, const char16_t*, int)>(module->resolve("quinrol_sound_play"));
        ClosePlayer = reinterpret_cast<void (*)(void*)>(module->resolve("quinrol_sound_close"));
        if (open && PlayFile && ClosePlayer && (Player = open()) != nullptr) {
            Module = std::move(module);
            return true;
        }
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
    if (!QFile::exists(file) || !Load())
        return;
    PlayFile(Player, reinterpret_cast<const char16_t*>(file.utf16()), static_cast<int>(file.size()));
}
