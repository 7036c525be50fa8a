/*
 * Simulates particles in the emitter's local space and draws them as one mesh of quads. Starting a
 * round only sets the clock and the burst; each update then moves the living particles, removes
 * the expired ones and spawns those now due. A backlog carries fractions of a particle from one
 * update to the next, so the rate holds at any frame length. Drawing rebuilds the mesh from the
 * current particles, working out fade, size and trail offset from what each stored at birth.
 */
#include "Engine/Graphics/ParticleEmitter.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/Transform.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quill::Engine {

namespace {

constexpr int MostParticles = 1000;

// The shares of its life in which a particle fades in and out.
constexpr float ParticleFadeIn = 0.1f;
constexpr float ParticleFadeOut = 0.4f;

/// What particles without a sprite look like.
struct SoftDot {
    SoftDot() {
        constexpr int size = 64;
        Bitmap pixels(size, size);
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                // The distance from the centre, in half widths. The dot is opaque up to 0.3 and
                // fades to nothing at 1, so the corners of the bitmap stay clear.
                const float distance = glm::length((Vec2(column, row) + 0.5f) / (size / 2.0f) - 1.0f);
                pixels.Set(column, row, {.a = Color32::ToByte(1.0f - glm::smoothstep(0.3f, 1.0f, distance))});
            }
        }
        texture = New<BitmapTexture>(pixels);
    }

    Ref<Texture> texture;
};

Vec2 HeadingOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

ParticleRange ParticleRange::FromJson(const Json& json) {
    // A single number fills both ends: 3 gives a range from 3 to 3.
    const Vec2 ends = json.IsNumber() ? Vec2(json.AsFloat()) : ReadJson<Vec2>(json);
    return {ends.x, ends.y};
}

Json ParticleRange::ToJson() const {
    return WriteJson(Vec2(least, most));
}

QUILL_REGISTER(ParticleEmitter, Renderer);

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Field<&ParticleEmitter::_sprite>("sprite")
        .Field<&ParticleEmitter::_color>("color")
        .Field<&ParticleEmitter::_colors>("colors")
        .Field<&ParticleEmitter::_playOnEnable>("playOnEnable")
        .Field<&ParticleEmitter::_loops>("loop")
        .Field<&ParticleEmitter::_duration>("duration")
        .Field<&ParticleEmitter::_burst>("burst")
        .Field<&ParticleEmitter::_rate>("rate")
        .Field<&ParticleEmitter::_area>("area")
        .Field<&ParticleEmitter::_direction>("direction")
        .Field<&ParticleEmitter::_spread>("spread")
        .Field<&ParticleEmitter::_speed>("speed")
        .Field<&ParticleEmitter::_lifetime>("lifetime")
        .Field<&ParticleEmitter::_size>("size")
        .Field<&ParticleEmitter::_spin>("spin")
        .Field<&ParticleEmitter::_gravity>("gravity")
        .Field<&ParticleEmitter::_drag>("drag")
        .Field<&ParticleEmitter::_endScale>("endScale")
        .Field<&ParticleEmitter::_leavesTrail>("trail")
        .Method<&ParticleEmitter::Play>("Play")
        .Method<&ParticleEmitter::Stop>("Stop")
        .Method<&ParticleEmitter::SetColor>("SetColor");
}

void ParticleEmitter::Play() {
    for (const Handle<ParticleEmitter>& emitter : GetComponentsInChildren<ParticleEmitter>()) {
        // Emitters that are switched off are passed over; those with `_playOnEnable` start by
        // themselves once enabled.
        if (emitter->IsActiveAndEnabled()) {
            emitter->BeginRound();
        }
    }
}

void ParticleEmitter::Stop() {
    for (const Handle<ParticleEmitter>& emitter : GetComponentsInChildren<ParticleEmitter>()) {
        emitter->_isEmitting = false;
    }
}

Rect ParticleEmitter::LocalBounds() const {
    // The box is symmetric about the origin, so the farthest particle on one side widens both.
    // With an area 2 wide, a particle at x = -3 of size 0.5 makes it run from -3.5 to 3.5.
    Vec2 reach = _area / 2.0f;
    for (const Particle& particle : _particles) {
        reach = glm::max(reach, glm::abs(particle.position) + particle.size);
    }
    return Rect::FromCorners(-reach, reach);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) {
        BeginRound();
    }
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    _isEmitting = false;
    // Without this, particles from before would reappear when the emitter is enabled again.
    _particles.clear();
}

