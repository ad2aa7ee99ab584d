// Sound for the game: short effects and one background music track, each
// with its own volume, in front of a backend that makes the noise. The
// default backend is silent and writes down every call, so tests can check
// which sound played, when and how loud.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vx {

// What a backend is asked to do. `name` is what the game asked for, `path`
// the file the search paths found ("" when none has it).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns an id > 0 for the playing effect, 0 when nothing plays.
    virtual int playEffect(const std::string& name, const std::string& path, bool loop, float volume) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& name, const std::string& path) = 0;

    virtual void playMusic(const std::string& name, const std::string& path, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True while music is sounding (not when paused or stopped).
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadMusic(const std::string& name, const std::string& path) = 0;
};

struct AudioEvent {
    enum class Kind {
        PlayEffect,
        StopEffect,
        StopAllEffects,
        EffectsVolume,
        PreloadEffect,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PreloadMusic,
    };
    Kind kind = Kind::PlayEffect;
    std::string name, path;
    bool loop = false;
    float volume = 0;  // the volume of its kind (effects or music) at the time of the call
    int id = 0;        // effect id (play and stop)
    uint64_t seq = 0;  // order of the calls, from 1
    double time = 0;   // the recorder's clock at the call
};

// The silent backend: plays nothing, remembers everything.
class RecordingAudioBackend : public AudioBackend {
public:
    // The clock stamped on each event; by default the director's game time.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Names of effects played so far, in order.
    std::vector<std::string> playedEffects() const;
    // Effects started and not stopped (sounds of a silent backend never end).
    const std::set<int>& activeEffects() const { return active_; }
    const std::string& currentMusic() const { return music_; }

    int playEffect(const std::string& name, const std::string& path, bool loop, float volume) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& name, const std::string& path) override;
    void playMusic(const std::string& name, const std::string& path, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return !music_.empty() && !paused_; }
    void setMusicVolume(float volume) override;
    void preloadMusic(const std::string& name, const std::string& path) override;

private:
    AudioEvent& record(AudioEvent::Kind kind, const std::string& name = {}, const std::string& path = {});

    std::function<double()> clock_;
    std::vector<AudioEvent> events_;
    uint64_t seq_ = 0;
    int nextId_ = 1;
    std::set<int> active_;
    std::string music_;
    bool paused_ = false;
    float effectsVolume_ = 1, musicVolume_ = 1;
};

class AudioEngine {
public:
    static AudioEngine& instance();

    // Effects: names resolve through the search paths.
    int playEffect(const std::string& name, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);  // clamped to [0, 1]
    float getEffectsVolume() const { return effectsVolume_; }
    void preloadEffect(const std::string& name);

    // Background music: one track at a time.
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);  // clamped to [0, 1]
    float getMusicVolume() const { return musicVolume_; }
    void preloadMusic(const std::string& name);

    // Installs a backend (it receives the current volumes); null puts a fresh
    // recording backend back.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recording backend when it is the one installed, else null.
    RecordingAudioBackend* recorder();

private:
    AudioEngine();
    std::unique_ptr<AudioBackend> backend_;
    float effectsVolume_ = 1, musicVolume_ = 1;
};

}  // namespace vx
