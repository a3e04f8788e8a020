#include "engine/render/ParticleEmitter.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace vx {
namespace {

/// Bounds the cost of an emitter whose numbers are wrong.
constexpr size_t MostParticles = 512;

/// A number of the object's place under its root: the root's name, then its place among its siblings on each step
/// down. Objects made elsewhere in the scene leave it as it was, so that the same scene scatters its particles alike.
uint32_t PlaceNumber(const Object& object) {
    uint32_t number = 2166136261U;
    const auto mix = [&number](uint32_t value) { number = (number ^ value) * 16777619U; };
    if (const Object* parent = object.Parent()) {
        mix(PlaceNumber(*parent));
        const std::vector<Object*>& siblings = parent->Children();
        mix(uint32_t(std::ranges::find(siblings, &object) - siblings.begin()));
    } else {
        for (const char letter : object.Name()) {
            mix(uint8_t(letter));
        }
    }
    return number;
}

} // namespace

void ParticleEmitter::OnEnable() {
    Listed::OnEnable();
    Restart();
}

void ParticleEmitter::Restart() {
    mParticles.clear();
    mOwed = 0;
    mBurstIsDue = true;
}

Color ParticleEmitter::ColourOf(const Particle& particle) const {
    if (Desc.Colours.empty()) {
        return Colors::White;
    }
    const size_t last = Desc.Colours.size() - 1;
    const float place = Math::Clamp01(particle.Age / particle.Life) * float(last);
    const auto before = size_t(place);
    return Math::Lerp(Desc.Colours[before], Desc.Colours[std::min(before + 1, last)], place - float(before));
}

void ParticleEmitter::OnAfterFrame() {
    const float seconds = Time::Delta();
    for (Particle& particle : mParticles) {
        Advance(particle, seconds);
    }
    // The burst waits until now, when the object stands where it was moved to after being switched on.
    for (int i = 0; mBurstIsDue && i < Desc.Burst; ++i) {
        Emit(0);
    }
    mBurstIsDue = false;
    mOwed += IsEmitting ? Desc.Rate * seconds : 0;
    while (mOwed >= 1) {
        mOwed -= 1;
        Emit(mOwed / Desc.Rate);
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleEmitter::Emit(float age) {
    if (mParticles.size() >= MostParticles) {
        return;
    }
    const float along = Pick(std::cos(Desc.Cone * DegreesToRadians), 1);
    const float out = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = Pick(0, 2 * Pi);
    const float speed = std::max(Desc.StartSpeed, Desc.MinSpeed) * Pick(1 - Desc.SpeedSpread, 1);
    Particle particle{.Position = Desc.Box * Vec3{Pick(-1, 1), Pick(-1, 1), Pick(-1, 1)},
                      .Velocity = Vec3{out * std::cos(around), out * std::sin(around), along} * speed,
                      .Age = 0,
                      .Life = Pick(Desc.Life.x, Desc.Life.y),
                      .Size = Pick(Desc.Size.x, Desc.Size.y),
                      .Angle = Pick(0, 360),
                      .Spin = Pick(-Desc.Spin, Desc.Spin)};
    if (!Desc.MovesWithObject) {
        particle.Position = Owner().PointToWorld(particle.Position);
        particle.Velocity = Owner().Rotation() * particle.Velocity;
    }
    Advance(particle, age);
    mParticles.push_back(particle);
}

void ParticleEmitter::Advance(Particle& particle, float seconds) const {
    const Vec3 pull = Desc.MovesWithObject ? glm::conjugate(Owner().Rotation()) * Desc.Acceleration : Desc.Acceleration;
    particle.Velocity = (particle.Velocity + pull * seconds) / (1 + Desc.Drag * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
    particle.Age += seconds;
}

float ParticleEmitter::Pick(float low, float high) {
    if (!mStep) {
        // Taken at the first particle, when the emitter stands where it belongs. Odd, so that it walks every number.
        mStep = 1013904223U + 2 * PlaceNumber(Owner());
    }
    mRandom = mRandom * 1664525U + mStep;
    return low + (high - low) * float(mRandom >> 8) / float(1 << 24);
}

} // namespace vx
