/*
 * Builds the list scene that the scrolling tests share, records what its parts report, and steps
 * until it comes to rest. LoadList has to come first, because the other methods look up components
 * in the loaded scene.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/ScrollViewTest.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Screen.h"

namespace Quill::Testing {

// The setup's three strings are pasted in unquoted as the JSON of their components. Twelve rows of
// 100 fill the content's 1200; with a view of 400 that leaves offsets from 0 to 800.
std::string ListSceneJson(const ListSetup& setup) {
    std::string rows;
    for (int row = 0; row < 12; ++row) {
        const char* color = row % 2 == 0 ? "#e9c46a" : "#2a9d8f";
        rows += Format(R"(, "/Row{0}": {{"anchor": "top", "position": [0, {1}], "size": [300, 100],
                         "Image": {{"color": "{2}"}}}})",
                       row, -100 * row, color);
    }
    return Format(R"({{"/Events": {{"EventSystem": {{}}}},
        "/Canvas": {{"Canvas": {{}}, "GraphicRaycaster": {{}}, "/Back": {{"anchor": "fill", "Image": {{"color": "#264653"}}}},
          "/List": {{"anchor": "center", "size": [300, 400], "Image": {{"color": "#20242c"}}, "RectMask": {{}},
            "UIViewport": {{}}, "UIScroller": {0}, "UIScrollerEventSystemAdapter": {{"scroller": "."}},
            "UIScrollableDynamicsController": {1},
            "/Content": {{"anchor": "top", "size": [300, 1200], "UIScrollable": {2}{3}}}}}}}}})",
                  setup.scroller, setup.dynamics, setup.content, rows);
}

void ScrollViewTest::LoadList(const ListSetup& setup) {
    Screen::SetSize(360, 640);
    LoadScene(ListSceneJson(setup));
    Step();
}

void ScrollViewTest::WatchReports() {
    // Makes a callback for each name. The inner function copies the name, since the outer one's
    // parameter is gone by the time a report arrives. Reports from all three sources land in one
    // log, so tests can check their order across them.
    const auto note = [this](const std::string& call) { return [this, call] { _calls.push_back(call); }; };
    Scroller()->OnDragTrackedAsObservable().Subscribe(this, note("tracked"));
    Scroller()->OnDragUntrackedAsObservable().Subscribe(this, note("untracked"));
    Scroller()->OnDragStartingAsObservable().Subscribe(this, note("starting"));
    Scroller()->OnDragEndedAsObservable().Subscribe(this, note("ended"));
    Scroller()->OnSwipedAsObservable().Subscribe(this, note("swiped"));
    Scroller()->OnScrolledAsObservable().Subscribe(this, note("scrolled"));
    Content()->OnControlLostAsObservable().Subscribe(this, note("lost"));
    Content()->OnControlReturnedAsObservable().Subscribe(this, note("returned"));
    Dynamics()->OnDeceleratingAsObservable().Subscribe(this, note("decelerating"));
    Dynamics()->OnDeceleratedAsObservable().Subscribe(this, note("decelerated"));
    Dynamics()->OnBouncingAsObservable().Subscribe(this, note("bouncing"));
    Dynamics()->OnBouncedAsObservable().Subscribe(this, note("bounced"));
    Dynamics()->OnSnappingAsObservable().Subscribe(this, note("snapping"));
    Dynamics()->OnSnappedAsObservable().Subscribe(this, note("snapped"));
}

// Waits until coasting, bouncing and snapping have all ended, or the given time is used up. The
// time is turned into whole frames, rounded down. The result is dropped, so running out of time
// fails nothing here and callers must check the final state themselves.
void ScrollViewTest::StepWhileMoving(float seconds) {
    const Handle<UIScrollableDynamicsController> dynamics = Dynamics();
    static_cast<void>(
        StepUntil([&] { return !dynamics->IsDecelerating() && !dynamics->IsBouncing() && !dynamics->IsSnapping(); },
                  static_cast<int>(seconds / FrameSeconds)));
}

} // namespace Quill::Testing
