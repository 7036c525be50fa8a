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

/// Seconds on the machine's steady clock, read at the moment of the call. It follows no frame and nothing steps it, so
/// it bounds what takes real time outside the game, such as an answer from the network, however fast frames go.
double Steady();

float Scale();
void SetScale(float scale);

/// Begins the next frame. Only the frame loop calls it.
void Advance(float realSeconds);

} // namespace Quill::Engine::Time