void ParticleEmitter::Update() {
    const float seconds = Time::Delta();
    // An exponential makes the drag compound evenly: two steps of 0.01 seconds damp as much as one
    // of 0.02. A drag of 0 gives a factor of 1.
    const float damping = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + _gravity * seconds) * damping;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes last, so that newborn particles are not aged by the frame they appear in, and the
    // expired ones have already made room under the limit.
    if (_isEmitting) {
        Emit(seconds);
    }
}

void ParticleEmitter::DrawContent(DrawContext& context) {
    if (_particles.empty()) {
        return;
    }
    // Particles move with the emitter by default. For a trail, the birthplace is brought into
    // today's local space and added, which cancels how far the emitter has moved since.
    const Matrix worldToLocal = GetTransform()->WorldToLocal();
    _mesh.Clear();
    _mesh.UseTexture(_sprite ? _sprite->Texture() : Global<SoftDot>().texture);
    for (const Particle& particle : _particles) {
        AddQuad(particle, _leavesTrail ? Vec2(TransformPoint(worldToLocal, particle.birthplace)) : Vec2());
    }
    DrawMesh(context, _mesh, _color);
}

// Particles already out are kept. The backlog is set, not added to, so nothing due from an earlier
// round carries over.
void ParticleEmitter::BeginRound() {
    _isEmitting = true;
    _roundTime = 0.0f;
    // The burst waits for the next update, since a pooled effect is moved into place after it is switched on.
    _backlog = static_cast<float>(_burst);
}

void ParticleEmitter::Emit(float seconds) {
    // Only time within the round counts: at 0.9 of a 1 second round, a frame of 0.25 adds 0.1
    // seconds' worth. With a rate of 10, a full frame of 0.25 adds 2.5, of which two spawn and 0.5
    // waits.
    _backlog += _rate * std::clamp(_duration - _roundTime, 0.0f, seconds);
    _roundTime += seconds;
    const int due = FloorToInt(_backlog);
    _backlog -= static_cast<float>(due);
    // The backlog has already been reduced by all that were due, so those beyond the limit are
    // dropped, not postponed.
    Spawn(std::min(due, MostParticles - ParticleCount()));
    if (_roundTime >= _duration) {
        _isEmitting = _loops;
        _roundTime = 0.0f;
        // Spawned by the next update if the emitter loops. Otherwise emission has ended, and
        // `BeginRound` overwrites this.
        _backlog += static_cast<float>(_burst);
    }
}

void ParticleEmitter::Spawn(int count) {
    for (int index = 0; index < count; ++index) {
        Particle& particle = _particles.emplace_back();
        particle.birthplace = GetTransform()->Position();
        particle.position = _area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
        // Half the spread lies on either side: a direction of 90 with a spread of 60 gives
        // headings from 60 to 120 degrees.
        particle.velocity = HeadingOf(_direction + _spread * Roll({-0.5f, 0.5f}));
        particle.velocity *= Roll(_speed);
        particle.size = Roll(_size);
        particle.spin = Roll(_spin);
        // Only spinning particles start at a random angle; the others stay upright.
        particle.angle = particle.spin != 0.0f ? Roll({0.0f, 360.0f}) : 0.0f;
        particle.lifetime = Roll(_lifetime);
        particle.color = _colors.empty() ? Engine::Color::White() : _random.Pick(_colors);
    }
}

void ParticleEmitter::AddQuad(const Particle& particle, Vec2 offset) {
    const float life = InverseLerp(0.0f, particle.lifetime, particle.age);
    // Life runs from 0 at birth to 1 at death, and the smallest of the three terms sets the
    // opacity. With a lifetime of 2, an age of 0.1 is a life of 0.05 and half opacity while fading
    // in; an age of 1.6 is 0.8 and half opacity while fading out.
    const float opacity = std::min({life / ParticleFadeIn, (1.0f - life) / ParticleFadeOut, 1.0f});
    const Color32 color = Color32::From(particle.color.WithAlpha(particle.color.a * opacity));

    const float heightToWidth = _sprite ? _sprite->PixelSize().y / _sprite->PixelSize().x : 1.0f;
    // The size is the width, and the height follows from the sprite's proportions: a picture of
    // 100 by 50 pixels is half as high as wide. `up` is `right` turned by a quarter, so the quad
    // rotates as a whole.
    const Vec2 right = HeadingOf(particle.angle) * particle.size * Lerp(1.0f, _endScale, life);
    const Vec2 up = Vec2(-right.y, right.x) * heightToWidth;
    const auto corner = [&](float u, float v) {
        return Vertex{{particle.position + offset + right * (u - 0.5f) + up * (v - 0.5f), 0.0f}, {u, v}, color};
    };
    _mesh.AddQuad(corner(0.0f, 0.0f), corner(0.0f, 1.0f), corner(1.0f, 1.0f), corner(1.0f, 0.0f));
}

} // namespace Quill::Engine
