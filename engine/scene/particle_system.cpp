/*
 * Turns a property list into a ParticleConfig, then emits, moves and draws short-lived quads from
 * it. parse() flattens the list into text pairs and converts them to numbers; initWithFile() adds
 * the texture and passes both to initWithConfig(). While the node is on stage, update() emits new
 * particles, steps the live ones, erases the dead and can remove the finished node. emit() makes a
 * particle's random choices once, at birth, as start values and changes per second, which update()
 * then applies and draw() reads.
 */
#include "engine/scene/particle_system.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/texture_cache.h"

namespace vx {
namespace {

using Dict = std::map<std::string, std::string>;

// Falls back to def when the key is missing, when its text does not start with a number, or when
// the number is infinite or NaN. Text after the number is ignored, so "12px" reads as 12.
float num(const Dict& d, const char* key, float def = 0) {
    auto it = d.find(key);
    if (it == d.end()) return def;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    return (end && end != it->second.c_str() && std::isfinite(v)) ? v : def;
}

Color4F color(const Dict& d, const std::string& prefix) {
    return {num(d, (prefix + "Red").c_str()), num(d, (prefix + "Green").c_str()), num(d, (prefix + "Blue").c_str()),
            num(d, (prefix + "Alpha").c_str())};
}

}  // namespace

bool ParticleConfig::parse(const char* data, size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) {
        log("particles: not a property list");
        return false;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        log("particles: the property list has no dictionary");
        return false;
    }
    Dict d;
    // Keys and values are siblings in one row, so a value is the node right after its key. A
    // repeated key overwrites the earlier one.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node v = k.next_sibling();
        if (!v) break;
        std::string type = v.name();
        // A boolean is carried by its tag name and has no text, so it is stored as 1 or 0 for
        // num() to read.
        if (type == "true" || type == "false")
            d[k.text().get()] = type == "true" ? "1" : "0";
        else
            d[k.text().get()] = v.text().get();
    }
    // Any value but 1 gives a gravity emitter. The fields are assigned even when their keys are
    // absent, so a missing angle or speed becomes 0 here, not the 90 or 50 a fresh ParticleConfig
    // starts with.
    emitter = num(d, "emitterType") == 1 ? Emitter::Radial : Emitter::Gravity;
    maxParticles = std::clamp(int(num(d, "maxParticles", 50)), 0, 10000);
    duration = num(d, "duration", -1);
    life = std::max(0.0f, num(d, "particleLifespan", 1));
    lifeVar = num(d, "particleLifespanVariance");
    emissionRate = num(d, "emissionRate");
    angle = num(d, "angle");
    angleVar = num(d, "angleVariance");
    speed = num(d, "speed");
    speedVar = num(d, "speedVariance");
    gravity = {num(d, "gravityx"), num(d, "gravityy")};
    radialAccel = num(d, "radialAcceleration");
    radialAccelVar = num(d, "radialAccelVariance");
    tangentialAccel = num(d, "tangentialAcceleration");
    tangentialAccelVar = num(d, "tangentialAccelVariance");
    sourceVar = {num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey")};
    startSize = num(d, "startParticleSize");
    startSizeVar = num(d, "startParticleSizeVariance");
    // Negative is the mark for "no end size": emit() then reuses the particle's own start size,
    // variance included.
    endSize = num(d, "finishParticleSize", -1);
    endSizeVar = num(d, "finishParticleSizeVariance");
    startSpin = num(d, "rotationStart");
    startSpinVar = num(d, "rotationStartVariance");
    endSpin = num(d, "rotationEnd");
    endSpinVar = num(d, "rotationEndVariance");
    startColor = color(d, "startColor");
    startColorVar = color(d, "startColorVariance");
    endColor = color(d, "finishColor");
    endColorVar = color(d, "finishColorVariance");
    maxRadius = num(d, "maxRadius");
    maxRadiusVar = num(d, "maxRadiusVariance");
    minRadius = num(d, "minRadius");
    rotatePerSecond = num(d, "rotatePerSecond");
    rotatePerSecondVar = num(d, "rotatePerSecondVariance");
    additive = num(d, "blendFuncDestination") == 1;  // ONE: light adds up
    textureFile = d.count("textureFileName") ? d["textureFileName"] : "";
    return true;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createWith<ParticleSystem>(&ParticleSystem::initWithFile, plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    return createWith<ParticleSystem>(&ParticleSystem::initWithConfig, config, texture);
}

// Fails only if the list can't be read or parsed. A missing texture is logged and the effect still
// runs, with a null texture.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::vector<uint8_t> bytes;
    if (!Files::instance().readBytes(plistFile, bytes)) {
        log("particles: cannot read %s", plistFile.c_str());
        return false;
    }
    ParticleConfig c;
    if (!c.parse(reinterpret_cast<const char*>(bytes.data()), bytes.size())) return false;
    Texture* t = nullptr;
    if (!c.textureFile.empty()) {
        // Next to the list first, then through the search paths.
        std::string full = Files::instance().fullPath(plistFile);
        // Keeps the trailing slash: "fx/a.plist" gives "fx/". With no slash, npos + 1 wraps to 0
        // and the folder is empty.
        std::string dir = full.substr(0, full.find_last_of('/') + 1);
        t = Files::fileExists(dir + c.textureFile) ? TextureCache::instance().addImage(dir + c.textureFile)
                                                   : TextureCache::instance().addImage(c.textureFile);
        if (!t) log("particles: %s has no texture %s; drawing plain squares", plistFile.c_str(), c.textureFile.c_str());
    }
    return initWithConfig(c, t);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture* texture) {
    config_ = config;
    texture_ = texture;
    // update() stops emitting at maxParticles, so with this space reserved the vector need not
    // grow while the effect runs.
    particles_.reserve(size_t(config.maxParticles));
    setAnchorPoint({0, 0});
    // A fixed seed makes a new effect look the same each time. Call setSeed() after this, or it is
    // overwritten.
    rng_.seed(4242);
    return true;
}

