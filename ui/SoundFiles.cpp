#include "ui/SoundFiles.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

SoundFiles::SoundFiles(const QString& programDir) : Dir(programDir) {}

SoundFiles::~SoundFiles() = default;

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
    if (!QFile::exists(file))
        return;
    if (!Effect)
        Effect = std::make_unique<QSoundEffect>();
    Effect->stop();
    Effect->setSource(QUrl::fromLocalFile(file));
    Effect->play();
}
