#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprites/Sprite.h"

#include <vector>

namespace Quill::Engine {

/// A quantity that each particle draws for itself. In content: one number, or [least, most].
struct ParticleRange {
    float least = 0.0f;
    float most = 0.0f;

    static ParticleRange FromJson(const Json& json);
    Json ToJson() const;
};

/// Sparkles, bubbles, smoke and confetti. Lengths are in the object's own units, so its scale scales the effect.
class ParticleEmitter final : public Renderer, public IUpdatable {
public:
    static void Describe(TypeBuilder<ParticleEmitter>& type);

    /// Starts emitting from the beginning, together with the emitters below it.
    void Play();
    /// Stops emitting, here and below. The particles that are out live on.
    void Stop();
    /// Whether it emits or still has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// For how long one round emits, in seconds.
    float Duration() const { return _duration; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    Rect LocalBounds() const override;

private:
    struct Particle {
        /// Where the emitter was in the world when it was born.
        Vec3 birthplace;
        Vec2 position;
        Vec2 velocity;
        float size = 0.0f;
        float angle = 0.0f;
        float spin = 0.0f;
        float age = 0.0f;
        float lifetime = 0.0f;
        Engine::Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DrawContent(DrawContext& context) override;

    void BeginRound();
    void Emit(float seconds);
    void Spawn(int count);
    float Roll(ParticleRange range) { return _random.Range(range.least, range.most); }
    void AddQuad(const Particle& particle, Vec2 offset);

    /// Without one, particles are soft dots.
    Ref<Sprite> _sprite;
    Engine::Color _color;
    /// Each particle is also tinted by one of these.
    std::vector<Engine::Color> _colors;

    bool _playOnEnable = true;
    bool _loops = false;
    float _duration = 1.0f;
    /// How many come at once at the start of each round.
    int _burst = 0;
    /// How many come each second.
    float _rate = 0.0f;

    /// The size of the box in which they are born.
    Vec2 _area;
    float _direction = 90.0f;
    /// The whole angle of the fan around the direction.
    float _spread = 360.0f;
    ParticleRange _speed{1.0f, 1.0f};
    ParticleRange _lifetime{1.0f, 1.0f};
    ParticleRange _size{0.2f, 0.2f};
    ParticleRange _spin;
    Vec2 _gravity;
    float _drag = 0.0f;
    /// The size at death, as a share of the size at birth.
    float _endScale = 1.0f;
    /// Whether particles stay where they were born when the emitter moves on.
    bool _leavesTrail = false;

    Random _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _roundTime = 0.0f;
    /// The fraction of a particle that is due.
    float _backlog = 0.0f;
    Mesh _mesh;
};

} // namespace Quill::Engine
