/*
 * AudioEngine turns sound names into file paths, keeps the two clamped volumes and forwards each
 * request to whichever backend is installed. The recorder turns each request into an event instead
 * of a sound: record() stamps the common fields, then the calling method fills in the rest. It
 * also tracks active effect ids and the current track, so state queries get answers without any
 * audio device.
 */
#include "engine/runtime/audio.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"

namespace vx {
namespace {

float clampVolume(float v) {
    // Comparisons with NaN are false, so the negated test catches it, where v <= 0 would let it
    // through.
    if (!(v > 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}

std::string resolve(const std::string& name) {
    std::string path = Files::instance().fullPath(name);
    if (path.empty()) log("audio: %s not found", name.c_str());
    return path;
}

}  // namespace

// --- the recorder ---

AudioEvent& RecordingAudioBackend::record(AudioEvent::Kind kind, const std::string& name,
                                          const std::string& path) {
    AudioEvent e;
    e.kind = kind;
    e.name = name;
    e.path = path;
    // Counted apart from events_, so the numbering runs on after clear().
    e.seq = ++seq_;
    e.time = clock_ ? clock_() : Director::instance().getTotalTime();
    events_.push_back(std::move(e));
    // Callers complete the event through this reference; use it before the next record(), whose
    // push_back may move the events.
    return events_.back();
}

std::vector<std::string> RecordingAudioBackend::playedEffects() const {
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::PlayEffect) out.push_back(e.name);
    return out;
}

int RecordingAudioBackend::playEffect(const std::string& name, const std::string& path, bool loop,
                                      float volume) {
    AudioEvent& e = record(AudioEvent::Kind::PlayEffect, name, path);
    e.loop = loop;
    e.volume = volume;
    e.id = nextId_++;
    active_.insert(e.id);
    return e.id;
}

void RecordingAudioBackend::stopEffect(int id) {
    record(AudioEvent::Kind::StopEffect).id = id;
    // back() is the StopEffect event that the line above has just added.
    events_.back().volume = effectsVolume_;
    // An id that is not active is still recorded, but erasing it changes nothing.
    active_.erase(id);
}

void RecordingAudioBackend::stopAllEffects() {
    record(AudioEvent::Kind::StopAllEffects).volume = effectsVolume_;
    active_.clear();
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    record(AudioEvent::Kind::EffectsVolume).volume = volume;
}

void RecordingAudioBackend::preloadEffect(const std::string& name, const std::string& path) {
    record(AudioEvent::Kind::PreloadEffect, name, path).volume = effectsVolume_;
}

void RecordingAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop,
                                      float volume) {
    AudioEvent& e = record(AudioEvent::Kind::PlayMusic, name, path);
    e.loop = loop;
    e.volume = volume;
    music_ = name;
    paused_ = false;
}

void RecordingAudioBackend::stopMusic() {
    // Recorded before music_ is cleared, so the event still names the track that was stopped.
    record(AudioEvent::Kind::StopMusic, music_).volume = musicVolume_;
    music_.clear();
    paused_ = false;
}

void RecordingAudioBackend::pauseMusic() {
    record(AudioEvent::Kind::PauseMusic, music_).volume = musicVolume_;
    if (!music_.empty()) paused_ = true;
}

void RecordingAudioBackend::resumeMusic() {
    record(AudioEvent::Kind::ResumeMusic, music_).volume = musicVolume_;
    paused_ = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    record(AudioEvent::Kind::MusicVolume, music_).volume = volume;
}

void RecordingAudioBackend::preloadMusic(const std::string& name, const std::string& path) {
    record(AudioEvent::Kind::PreloadMusic, name, path).volume = musicVolume_;
}

// --- the engine ---

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

// A backend exists from the start, so the forwarding methods use backend_ without a null check.
AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The previous backend is destroyed here, so pointers from recorder() and references from
    // backend() to it end with this call.
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    // The new backend has not seen earlier volume changes, so both are sent at once. A fresh
    // recorder therefore begins with an EffectsVolume event, seq 1, and a MusicVolume event, seq
    // 2.
    backend_->setEffectsVolume(effectsVolume_);
    backend_->setMusicVolume(musicVolume_);
}

RecordingAudioBackend* AudioEngine::recorder() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

int AudioEngine::playEffect(const std::string& name, bool loop) {
    // The backend still hears of a sound that is missing: it plays nothing, a
    // recorder notes it, and the game goes on without it.
    return backend_->playEffect(name, resolve(name), loop, effectsVolume_);
}

void AudioEngine::stopEffect(int id) {
    // playEffect returns 0 when nothing plays, so callers may pass its result back unchecked; such
    // a call never reaches the backend.
    if (id > 0) backend_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    // The clamped value is stored, so the getter, later effects and a later backend all see the
    // same number: 1.5 becomes 1.
    effectsVolume_ = clampVolume(volume);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadEffect(const std::string& name) {
    backend_->preloadEffect(name, resolve(name));
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
    backend_->playMusic(name, resolve(name), loop, musicVolume_);
}

void AudioEngine::stopMusic() {
    backend_->stopMusic();
}
void AudioEngine::pauseMusic() {
    backend_->pauseMusic();
}
void AudioEngine::resumeMusic() {
    backend_->resumeMusic();
}
bool AudioEngine::isMusicPlaying() const {
    return backend_->isMusicPlaying();
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadMusic(const std::string& name) {
    backend_->preloadMusic(name, resolve(name));
}

}  // namespace vx
