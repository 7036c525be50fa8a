/*
 * Reads the frame clock's time just once, so elapsed time equals time exactly.
 */
#include "Vellum/Core/Scenario/ScenarioContext.h"

namespace Quill::Vellum {

ScenarioContext::ScenarioContext()
    : _time(Engine::Time::Now()),
      _frameCount(Engine::Time::FrameCount()),
      _deltaTime(Engine::Time::Delta()),
      _elapsedTime(_time) {}

} // namespace Quill::Vellum
