#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Quill::Engine {

/// A pseudo-random generator that gives the same sequence for a seed on every machine. Not for keys or secrets.
class Random {
public:
    /// A generator of its own, seeded from the run's seed, so that a seeded run repeats exactly.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The generator that the whole game shares.
    static Random& Shared();
    /// The generator of identifiers. It follows the run's seed on a stream of its own, so that the identifiers made
    /// along the way, as each screen opens, take nothing from the seeds of the game's generators.
    static Random& Identifiers();
    /// Restarts the shared generator and the seeds of those made from now on. Without it, each run differs.
    static void SeedRun(std::uint64_t seed);

    /// For tests: the next integer draws, by whichever generator, give these. One outside its range throws.
    static void ScriptIntegers(std::initializer_list<int> results);
    /// For tests: the next real draws land this far, from 0 to 1, through their range.
    static void ScriptFractions(std::initializer_list<double> fractions);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 up to but not including `count`.
    int Next(int count) { return Range(0, count); }
    /// From 0 to 2147483646.
    int Next();
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to but not including 1.
    double NextDouble();
    Vec2 InsideUnitCircle();
    /// 64 raw bits; never scripted.
    std::uint64_t NextBits();

    /// Throws `OutOfRangeError` for an empty list.
    template <class T>
    T Pick(const std::vector<T>& list) {
        return At(list, Next(Count(list)));
    }

    /// Works from the last item down, with one draw for each but the first.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int count = Count(list); count > 1; --count) {
            std::swap(list[Next(count)], list[count - 1]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace Quill::Engine
