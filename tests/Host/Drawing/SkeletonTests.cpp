#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Host/Drawing/SdlImageCodec.h"
#include "Host/Support/DrawingTest.h"

#include <future>
#include <mutex>
#include <string>

namespace Quill::Testing {
namespace {

using SkeletonDrawingTest = DrawingTest;

/// Decodes as the real codec does, and notes on which thread: "m" for the main thread, "w" for the worker.
class ThreadNotingCodec final : public IImageCodec {
public:
    Bitmap Decode(ByteView bytes) override {
        {
            const std::lock_guard lock(_mutex);
            _threads += IsOnWorkerThread() ? "w" : "m";
        }
        return _codec.Decode(bytes);
    }
    Bytes EncodePng(const Bitmap&) override { return {}; }
    Bytes EncodeJpeg(const Bitmap&, int) override { return {}; }

    std::string Threads() {
        const std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    std::mutex _mutex;
    std::string _threads;
    Host::SdlImageCodec _codec;
};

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

TEST_F(SkeletonDrawingTest, EachPartIsMeasuredOnceByTheMainThreadAsItIsCutOrElseByTheWorker) {
    Screen::SetSize(200, 200);
    const Ref<ThreadNotingCodec> codec = New<ThreadNotingCodec>();
    ProvidePort<IImageCodec>(codec);
    AddFile("flag.svg", R"(<svg width="100" height="100" viewBox="0 0 50 50">
        <rect id="pole" x="20" y="10" width="5" height="40" fill="#0000ff"/>
        <rect id="cloth" x="25" y="10" width="20" height="10" fill="#ff0000"/>
        <rect id="spare" width="50" height="50" fill="#00ff00"/></svg>)");
    AddFile("flag.skeleton.json", R"({"drawing": "@flag.svg", "slots": {"pole": "root", "cloth": "root"}})");
    // The worker's lane of drawings is held at a job of its own until the figure has been read, so that the main thread
    // comes first to the parts that the figure shows.
    std::promise<void> release;
    static_cast<void>(RunOnWorkerThreadFor<bool>(
        [held = release.get_future().share()] {
            held.wait();
            return true;
        },
        WorkerLane::Drawings));
    LoadScene(R"({"/Camera": {"Camera": {"size": 1, "background": "#000000"}},
                  "/Flag": {"position": [0, -1], "WorldSkeleton": {"data": "@flag.skeleton"}}})");
    EXPECT_EQ(codec->Threads(), "mm") << "the pole and the cloth, as they were cut";
    release.set_value();
    WaitForWorkerThread();
    EXPECT_EQ(codec->Threads(), "mmw") << "the spare part by the worker, and none twice";

    // A window's frame leaves the whole figure to the worker, and is not to be shown until it can be drawn whole.
    EXPECT_FALSE(Rendering::DrawFrame());
    WaitForWorkerThread();
    EXPECT_EQ(codec->Threads(), "mmwww");
    EXPECT_TRUE(Rendering::DrawFrame());
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#0000ff")), (Rect{{90, 0}, {10, 80}}));
    EXPECT_EQ(codec->Threads(), "mmwww") << "the screenshot draws the rasters made";
}

TEST_F(SkeletonDrawingTest, OnACanvasAFigureIsDrawnAmongTheGraphicsAndClippedFadedAndPassedThroughLikeThem) {
    Screen::SetSize(200, 200);
    AddFile("box.svg",
            R"(<svg width="100" height="100"><rect id="box" width="100" height="100" fill="#ff0000"/></svg>)");
    AddFile("box.skeleton.json", R"({"drawing": "@box.svg", "slots": {"box": "root"}})");
    // The box stands on its foot at the bottom of the frame, which shows only its middle; the front covers its right.
    LoadScene(R"({"/Canvas": {"Canvas": {}, "GraphicRaycaster": {},
        "/Back": {"anchor": "fill", "Image": {"color": "#0000ff"}},
        "/Frame": {"size": [100, 60], "RectMask": {}, "CanvasGroup": {},
                   "/Figure": {"position": [0, -50], "scale": 100, "WorldSkeleton": {"data": "@box.skeleton"}}},
        "/Front": {"position": [50, 0], "size": [100, 200], "Image": {"color": "#00ff00"}}}})");
    Step();
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), (Rect{{50, 70}, {50, 60}}));
    EXPECT_THAT(Frame::Draw().At(120, 100), IsColor("#00ff00"));

    // Pointers go through to what lies behind it.
    const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll({75, 100});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object->Name(), "Back");

    Find<CanvasGroup>("Canvas/Frame")->SetAlpha(0.5f);
    EXPECT_THAT(Frame::Draw().At(75, 100), IsColor("#800080", 4));
    Find<CanvasGroup>("Canvas/Frame")->SetAlpha(0.0f);
    EXPECT_THAT(Frame::Draw().At(75, 100), IsColor("#0000ff"));

    // A disabled canvas hides it with everything else.
    Find<CanvasGroup>("Canvas/Frame")->SetAlpha(1.0f);
    Find<Canvas>("Canvas")->SetEnabled(false);
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), Rect());
}

TEST_F(SkeletonDrawingTest, TheGalleryShowsEveryFigure) {
    LoadScene(Global<AssetStore>().ReadJson("gallery/skeletons").Dump());
    StepSeconds(0.45f);
    Frame::Draw().Save("skeletons");
}

} // namespace
} // namespace Quill::Testing
