#include "ui/qt/SoundPlayer.h"

#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

void WaveSoundPlayer::Play(const std::string& path) {
    if (effect_ == nullptr) {
        effect_ = new QSoundEffect(parent_);
        QObject::connect(effect_, &QSoundEffect::statusChanged, effect_, [this] {
            if (playWhenReady_ && effect_->status() == QSoundEffect::Ready) {
                playWhenReady_ = false;
                effect_->play();
            }
        });
    }
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(path));
    if (effect_->source() == source && effect_->status() == QSoundEffect::Ready) {
        effect_->play();
        return;
    }
    playWhenReady_ = true;
    effect_->setSource(source);
}
