// A tiny synthesiser for the game's sounds: oscillators with envelopes, pitch
// sweeps, filtered noise bursts and a pattern-based music loop, rendered to a
// mono 16-bit WAV that the build encodes to MP3.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw };

struct Buffer {
    int rate = 22050;
    std::vector<float> s;
    void ensure(double seconds);
    double seconds() const { return static_cast<double>(s.size()) / rate; }
};

struct Env {
    double attack = 0.005;
    double decay = 6.0;  // exponential decay rate per second (0: flat)
    double release = 0.02;
};

void tone(Buffer& b, double at, double len, double f0, double f1, Wave w, double vol, const Env& env);
void noise(Buffer& b, double at, double len, double cutoffHz, double vol, double decay, long seed);

// One part of a recipe: "kind key=value ...". Kinds: blip, chime, chord, noise, music.
using Params = std::map<std::string, std::string>;
bool renderPart(Buffer& b, const std::string& kind, const Params& p, std::string& error);

// A whole recipe line after the sound's name: parts separated by "|".
bool renderRecipe(Buffer& b, const std::string& recipe, std::string& error);

// Scales the mix to `peak` (0..1) and softens both ends.
void finish(Buffer& b, double peak, double fadeSeconds);
bool writeWav(const Buffer& b, const std::string& path);

double midiHz(double note);

}  // namespace synth
