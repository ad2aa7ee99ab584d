/*
 * Turns a one-line text recipe into samples and then into a WAV file. renderRecipe splits the line
 * into parts, renderPart reads each part's settings and picks a generator, and the generators add
 * their samples to one shared Buffer, which grows as needed, so parts may overlap. finish has to
 * run after the last part, because it scales and fades the whole mix, and writeWav then converts
 * the result to 16 bits. Random numbers come from generators seeded locally, so a recipe does not
 * depend on what was rendered before it.
 */
#include "tools/assetdocs/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "engine/base/random.h"

namespace synth {

namespace {

// The phase counts cycles, not radians; taking off the floor leaves the position within the
// current cycle, from 0 up to 1.
double osc(Wave w, double phase) {
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * M_PI * f);
        case Wave::Triangle:
            // f = 0 gives -1, 0.25 gives 0 and 0.5 gives the peak of 1.
            return 1.0 - 4.0 * std::fabs(f - 0.5);
        case Wave::Square:
            return f < 0.5 ? 0.6 : -0.6;  // squares are loud; keep them level with the rest
        case Wave::Saw:
            return (2.0 * f - 1.0) * 0.7;
    }
    return 0;
}

// An unknown name leaves w untouched. music relies on this to keep its default lead, while
// renderPart turns the false into an error.
bool parseWave(const std::string& s, Wave& w) {
    if (s == "sine")
        w = Wave::Sine;
    else if (s == "tri")
        w = Wave::Triangle;
    else if (s == "square")
        w = Wave::Square;
    else if (s == "saw")
        w = Wave::Saw;
    else
        return false;
    return true;
}

// The whole text has to parse as a number: "12x" falls back to def without an error.
double num(const Params& p, const std::string& k, double def) {
    auto it = p.find(k);
    if (it == p.end()) return def;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    return end && *end == '\0' ? v : def;
}

// Items that do not parse are dropped, so "60,x,67" gives two values. The result can be empty,
// which callers check before using it.
std::vector<double> list(const Params& p, const std::string& k) {
    std::vector<double> out;
    auto it = p.find(k);
    if (it == p.end()) return out;
    std::stringstream ss(it->second);
    std::string item;
    while (std::getline(ss, item, ',')) {
        char* end = nullptr;
        double v = std::strtod(item.c_str(), &end);
        if (end && *end == '\0') out.push_back(v);
    }
    return out;
}

// The default decay comes from the caller because each kind of part rings for a different time.
Env envOf(const Params& p, double defDecay) {
    Env e;
    e.attack = num(p, "attack", e.attack);
    e.decay = num(p, "decay", defDecay);
    e.release = num(p, "release", e.release);
    return e;
}

// A music loop: a chord progression with a bass, a soft pad, an arpeggiated
// melody drawn from the chord tones and light percussion. Every bar is one chord.
void music(Buffer& b, const Params& p) {
    double bpm = num(p, "bpm", 100);
    // At 100 bpm a beat lasts 0.6 s and a four-beat bar 2.4 s, so the default eight bars take 19.2
    // s.
    double beat = 60.0 / bpm;
    double root = num(p, "root", 60);
    std::vector<double> prog = list(p, "prog");
    // Chords are semitone offsets from root: with root 60 the default gives 60, 65, 67 and 60. A
    // short list wraps round over the bars.
    if (prog.empty()) prog = {0, 5, 7, 0};
    int bars = static_cast<int>(num(p, "bars", 8));
    bool minor = num(p, "minor", 0) != 0;
    double vol = num(p, "vol", 0.5);
    double drums = num(p, "drums", 1);
    Wave lead = Wave::Triangle;
    auto it = p.find("lead");
    if (it != p.end()) parseWave(it->second, lead);
    // This seed decides the melody pattern; the percussion below takes its seeds from the bar and
    // beat.
    vx::Rand48 rng;
    rng.seed(static_cast<long>(num(p, "seed", 1)));
    b.ensure(bars * 4 * beat);
    const int majorTriad[3] = {0, 4, 7}, minorTriad[3] = {0, 3, 7};
    const int* triad = minor ? minorTriad : majorTriad;
    // A melody pattern of eight eighth notes, reused each bar so the loop has a hook.
    int pattern[8];
    for (int& n : pattern) n = static_cast<int>(rng.next() % 7) - 1;  // -1: rest
    for (int bar = 0; bar < bars; ++bar) {
        double t0 = bar * 4 * beat;
        double chordRoot = root + prog[bar % prog.size()];
        Env pad{0.25, 0.3, 0.3};
        for (int k = 0; k < 3; ++k)
            tone(b, t0, 4 * beat, midiHz(chordRoot + triad[k]), midiHz(chordRoot + triad[k]), Wave::Sine,
                 vol * 0.16, pad);
        Env bass{0.01, 2.5, 0.05};
        for (int q = 0; q < 4; q += 2)
            tone(b, t0 + q * beat, 1.8 * beat, midiHz(chordRoot - 24), midiHz(chordRoot - 24), Wave::Triangle,
                 vol * 0.45, bass);
        Env pluck{0.005, 5.0, 0.04};
        for (int e = 0; e < 8; ++e) {
            // The pattern starts one step later every two bars: bars 0 and 1 begin at step 0, bars
            // 2 and 3 at step 1.
            int n = pattern[(e + bar / 2) % 8];
            if (n < 0) continue;
            // n % 3 picks the chord tone, an octave above the pad. With chordRoot 60 in major, n =
            // 4 picks triad[1] and gives 60 + 12 + 4 = 76.
            double note = chordRoot + 12 + triad[n % 3] + 12 * (n / 3 == 2 ? 1 : 0);
            tone(b, t0 + e * beat / 2, beat * 0.9, midiHz(note), midiHz(note), lead, vol * 0.22, pluck);
        }
        if (drums > 0) {
            // Hiss falls between the beats and a tone dropping from 110 to 45 Hz on beats 0 and 2.
            // bar * 8 + q differs for each hit, so the hisses are not copies of one another.
            for (int q = 0; q < 4; ++q) {
                noise(b, t0 + q * beat + beat / 2, 0.05, 7000, vol * 0.06 * drums, 60, bar * 8 + q);
                if (q % 2 == 0)
                    tone(b, t0 + q * beat, 0.15, 110, 45, Wave::Sine, vol * 0.35 * drums,
                         Env{0.002, 18, 0.02});
            }
        }
    }
}

}  // namespace

