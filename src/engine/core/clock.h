#pragma once

namespace zestivo {

/// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

/// Game time between two fixed steps.
inline constexpr float kFixedStepSeconds = 0.02f;

/// How long this frame lasts.
float frameSeconds(Clock clock = Clock::Game);
/// Seconds since the run began.
double runSeconds(Clock clock = Clock::Game);
/// Game time since the active scene was loaded.
float sceneSeconds();
long frameNumber();

float timeScale();
/// Takes effect from the next frame on.
void setTimeScale(float scale);

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

} // namespace zestivo
