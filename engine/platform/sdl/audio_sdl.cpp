/*
 * Plays sound through SDL_mixer. open() must succeed before anything sounds; until then the
 * playback calls do nothing. Files are loaded on first use, kept by path and freed together in
 * close(). Each started effect gets a fresh id, recorded against its channel, so a later stop
 * reaches that sound and not its successor.
 */
#include "engine/platform/sdl/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

#include "engine/base/log.h"

namespace vx {
namespace {

constexpr int kChannels = 32;

// Scales 0..1 to the mixer's range, and the added half rounds to nearest: 0.5 of 128 gives 64.
int mixVolume(float v) {
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool SdlAudioBackend::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound (%s)", SDL_GetError());
        return false;
    }
    // Missing MP3 support is only logged, since other formats can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("audio: MP3 support missing (%s)", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no sound device (%s)", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Zero marks a channel with no effect; real ids start at 1.
    channelIds_.assign(kChannels, 0);
    open_ = true;
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    close();
}

void SdlAudioBackend::close() {
    if (!open_) return;
    // Playback stops before the chunks and music are freed, and both are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [path, m] : musics_) Mix_FreeMusic(m);
    chunks_.clear();
    musics_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    if (!open_ || path.empty()) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    // A failed load is not stored, so the next request for that path tries the disk again.
    if (!c) {
        log("audio: cannot load %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path] = c;
    return c;
}

Mix_Music* SdlAudioBackend::music(const std::string& path) {
    if (!open_ || path.empty()) return nullptr;
    auto it = musics_.find(path);
    if (it != musics_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
        log("audio: cannot load %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    musics_[path] = m;
    return m;
}

int SdlAudioBackend::playEffect(const std::string&, const std::string& path, bool loop, float volume) {
    Mix_Chunk* c = chunk(path);
    if (!c) return 0;
    // Channel -1 asks for a free one. The last argument counts extra repeats: 0 plays once, -1
    // loops without end.
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channelIds_.size())) {
        if (ch >= 0) Mix_HaltChannel(ch);
        return 0;  // every channel is busy: the sound is dropped
    }
    // Set after the start because the channel isn't known before; this also replaces the volume
    // left by its previous sound.
    Mix_Volume(ch, mixVolume(volume));
    int id = nextId_++;
    channelIds_[ch] = id;
    return id;
}

void SdlAudioBackend::stopEffect(int id) {
    if (!open_) return;
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        // A channel that moved on to another sound keeps playing it.
        if (channelIds_[ch] == id) {
            channelIds_[ch] = 0;
            // An id stays recorded after its sound ends by itself, so the channel may already be
            // idle here.
            if (Mix_Playing(static_cast<int>(ch))) Mix_HaltChannel(static_cast<int>(ch));
        }
    }
}

void SdlAudioBackend::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    channelIds_.assign(channelIds_.size(), 0);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    // Channel -1 means all of them, so effects already playing change too.
    if (open_) Mix_Volume(-1, mixVolume(volume));
}

void SdlAudioBackend::preloadEffect(const std::string&, const std::string& path) {
    chunk(path);
}

void SdlAudioBackend::playMusic(const std::string&, const std::string& path, bool loop, float volume) {
    Mix_Music* m = music(path);
    if (!m) return;
    Mix_VolumeMusic(mixVolume(volume));
    // Unlike the channel call, this counts total plays: 1 is once, -1 repeats.
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) log("audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
}

void SdlAudioBackend::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudioBackend::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

bool SdlAudioBackend::isMusicPlaying() const {
    // SDL_mixer still reports paused music as playing, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

void SdlAudioBackend::preloadMusic(const std::string&, const std::string& path) {
    music(path);
}

bool tryInstallSdlAudio() {
    auto backend = std::make_unique<SdlAudioBackend>();
    // On failure the backend is destroyed here, and its close() returns at once because it never
    // opened.
    if (!backend->open()) {
        log("audio: staying silent");
        return false;
    }
    AudioEngine::instance().setBackend(std::move(backend));
    return true;
}

}  // namespace vx