// Restarts emission and drops live particles at once. The random sequence carries on from where it
// was, so a second run matches the first only if the seed is set again.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Maps 0 to -1 and 0x7FFFFFFF to 1, so "base + variance * random11()" spreads evenly to both sides
// of the base.
float ParticleSystem::random11() { return float(rng_.next()) / float(0x7FFFFFFF) * 2.0f - 1.0f; }

// Each random11() call advances the shared sequence, so adding, dropping or moving a draw changes
// how every later particle looks for a given seed.
void ParticleSystem::emit() {
    const ParticleConfig& c = config_;
    Particle p{};
    p.timeLeft = std::max(0.0f, c.life + c.lifeVar * random11());
    Vec2 local(c.sourceVar.x * random11(), c.sourceVar.y * random11());
    // Free particles are stored in world space, so an emitter that moves on leaves them behind.
    // draw() reads pos by the current type, so switching the type while particles are alive would
    // misplace them.
    p.pos = positionType_ == PositionType::Free ? convertToWorldSpace(local) : local;
    p.start = positionType_ == PositionType::Free ? convertToWorldSpace(Vec2()) : Vec2();
    auto pick = [&](const Color4F& base, const Color4F& var) {
        return Color4F{std::clamp(base.r + var.r * random11(), 0.f, 1.f), std::clamp(base.g + var.g * random11(), 0.f, 1.f),
                       std::clamp(base.b + var.b * random11(), 0.f, 1.f), std::clamp(base.a + var.a * random11(), 0.f, 1.f)};
    };
    Color4F start = pick(c.startColor, c.startColorVar);
    Color4F end = pick(c.endColor, c.endColorVar);
    // Divisor for the per-second changes below; 1 stands in for a zero life to avoid dividing by
    // zero. With 2 seconds to live, red going from 1 to 0 changes by -0.5 per second.
    float t = p.timeLeft > 0 ? p.timeLeft : 1;
    p.color = start;
    p.deltaColor = {(end.r - start.r) / t, (end.g - start.g) / t, (end.b - start.b) / t, (end.a - start.a) / t};
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * random11());
    p.deltaSize = (endSize - p.size) / t;
    p.rotation = c.startSpin + c.startSpinVar * random11();
    p.deltaRotation = (c.endSpin + c.endSpinVar * random11() - p.rotation) / t;
    float a = degToRad(c.angle + c.angleVar * random11());
    if (c.emitter == ParticleConfig::Emitter::Gravity) {
        float s = c.speed + c.speedVar * random11();
        p.dir = {std::cos(a) * s, std::sin(a) * s};
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
    } else {
        p.radius = c.maxRadius + c.maxRadiusVar * random11();
        // Reaches minRadius just as the life runs out: from 100 to 20 over 4 seconds is -20 per
        // second.
        p.deltaRadius = (c.minRadius - p.radius) / t;
        p.angle = a;
        // Holds radians per second despite its name, because update() adds it straight to the
        // angle, which is in radians.
        p.degreesPerSecond = degToRad(c.rotatePerSecond + c.rotatePerSecondVar * random11());
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    const ParticleConfig& c = config_;
    if (active_) {
        // With no rate given, a full set is spread over one lifetime: 50 particles living 2
        // seconds gives 25 per second. With no life either, nothing is emitted.
        float rate = c.emissionRate > 0 ? c.emissionRate : (c.life > 0 ? c.maxParticles / c.life : 0);
        if (rate > 0) {
            emitCounter_ += dt;
            float every = 1.0f / rate;
            // Emits as many as the elapsed time has earned and keeps the rest. At 20 per second, a
            // 0.12 second frame emits two and carries 0.02 over.
            while (emitCounter_ >= every && particles_.size() < size_t(c.maxParticles)) {
                emit();
                emitCounter_ -= every;
            }
            // While the system is full, saved time is held to one interval; otherwise a long wait
            // would be released as a burst once places free up.
            if (particles_.size() >= size_t(c.maxParticles)) emitCounter_ = std::min(emitCounter_, every);
        }
        elapsed_ += dt;
        // Stops emission only; particles already born live out their time. The test follows the
        // emission step, so a duration of 0 still gets one update of emitting.
        if (c.duration >= 0 && elapsed_ >= c.duration) active_ = false;
    }
    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        if (p.timeLeft <= 0) continue;
        if (c.emitter == ParticleConfig::Emitter::Gravity) {
            Vec2 radial = p.pos - p.start;
            float len = radial.length();
            // A particle exactly on its start point has no outward direction. It gets zero here,
            // so only gravity acts on it and nothing is divided by zero.
            radial = len > 0 ? radial / len : Vec2();
            // The outward direction turned 90 degrees counter-clockwise: (1, 0) becomes (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = c.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
            // Velocity changes before position, so this frame's acceleration already counts in
            // this frame's move.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            Vec2 centre = p.start;
            // Replaces the position from emit(), so the spawn offset has no effect on radial
            // emitters. The minus signs put angle 0 to the left: radius 100 lands at x - 100.
            p.pos = {centre.x - std::cos(p.angle) * p.radius, centre.y - std::sin(p.angle) * p.radius};
        }
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                   p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
    // Keeps the survivors in birth order, so the order in which draw() adds their quads stays
    // steady.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.timeLeft <= 0; }),
                     particles_.end());
    // Must stay the last step: leaving the parent may release the last reference to this node, so
    // no member may be touched afterwards.
    if (!active_ && particles_.empty() && autoRemove_) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(RenderContext& ctx, const Affine& world) {
    if (!ctx.list || particles_.empty() || displayedOpacity_ == 0) return;
    // The quads below are all multiplied by the node's world transform, so free particles are
    // first brought back from world to node space.
    Affine toNode = positionType_ == PositionType::Free ? getWorldToNodeTransform() : Affine::identity();
    for (const Particle& p : particles_) {
        Vec2 at = positionType_ == PositionType::Free ? toNode.apply(p.pos) : p.pos;
        float half = p.size * 0.5f;
        float r = degToRad(p.rotation);
        float cr = std::cos(r), sr = std::sin(r);
        // Centred on the particle, turned clockwise by its rotation.
        Affine local{cr, -sr, sr, cr, 0, 0};
        // A quad grows from its corner, so the corner offset is turned too and the centre stays
        // put. Unrotated, size 10 at (100, 50) starts at (95, 45).
        Vec2 corner = local.applyVector({-half, -half});
        local.tx = at.x + corner.x;
        local.ty = at.y + corner.y;
        QuadCommand q;
        q.texture = texture_;
        if (texture_) q.texRect = Rect(0, 0, float(texture_->width()), float(texture_->height()));
        q.transform = world * local;
        q.size = {p.size, p.size};
        // Clamps here because update() lets colours drift past 0 and 1. Adding 0.5 rounds: 0.5
        // with a tint of 255 gives 128.
        auto ch = [](float v, uint8_t tint) { return uint8_t(std::clamp(v, 0.f, 1.f) * tint + 0.5f); };
        q.color = {ch(p.color.r, displayedColor_.r), ch(p.color.g, displayedColor_.g), ch(p.color.b, displayedColor_.b),
                   ch(p.color.a, displayedOpacity_)};
        q.blend = config_.additive ? BlendMode::Additive : BlendMode::Normal;
        ctx.list->addQuad(std::move(q));
    }
}

}  // namespace vx
