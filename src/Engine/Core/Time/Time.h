#pragma once

/// The game's clock. It moves only when a frame begins, so every reader in a frame sees the same time.
namespace Quill::Engine::Time {

/// Scaled seconds since the application started.
float Now();
/// Scaled seconds since the previous frame.
float Delta();
/// `Delta`, averaged over the last few frames.
float SmoothDelta();
/// Real seconds since the application started.
float Unscaled();
float UnscaledDelta();

/// `Now` and `Unscaled` at full precision, for deadlines.
double PreciseNow();
double PreciseUnscaled();

int FrameCount();

float Scale();
void SetScale(float scale);

/// Begins the next frame. Only the frame loop calls it.
void Advance(float realSeconds);

} // namespace Quill::Engine::Time
