#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {
namespace {

using SkeletonDrawingTest = DrawingTest;

TEST_F(SkeletonDrawingTest, PartsAreTrimmedAndStayWhereTheyWereDrawn) {
    Screen::SetSize(200, 200);
    AddFile("flag.svg", R"(<svg width="100" height="100" viewBox="0 0 50 50">
        <!-- <g id="pole"/> -->
        <rect id="pole" x="20" y="10" width="5" height="40" fill="#0000ff"/>
        <g id="cloth" data-note="a > b"><g><rect x="25" y="10" width="20" height="10" fill="#ff0000"/></g></g>
        <rect id="unused" width="50" height="50" fill="#00ff00"/></svg>)");
    AddFile("flag.skeleton.json", R"({"drawing": "@flag.svg", "bones": {"cloth": {"at": [50, 20]}},
        "slots": {"pole": "root", "cloth": "cloth"}, "animations": {"raise": {"cloth.rotation": 90}}})");
    LoadScene(R"({"/Camera": {"Camera": {"size": 1, "background": "#000000"}},
                  "/Flag": {"position": [0, -1], "WorldSkeleton": {"data": "@flag.skeleton"}}})");
    const Handle<WorldSkeleton> flag = Find<WorldSkeleton>("Flag");
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#0000ff")), (Rect{{90, 0}, {10, 80}}));
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), (Rect{{100, 60}, {40, 20}}));
    EXPECT_NEAR(flag->GetSkeleton()->Bounds().Width(), 50, 3);

    flag->SetAnimationName("raise");
    Step();
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), (Rect{{100, 80}, {20, 40}}));
}

TEST_F(SkeletonDrawingTest, TheGalleryShowsEveryFigure) {
    LoadScene(Global<AssetStore>().ReadJson("gallery/skeletons").Dump());
    StepSeconds(0.45f);
    Frame::Draw().Save("skeletons");
}

} // namespace
} // namespace Quill::Testing
