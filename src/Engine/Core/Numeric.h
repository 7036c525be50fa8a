#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

/// Arithmetic whose exact results the game's rules depend on.
namespace Quill::Engine {

/// Conversions to integers saturate at the ends of the type, and give 0 for NaN.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// All rounding sends halves to the even neighbour.
int RoundToInt(double value);
float Round(float value);
double Round(double value);
double RoundToDecimals(double value, int decimals);

/// Throws `ArgumentError` when `max` < `min`.
int Clamp(int value, int min, int max);
std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
/// Tests the lower bound first, so it accepts `max` < `min`.
float Clamp(float value, float min, float max);
double Clamp(double value, double min, double max);
/// The integer clamp that behaves like the float one, for bounds that can cross, such as 0 and count - 1.
int ClampLowerFirst(int value, int min, int max);
/// The float clamp that throws like the integer one.
float ClampChecked(float value, float min, float max);
float Clamp01(float value);

/// Whether the two differ by less than a millionth of the larger.
bool Approximately(float left, float right);
/// 1 for zero and above, -1 below.
float Sign(float value);
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Steps by at most `maxStep`, and ends exactly on the target.
float MoveTowards(float current, float target, float maxStep);
/// Wraps into 0 to `length`, also from below.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back again.
float PingPong(float value, float length);

/// Each holds `fraction` within 0 to 1.
float Lerp(float from, float to, float fraction);
Vec2 Lerp(Vec2 from, Vec2 to, float fraction);
Vec3 Lerp(Vec3 from, Vec3 to, float fraction);
Color Lerp(Color from, Color to, float fraction);

float LerpUnclamped(float from, float to, float fraction);
Vec2 LerpUnclamped(Vec2 from, Vec2 to, float fraction);
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float fraction);
Color LerpUnclamped(Color from, Color to, float fraction);

float SquaredLength(Vec2 vector);
float SquaredLength(Vec3 vector);
float Length(Vec2 vector);
float Length(Vec3 vector);
float Distance(Vec2 from, Vec2 to);
float Distance(Vec3 from, Vec3 to);
/// Zero for a vector no longer than 0.00001.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The game's vector equality: less than 0.00001 apart. The operator == compares exactly.
bool NearlyEqual(Vec2 left, Vec2 right);
bool NearlyEqual(Vec3 left, Vec3 right);

} // namespace Quill::Engine
