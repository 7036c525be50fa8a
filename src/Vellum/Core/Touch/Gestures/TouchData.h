#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/Touch.h"
#include "Vellum/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Vellum {

/// One finger's latest touch, together with where and when that touch began.
class TouchData final : public Object {
public:
    explicit TouchData(const Touch& touch) { IngestTouch(touch); }

    void IngestTouch(const Touch& touch);

    Vec2 PreviousPosition() const { return position - deltaPosition; }
    /// Whether it has come this far in a single frame, however long that took.
    bool BeganInPreviousFrame() const { return frameCount == startFrameCount + 1; }
    std::string ToString() const override;

    int id = 0;
    Vec2 position;
    Vec2 rawPosition;
    Vec2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    int frameCount = 0;

    Vec2 startPosition;
    /// In game time.
    float startTime = 0.0f;
    int startFrameCount = 0;
};

using TouchDataList = std::vector<Ref<TouchData>>;

} // namespace Quill::Vellum
