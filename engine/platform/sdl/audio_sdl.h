// Sound through SDL2_mixer: effects as loaded chunks on mixer channels, one
// streamed music track, each with its own volume.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/runtime/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace vx {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; false (with a log line) when there is none.
    bool open();
    ~SdlAudioBackend() override;

    int playEffect(const std::string& name, const std::string& path, bool loop, float volume) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& name, const std::string& path) override;
    void playMusic(const std::string& name, const std::string& path, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void preloadMusic(const std::string& name, const std::string& path) override;

private:
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);
    void close();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> musics_;
    std::vector<int> channelIds_;  // the effect id playing on each channel
    int nextId_ = 1;
    float effectsVolume_ = 1;
};

// Puts SDL sound behind AudioEngine. Without an audio device it leaves the
// silent backend in place, logs one line and returns false.
bool tryInstallSdlAudio();

}  // namespace vx