// Note 69 is 440 Hz and 12 semitones double it, so 81 is 880 Hz. Fractions work too, which lets
// bend be fractional.
double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Grows but does not shrink; the added samples are silent and the existing mix is kept.
void Buffer::ensure(double seconds) {
    size_t n = static_cast<size_t>(std::ceil(seconds * rate));
    if (s.size() < n) s.resize(n, 0.0f);
}

// Adds to what is already in the buffer. at must not be negative, since it becomes an unsigned
// index, and f0 must not be zero, since the sweep divides by it.
void tone(Buffer& b, double at, double len, double f0, double f1, Wave w, double vol, const Env& env) {
    if (len <= 0) return;
    b.ensure(at + len);
    size_t start = static_cast<size_t>(at * b.rate);
    size_t n = static_cast<size_t>(len * b.rate);
    // Phase is summed sample by sample, so a changing frequency bends the wave without a jump.
    double phase = 0;
    for (size_t i = 0; i < n && start + i < b.s.size(); ++i) {
        double t = static_cast<double>(i) / b.rate;
        // Halfway from 110 to 45 Hz this gives their geometric mean, about 70 Hz.
        double f = f0 * std::pow(f1 / f0, t / len);  // exponential sweep sounds even
        phase += f / b.rate;
        // Linear rise, then exponential fall: with decay 6 the level is down to about 37% a sixth
        // of a second after the attack. A zero attack or release skips its division.
        double a = t < env.attack ? t / env.attack : std::exp(-env.decay * (t - env.attack));
        double tail = len - t;
        if (tail < env.release) a *= tail / env.release;
        b.s[start + i] += static_cast<float>(vol * a * osc(w, phase));
    }
}

void noise(Buffer& b, double at, double len, double cutoffHz, double vol, double decay, long seed) {
    if (len <= 0) return;
    b.ensure(at + len);
    vx::Rand48 rng;
    rng.seed(seed);
    size_t start = static_cast<size_t>(at * b.rate);
    size_t n = static_cast<size_t>(len * b.rate);
    // One-pole low-pass: the cut-off shapes a hiss into a thump or a swish.
    double k = 1.0 - std::exp(-2 * M_PI * cutoffHz / b.rate);
    double y = 0;
    for (size_t i = 0; i < n && start + i < b.s.size(); ++i) {
        double t = static_cast<double>(i) / b.rate;
        // Centres the draw on zero: 0 gives -1 and 2^30 gives 0.
        double x = static_cast<double>(rng.next()) / 1073741824.0 - 1.0;
        // y moves the fraction k towards each new draw. A cut-off of 2000 Hz at 22050 samples a
        // second gives k of about 0.43; a lower one smooths more.
        y += k * (x - y);
        // A 2 ms rise here and a 10 ms fall below keep the burst from clicking at its ends.
        double a = std::exp(-decay * t) * std::min(1.0, t / 0.002);
        double tail = len - t;
        if (tail < 0.01) a *= tail / 0.01;
        b.s[start + i] += static_cast<float>(vol * a * y);
    }
}

