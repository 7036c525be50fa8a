#pragma once

#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScreenPoints.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

/// A screen of 1000 by 1000 pixels, and no fonts: each character is half the font size wide, each line 1.25 high.
class CanvasTest : public EngineTest {
public:
    CanvasTest() { Screen::SetSize(1000, 1000); }

    void ShowOnCanvas(const std::string& children) {
        LoadScene(R"({"/Canvas": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}, )" + children + "}}");
        Step();
    }

    Vec2 SizeOf(std::string_view path) const { return Find<RectTransform>(path)->Size(); }
    Vec2 CenterOf(std::string_view path) const { return ScreenCenterOf(*Find<RectTransform>(path)); }

    void Tap(Vec2 point) {
        InputFeed::PressFinger(0, point);
        InputFeed::ReleaseFinger(0);
        Step(2);
    }
};

} // namespace Quill::Testing
