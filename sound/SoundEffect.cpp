// The sound module's three entry points, looked up by name by ui/SoundFiles.cpp: a
// player made, a wave file played on it (any sound still playing stops), the player gone.
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" {

Q_DECL_EXPORT void* quinrol_sound_open()
{
    return new QSoundEffect;
}

Q_DECL_EXPORT void quinrol_sound_play(void* player, const char16_t* file, int length)
{
    auto* effect = static_cast<QSoundEffect*>(player);
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(QString(reinterpret_cast<const QChar*>(file), length)));
    effect->play();
}

Q_DECL_EXPORT void quinrol_sound_close(void* player)
{
    delete static_cast<QSoundEffect*>(player);
}

}
