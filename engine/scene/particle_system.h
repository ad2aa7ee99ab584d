// Particle effects read from the standard particle property list: an emitter
// (gravity or radial) spawning textured quads whose colour, size and rotation
// move from start to end values over their life.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace vx {

struct ParticleConfig {
    enum class Emitter { Gravity = 0, Radial = 1 };
    Emitter emitter = Emitter::Gravity;
    int maxParticles = 50;
    float duration = -1;  // seconds of emission; -1 = forever
    float emissionRate = 0;  // particles per second (0: maxParticles / life)
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x
    float speed = 50, speedVar = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    Vec2 sourceVar;  // spawn area half-extents around the emitter
    float startSize = 10, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // endSize -1 = same as start
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar, endColor, endColorVar;
    // Radial emitters
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVar = 0;
    bool additive = false;
    std::string textureFile;

    // Reads the property list; false with a log line when it is not one.
    bool parse(const char* data, size_t size);
};

class ParticleSystem : public Node {
public:
    // Particles move with the emitter (Grouped) or stay where they were born (Free).
    enum class PositionType { Free, Grouped };

    // From a particle list found through the search paths; null if unreadable.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, Texture* texture);

    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void stopSystem() { active_ = false; }
    void resetSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const ParticleConfig& config() const { return config_; }
    // Particles draw from a private random sequence, so effects never change
    // the game's own draws; the seed makes an effect repeatable.
    void setSeed(long seed) { rng_.seed(seed); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(RenderContext& ctx, const Affine& world) override;

private:
    struct Particle {
        Vec2 pos, start, dir;  // pos: emitter space (grouped) or world (free)
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;  // radial emitter
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation;
        float timeLeft;
    };
    float random11();  // -1 .. 1
    void emit();

    ParticleConfig config_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    bool active_ = true, autoRemove_ = false;
    float emitCounter_ = 0, elapsed_ = 0;
    Rand48 rng_;
};

}  // namespace vx
