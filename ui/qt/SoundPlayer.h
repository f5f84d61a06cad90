#pragma once

#include <string>

class QObject;
class QSoundEffect;

// Plays a wave file without waiting for it; a missing file or sound device is ignored.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::string& path) = 0;
};

// Plays through Qt Multimedia. The sound device is opened on the first Play only.
class WaveSoundPlayer : public SoundPlayer {
  public:
    explicit WaveSoundPlayer(QObject* parent) : parent_(parent) {}
    void Play(const std::string& path) override;

  private:
    QObject* parent_;
    QSoundEffect* effect_ = nullptr;
    // The file loads in the background; it plays as soon as it is ready.
    bool playWhenReady_ = false;
};
