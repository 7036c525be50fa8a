/*
 * Draws pseudo-random numbers from a 64-bit state, with one set of run-wide generators and test
 * scripts reached through `Global`. Default-made generators take their seed from the run's seed
 * generator, so the order in which they are made decides their sequences. Integer and real draws
 * look at their script first and fall back on `NextBits`, so a scripted draw leaves the
 * generator's state untouched.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

namespace Quill::Engine {
namespace {

std::uint64_t SeedFromMachine() {
    std::random_device device;
    // Widened to 64 bits before the shift, which would otherwise push the first draw out of a
    // 32-bit value.
    const std::uint64_t high = device();
    return high << 32 | device();
}

/// Sets the identifiers' stream apart from the seeds' stream of the same run.
constexpr std::uint64_t IdentifierStream = 0x6964656E74696669;

/// What all generators of one run have in common.
struct RunRandomness {
    // Must stay declared before `shared`, whose initializer draws from it. The members are given
    // seeds outright because the default constructor asks for this very structure.
    Random seeds{SeedFromMachine()};
    Random shared{seeds.NextBits()};
    Random identifiers{SeedFromMachine()};
    std::vector<int> scriptedIntegers;
    std::vector<double> scriptedFractions;
};

int TakeScriptedInteger(std::vector<int>& script, int min, int max) {
    // The entry is taken out before the check, so a draw that throws is used up as well.
    const int result = RemoveAt(script, 0);
    if (result < min || result >= max) {
        throw OutOfRangeError("The scripted draw " + std::to_string(result) + " is not in [" + std::to_string(min) +
                              ", " + std::to_string(max) + ").");
    }
    return result;
}

} // namespace

Random::Random() : _state(Global<RunRandomness>().seeds.NextBits()) {}

Random& Random::Shared() {
    return Global<RunRandomness>().shared;
}

Random& Random::Identifiers() {
    return Global<RunRandomness>().identifiers;
}

void Random::SeedRun(std::uint64_t seed) {
    // The seeds must be replaced first, since `Random()` on the next line draws from them.
    // Generators that already exist keep their state, and the scripts are not cleared.
    Global<RunRandomness>().seeds = Random(seed);
    Shared() = Random();
    Identifiers() = Random(seed ^ IdentifierStream);
}

void Random::ScriptIntegers(std::initializer_list<int> results) {
    AddRange(Global<RunRandomness>().scriptedIntegers, results);
}

void Random::ScriptFractions(std::initializer_list<double> fractions) {
    AddRange(Global<RunRandomness>().scriptedFractions, fractions);
}

int Random::Range(int min, int max) {
    // An empty range uses up neither a scripted entry nor generator state.
    if (max <= min) {
        return min;
    }
    if (std::vector<int>& script = Global<RunRandomness>().scriptedIntegers; !script.empty()) {
        return TakeScriptedInteger(script, min, max);
    }
    // With 64 bits for a span of at most 32, the remainder's bias is below one in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
    // `std::lerp` gives exactly `max` for a fraction of 1, which keeps the upper end reachable.
    return std::lerp(min, max, Value());
}

int Random::Next() {
    return Next(std::numeric_limits<int>::max());
}

float Random::Value() {
    if (!Global<RunRandomness>().scriptedFractions.empty()) {
        return static_cast<float>(NextDouble());
    }
    // A float holds 24-bit integers exactly, so dividing by the largest one lets the result reach
    // exactly 1.
    constexpr float largest24Bits = 0xFFFFFF;
    return static_cast<float>(NextBits() >> 40) / largest24Bits;
}

double Random::NextDouble() {
    if (std::vector<double>& script = Global<RunRandomness>().scriptedFractions; !script.empty()) {
        return RemoveAt(script, 0);
    }
    // The top 53 bits fill a double's precision; the largest result is 1 - 2^-53, just short of 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

Vec2 Random::InsideUnitCircle() {
    // The angle is drawn before the distance, and scripted fractions must come in that order.
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // lands at distance 0.5.
    const float distance = std::sqrt(Value());
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

std::uint64_t Random::NextBits() {
    // SplitMix64.
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

} // namespace Quill::Engine
