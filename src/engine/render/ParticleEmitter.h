// Sprays sprites along its object's +z while it runs. It has its own random numbers, so it never changes a race.
#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"

namespace vx {

/// Each Vec2 of two values is a range that every particle picks from.
struct ParticleDesc {
    MaterialPtr Look; ///< With the shader "Additive" or "Transparent".
    Rect Uv{0, 0, 1, 1};
    float Rate = 0;       ///< Particles a second.
    int Burst = 0;        ///< Particles at once, each time that the emitter starts.
    Vec2 Life{1};         ///< Seconds.
    float StartSpeed = 1; ///< m/s.
    /// The least start speed. Particles that move with their object need none taken off for the object's own speed.
    float MinSpeed = 0;
    float SpeedSpread = 0; ///< The share of the start speed that a particle may lack.
    float Cone = 0;        ///< Degrees from the axis; 180 is all round.
    Vec3 Box{0};           ///< Half the size of the space that particles start in.
    Vec2 Size{1};          ///< Metres.
    float Growth = 1;      ///< The size at the end of life, over that at its start.
    float Stretch = 0;     ///< Seconds of travel that a particle is drawn out over; 0 keeps it round.
    float Spin = 0;        ///< The most degrees a second, either way.
    Vec3 Acceleration{0};  ///< m/s², along the world's axes.
    float Drag = 0;        ///< The share of speed lost in a second.
    std::vector<Color> Colours{Colors::White}; ///< Spread evenly over a life.
    bool MovesWithObject = true;
};

class ParticleEmitter : public Listed<ParticleEmitter> {
public:
    /// In the object's space if it moves with the object, else in the world's.
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Age, Life, Size, Angle, Spin;
    };

    explicit ParticleEmitter(ParticleDesc desc = {}) : Desc(std::move(desc)) {}

    void SetStartSpeed(float speed) { Desc.StartSpeed = speed; }
    /// Drops every particle and gives the burst again.
    void Restart();
    const std::vector<Particle>& Particles() const { return mParticles; }
    Color ColourOf(const Particle& particle) const;

    void OnEnable() override;
    void OnAfterFrame() override;

    ParticleDesc Desc;
    bool IsEmitting = true;

private:
    void Emit(float age);
    void Advance(Particle& particle, float seconds) const;
    float Pick(float low, float high);

    std::vector<Particle> mParticles;
    float mOwed = 0; ///< The part of a particle that the rate has earned so far.
    bool mBurstIsDue = false;
    uint32_t mRandom = 0;
    uint32_t mStep = 0; ///< The random numbers' step, which tells this emitter's numbers from the others'.
};

} // namespace vx
