/*
 * Checks the audio engine mostly through its recording backend, which notes each call as an event
 * instead of making sound. The fixture installs a new recorder per test and gives it a clock the
 * test sets by hand, so event times are exact. Tests call the engine and then read the recorder's
 * events, which carry the volume and time in force at the moment of the call. Where SDL is built
 * in, two more tests cover the SDL backend: one drives it directly on SDL's dummy device, the
 * other makes its installation fail and expects the recorder to stay.
 */
#include "engine/runtime/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "io_util.h"
#include "support/paths.h"
#include "vexa_config.h"
#if VEXA_HAVE_SDL
#include "engine/platform/sdl/audio_sdl.h"
#endif

namespace {

using vx::AudioEngine;
using vx::AudioEvent;
using Kind = vx::AudioEvent::Kind;

class AudioTest : public iot::FilesTest {
  protected:
    // The volumes are reset before the backend is replaced, because the engine is a singleton and
    // keeps what an earlier test set. A newly installed backend is told both volumes at once,
    // which would leave two events in the log; the final clear removes them so that tests can
    // index events from 0.
    void SetUp() override {
        FilesTest::SetUp();
        put("sounds/small.mp3", "not really sound");
        put("sounds/MainBG.mp3", "nor this");
        vx::Files::instance().setSearchPaths({"sounds"});
        auto& audio = AudioEngine::instance();
        audio.setEffectsVolume(1);
        audio.setMusicVolume(1);
        audio.setBackend(nullptr);  // a fresh recorder
        rec_ = audio.recorder();
        ASSERT_NE(rec_, nullptr);
        // The clock reads now_ through this, so the recorder must not be used after the fixture is
        // gone; TearDown replaces it for that reason.
        rec_->setClock([this] { return now_; });
        rec_->clear();
    }
    void TearDown() override {
        AudioEngine::instance().setBackend(nullptr);
        FilesTest::TearDown();
    }
    // Borrowed from the engine, which owns the backend. It is good only until the next setBackend
    // call.
    vx::RecordingAudioBackend* rec_ = nullptr;
    double now_ = 0;
};

TEST_F(AudioTest, RecordsWhichEffectPlayedWhenAndHowLoud) {
    auto& audio = AudioEngine::instance();
    now_ = 1.5;
    int a = audio.playEffect("small.mp3");
    audio.setEffectsVolume(0.25f);
    now_ = 2.0;
    int b = audio.playEffect("small.mp3", true);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(rec_->activeEffects(), (std::set<int>{a, b}));
    audio.stopEffect(b);
    EXPECT_EQ(rec_->activeEffects(), (std::set<int>{a}));

    // The four events are play a, effects volume, play b and stop b. The first keeps volume 1
    // although the volume changed later, since each event holds the values of its own moment.
    const auto& ev = rec_->events();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].kind, Kind::PlayEffect);
    EXPECT_EQ(ev[0].name, "small.mp3");
    EXPECT_EQ(ev[0].path, root_ + "sounds/small.mp3");
    EXPECT_FALSE(ev[0].loop);
    EXPECT_EQ(ev[0].volume, 1.0f);
    EXPECT_EQ(ev[0].time, 1.5);
    EXPECT_EQ(ev[1].kind, Kind::EffectsVolume);
    EXPECT_EQ(ev[2].kind, Kind::PlayEffect);
    EXPECT_TRUE(ev[2].loop);
    EXPECT_EQ(ev[2].volume, 0.25f);
    EXPECT_EQ(ev[2].time, 2.0);
    EXPECT_EQ(ev[3].kind, Kind::StopEffect);
    EXPECT_EQ(ev[3].id, b);
    // Sequence numbers are compared with the first event's, because clear need not restart the
    // count at a fixed value.
    for (size_t i = 0; i < ev.size(); ++i) EXPECT_EQ(ev[i].seq, ev[0].seq + i);
    // This list is a history: b stays in it although it was stopped, unlike in activeEffects.
    EXPECT_EQ(rec_->playedEffects(), (std::vector<std::string>{"small.mp3", "small.mp3"}));

    audio.stopAllEffects();
    EXPECT_TRUE(rec_->activeEffects().empty());
}

TEST_F(AudioTest, MusicPlaysPausesResumesAndStops) {
    auto& audio = AudioEngine::instance();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setMusicVolume(0);  // a switched-off music plays at volume 0
    audio.playMusic("MainBG.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(rec_->currentMusic(), "MainBG.mp3");
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Pausing and resuming after a stop must not bring the stopped track back.
    audio.pauseMusic();
    audio.resumeMusic();  // nothing to resume
    EXPECT_FALSE(audio.isMusicPlaying());

    // Event 0 is the volume change made before playMusic, so the play itself is event 1.
    const auto& ev = rec_->events();
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev[1].kind, Kind::PlayMusic);
    EXPECT_TRUE(ev[1].loop);
    EXPECT_EQ(ev[1].volume, 0.0f);
}