// The wave is checked before the kind, so a bad name fails even a noise or music part, which does
// not use it.
bool renderPart(Buffer& b, const std::string& kind, const Params& p, std::string& error) {
    double at = num(p, "at", 0);
    double vol = num(p, "vol", 0.5);
    Wave w = Wave::Sine;
    auto wi = p.find("wave");
    if (wi != p.end() && !parseWave(wi->second, w)) {
        error = "unknown wave '" + wi->second + "'";
        return false;
    }
    if (kind == "blip") {
        double f0 = num(p, "freq", 880), f1 = num(p, "to", f0), len = num(p, "len", 0.1);
        tone(b, at, len, f0, f1, w, vol, envOf(p, 10));
    } else if (kind == "chime" || kind == "chord") {
        std::vector<double> notes = list(p, "notes");
        if (notes.empty()) {
            error = kind + " needs notes=";
            return false;
        }
        // A chord is a chime with no step. Three notes with step 0.1 start at 0, 0.1 and 0.2 s
        // after at.
        double step = kind == "chime" ? num(p, "step", 0.1) : 0.0;
        double len = num(p, "len", 0.3);
        double bend = num(p, "bend", 0);
        for (size_t i = 0; i < notes.size(); ++i) {
            double f = midiHz(notes[i]);
            tone(b, at + step * i, len, f, midiHz(notes[i] + bend), w, vol,
                 envOf(p, kind == "chime" ? 7 : 2.5));
            // The overtone stays a sine at twice the starting pitch and does not follow bend.
            if (num(p, "octave", 0) > 0)
                tone(b, at + step * i, len, 2 * f, 2 * f, Wave::Sine, vol * 0.25, envOf(p, 9));
        }
    } else if (kind == "noise") {
        noise(b, at, num(p, "len", 0.2), num(p, "cutoff", 2000), vol, num(p, "decay", 12),
              static_cast<long>(num(p, "seed", 7)));
    } else if (kind == "music") {
        music(b, p);
    } else {
        error = "unknown part kind '" + kind + "'";
        return false;
    }
    return true;
}

// On failure, earlier parts stay in the buffer, so the caller should drop it, as buildSound does
// by returning before writeWav.
bool renderRecipe(Buffer& b, const std::string& recipe, std::string& error) {
    std::stringstream parts(recipe);
    std::string part;
    bool any = false;
    while (std::getline(parts, part, '|')) {
        std::stringstream words(part);
        std::string kind, word;
        // A blank stretch between bars is skipped; any catches a recipe made of nothing else.
        if (!(words >> kind)) continue;
        Params p;
        while (words >> word) {
            auto eq = word.find('=');
            if (eq == std::string::npos) {
                error = "expected key=value, got '" + word + "'";
                return false;
            }
            p[word.substr(0, eq)] = word.substr(eq + 1);
        }
        if (!renderPart(b, kind, p, error)) return false;
        any = true;
    }
    if (!any) error = "empty recipe";
    return any;
}

void finish(Buffer& b, double peak, double fadeSeconds) {
    float m = 0;
    for (float v : b.s) m = std::max(m, std::fabs(v));
    // A silent buffer skips the division by zero. Otherwise the gain works both ways: with a peak
    // of 0.5, a maximum of 2 is scaled by 0.25 and one of 0.1 by 5.
    if (m > 0) {
        float g = static_cast<float>(peak / m);
        for (float& v : b.s) v *= g;
    }
    // Capped at half the buffer so the two fades do not overlap in a very short sound. 0.004 s at
    // 22050 is 88 samples.
    size_t f = std::min(b.s.size() / 2, static_cast<size_t>(fadeSeconds * b.rate));
    for (size_t i = 0; i < f; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(f);
        b.s[i] *= a;
        b.s[b.s.size() - 1 - i] *= a;
    }
}

bool writeWav(const Buffer& b, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Values are written as they lie in memory, and WAV fields are little-endian, so this needs a
    // little-endian host.
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t bytes = static_cast<uint32_t>(b.s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8 bytes: the 44-byte header minus 8 is 36, plus the
    // samples.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The format block: 16 bytes long, PCM, one channel, sample rate, bytes per second, bytes per
    // frame and bits per sample. A change of sample format has to touch these together.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(b.rate));
    u32(static_cast<uint32_t>(b.rate * 2));
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (float v : b.s) {
        // Clamping comes first, because a value beyond full scale would not fit into 16 bits.
        int16_t x = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        std::fwrite(&x, 2, 1, f);
    }
    // The error flag has to be read before fclose ends the use of f. fclose flushes the last
    // bytes, so its result counts as well, and it runs even after a failed write.
    bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace synth
