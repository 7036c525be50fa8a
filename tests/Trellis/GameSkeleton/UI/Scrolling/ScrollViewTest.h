#pragma once

#include "Support/EngineTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollableDynamicsController.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace Trellis;

/// The JSON of the components of a list that a test may change.
struct ListSetup {
    std::string scroller = R"({"viewport": ".", "content": "Content"})";
    std::string dynamics = R"({"scroller": ".", "scrollable": "Content"})";
    std::string content = R"({"viewport": ".."})";
};

/// A list 300 by 400 in the middle of a 360 by 640 screen, whose content of twelve rows is 1200 high. Its offset runs
/// from 0 (the first row at the top) to 800 (the last at the bottom).
std::string ListSceneJson(const ListSetup& setup = {});

/// Plays on a scroll view with the real pointer, and notes what it reports.
class ScrollViewTest : public EngineTest {
public:
    using Calls = std::vector<std::string>;

    void LoadList(const ListSetup& setup = {});

    Handle<UIScroller> Scroller() const { return Find<UIScroller>("List"); }
    Handle<UIScrollable> Content() const { return Find<UIScrollable>("Content"); }
    Handle<UIScrollableDynamicsController> Dynamics() const { return Find<UIScrollableDynamicsController>("List"); }
    Vec2 Offset() const { return Content()->ContentOffset(); }

    /// The middle of the list, moved by `delta` pixels.
    static Vec2 ListPoint(Vec2 delta = {}) { return Vec2(180.0f, 320.0f) + delta; }

    /// Notes the scroller's and the content's reports in `_calls`.
    void WatchReports();
    Calls TakeCalls() { return std::exchange(_calls, {}); }

    /// Frames until the content rests or `seconds` pass.
    void StepWhileMoving(float seconds = 5.0f);

    Calls _calls;
};

} // namespace Quill::Testing