TEST_F(AudioTest, VolumesAreClampedAndHandedToANewBackend) {
    auto& audio = AudioEngine::instance();
    // NAN needs its own case because every ordered comparison with it is false, so a simple min
    // and max clamp could let it through; it has to end as 0.
    const std::pair<float, float> cases[] = {{1.5f, 1}, {-2, 0}, {0.5f, 0.5f}, {NAN, 0}, {INFINITY, 1}};
    for (auto [in, out] : cases) {
        audio.setEffectsVolume(in);
        audio.setMusicVolume(in);
        EXPECT_EQ(audio.getEffectsVolume(), out) << in;
        EXPECT_EQ(audio.getMusicVolume(), out) << in;
    }
    // Two different values, so that a mix-up of effects and music volume on the new backend would
    // show.
    audio.setEffectsVolume(0.75f);
    audio.setMusicVolume(0.25f);
    audio.setBackend(std::make_unique<vx::RecordingAudioBackend>());
    // rec_ still points at the replaced recorder from here on, so the checks go through this
    // pointer.
    auto* fresh = audio.recorder();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->events().size(), 2u);
    EXPECT_EQ(fresh->events()[0].kind, Kind::EffectsVolume);
    EXPECT_EQ(fresh->events()[0].volume, 0.75f);
    EXPECT_EQ(fresh->events()[1].kind, Kind::MusicVolume);
    EXPECT_EQ(fresh->events()[1].volume, 0.25f);
}

TEST_F(AudioTest, MissingSoundsAreLoggedAndPlayNothingReal) {
    iot::LogCapture log;
    AudioEngine::instance().preloadEffect("ghost.mp3");
    AudioEngine::instance().playEffect("ghost.mp3");
    EXPECT_TRUE(log.contains("ghost.mp3"));
    // Both calls are recorded even though the file was not found, so a test can still see what the
    // game asked for.
    ASSERT_EQ(rec_->events().size(), 2u);
    EXPECT_EQ(rec_->events()[0].kind, Kind::PreloadEffect);
    EXPECT_EQ(rec_->events()[1].path, "");
    // Stopping id 0 is ignored and leaves no event, so callers need not check the id first.
    AudioEngine::instance().stopEffect(0);  // the id of a sound that never played
    EXPECT_EQ(rec_->events().size(), 2u);
}

#if VEXA_HAVE_SDL
// A short mono 16-bit WAV of a square wave.
std::string squareWav(int samples) {
    // The sign flips every 20 samples, so one wave takes 40, about 551 Hz at 22050 samples a
    // second.
    std::string data;
    for (int i = 0; i < samples; ++i) {
        int16_t v = (i / 20) % 2 ? 8000 : -8000;
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    // These copy the number's bytes as they lie in memory. WAV is little-endian, so the header is
    // right on little-endian machines.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // With 22050 samples the data is 44100 bytes, one second of sound, and the RIFF size is 36 +
    // 44100 = 44136. The 36 is the header after the size field: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's own header.
    return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) +
           u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

// Sets an environment variable for one scope and puts the former state back at its end. The name
// is kept as a pointer and not copied, so it must outlive the object; string literals do.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv gave.
        // had_ tells a variable that was set but empty from one that was not set, which the
        // destructor must unset again.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST_F(AudioTest, SdlBackendPlaysThroughTheDummyDevice) {
    // Must come before open, as SDL looks at this variable when it picks its audio driver.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    put("sounds/beep.wav", squareWav(22050));
    vx::SdlAudioBackend sdl;
    ASSERT_TRUE(sdl.open());
    const std::string path = root_ + "sounds/beep.wav";
    int a = sdl.playEffect("beep.wav", path, true, 0.5f);
    int b = sdl.playEffect("beep.wav", path, false, 1.0f);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    sdl.stopEffect(a);
    sdl.stopAllEffects();
    iot::LogCapture log;
    // A sound that cannot be loaded gives id 0, while real ids start above it.
    EXPECT_EQ(sdl.playEffect("gone.wav", "", false, 1), 0);
    EXPECT_EQ(sdl.playEffect("junk", root_ + "sounds/small.mp3", false, 1), 0);  // not a sound file
    EXPECT_TRUE(log.contains("small.mp3"));

    // The game's sounds are MP3: as effects and as music.
    const std::string mp3 = vt::fixture("io/sounds/beep.mp3");
    EXPECT_GT(sdl.playEffect("beep.mp3", mp3, false, 1.0f), 0);
    sdl.playMusic("beep.mp3", mp3, true, 0.3f);
    EXPECT_TRUE(sdl.isMusicPlaying());
    sdl.stopMusic();

    sdl.playMusic("beep.wav", path, true, 0.3f);
    EXPECT_TRUE(sdl.isMusicPlaying());
    sdl.pauseMusic();
    EXPECT_FALSE(sdl.isMusicPlaying());
    sdl.resumeMusic();
    EXPECT_TRUE(sdl.isMusicPlaying());
    sdl.stopMusic();
    EXPECT_FALSE(sdl.isMusicPlaying());
}

TEST_F(AudioTest, WithoutADeviceTheRecorderStays) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    iot::LogCapture log;
    EXPECT_FALSE(vx::tryInstallSdlAudio());
    EXPECT_FALSE(log.lines().empty());
    // The same pointer shows that the failed attempt did not replace the backend, not even with
    // another recorder.
    EXPECT_EQ(AudioEngine::instance().recorder(), rec_);
    AudioEngine::instance().playEffect("small.mp3");
    EXPECT_EQ(rec_->playedEffects().size(), 1u);
}
#endif

}  // namespace
