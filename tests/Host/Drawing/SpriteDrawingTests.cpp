/*
 * Draws sprites from vector drawings and pictures, and checks both the pixels and the work done to
 * get them. A counting codec records how often, and on which thread, a drawing is rasterised, and
 * a watching file system records which thread finishes each cache file. The raster cache tests
 * restart the application over one folder to see what a later run reads back. Large drawings are
 * rasterised on the worker while frames go on, so those tests draw a frame, wait for the worker
 * and draw again, in that order. The remaining tests cover gradients, slicing, material values,
 * masks, stencils and image decoding.
 */
#include "Engine/Async/WorkerThread.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/Graphics/Vector/RasterCache.h"
#include "Engine/Graphics/Vector/VectorTexture.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Drawing/SdlImageCodec.h"
#include "Host/Support/DrawingTest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>

namespace Quill::Testing {
namespace {

/// Decodes as the real codec does, or fails where told to, and counts how often, on which thread: "m" for the main
/// thread, "w" for the worker.
class CountingCodec final : public IImageCodec {
public:
    // With `fails` set, every decode gives an empty bitmap, which stands for a drawing that cannot
    // be rasterised.
    explicit CountingCodec(bool fails = false) : _fails(fails) {}

    Bitmap Decode(ByteView bytes) override {
        {
            // The lock covers only the note. Held over the decoding as well, it would make the
            // main thread wait for a large raster on the worker.
            const std::lock_guard lock(_mutex);
            _threads += IsOnWorkerThread() ? "w" : "m";
        }
        // Counted before the outcome is known, so a failed decode counts too.
        ++decodeCount;
        return _fails ? Bitmap() : _codec.Decode(bytes);
    }
    // The tests that install this codec only decode, so the encoders give nothing.
    Bytes EncodePng(const Bitmap&) override { return {}; }
    Bytes EncodeJpeg(const Bitmap&, int) override { return {}; }

    std::string Threads() {
        const std::lock_guard lock(_mutex);
        return _threads;
    }

    // Atomic, because the worker may add to it while the main thread reads it.
    std::atomic<int> decodeCount = 0;

private:
    const bool _fails;
    std::mutex _mutex;
    std::string _threads;
    Host::SdlImageCodec _codec;
};

/// Passes every operation on to the disk, and notes which thread gives each file under `folder` its name, which a
/// written file takes once it is durable: "m" for the main thread, "w" for the worker.
class WriterWatch final : public IFileSystem {
public:
    explicit WriterWatch(std::string folder) : _folder(std::move(folder)) {}

    std::string Finishers() {
        const std::lock_guard lock(_mutex);
        return _finishers;
    }

    std::optional<FileStatus> Status(const std::string& path) override { return _disk.Status(path); }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override { return _disk.Open(path, mode); }
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override {
        // Only names given inside the watched folder count, so other files that are saved leave no
        // letter. The lock ends with this block, before the disk is called.
        if (to.starts_with(_folder)) {
            const std::lock_guard lock(_mutex);
            _finishers += IsOnWorkerThread() ? "w" : "m";
        }
        _disk.Rename(from, to, ifExists);
    }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void CreateFolder(const std::string& path) override { _disk.CreateFolder(path); }
    std::vector<FolderEntry> ReadFolder(const std::string& path) override { return _disk.ReadFolder(path); }
    void SyncFolder(const std::string& path) override { _disk.SyncFolder(path); }

private:
    std::string _folder;
    std::mutex _mutex;
    std::string _finishers;
    // Must be declared before the override. It takes hold of the file system in use at that
    // moment; after the override it would find this object, and every call would go round in a
    // circle.
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
};

/// A screen of 40 by 40 pixels with a camera at its middle, one world unit to the pixel.
class SpriteDrawingTest : public DrawingTest {
public:
    SpriteDrawingTest() {
        // A camera size of 20 is half the height in world units, so 40 units fill the 40 pixels,
        // and world (0, 0) falls at pixel (20, 20).
        Screen::SetSize(40, 40);
        AddFile("red.svg", R"(<svg viewBox="0 0 20 20" data-ppu="1"><rect width="20" height="20" fill="#f00"/></svg>)");
        // Blue, with a red square at its top left.
        AddFile("flag.svg", R"(<svg width="10" height="10" data-ppu="1" data-border="4 0 0 4">
            <rect width="10" height="10" fill="#00f"/><rect width="3" height="3" fill="#f00"/></svg>)");
        LoadScene(R"({"/Camera": {"Camera": {"size": 20}}})");
    }

    // Matches pure red only: dimmed or blended red does not count, and an empty Rect means there
    // is none. Rows count upwards from the bottom of the screen.
    static Rect RedArea() { return Frame::Draw().BoundsOf(Hex("#ff0000")); }

    /// A frame drawn as a window draws its frames, which go on while large rasters are made; and whether a drawing of
    /// it waited for its raster.
    static std::pair<Frame, bool> FrameThatGoesOn() {
        // Must be alive while the frame is drawn, since it marks the frame as one that goes on,
        // and is asked about waiting drawings only afterwards.
        const VectorTexture::FrameThatGoesOn goingOn;
        Frame frame = Frame::Draw();
        return {std::move(frame), goingOn.HasWaitingDrawings()};
    }

    /// A red wall of 300 by 300 pixels, a larger raster than a frame makes, its middle at the middle of the screen.
    void AddWall() {
        // Much larger than the screen, so once it is drawn all 40 by 40 pixels are red, and a
        // partly drawn wall would show as smaller bounds.
        AddFile("wall.svg",
                R"(<svg width="300" height="300" data-ppu="1"><rect width="300" height="300" fill="#f00"/></svg>)");
    }
};

/// Each run starts the application afresh, keeping rasters in the same folder, and shows the flag.
class RasterCacheTest : public SpriteDrawingTest {
public:
    Ref<CountingCodec> StartRun() {
        // The order matters. The restart comes first, the ports are provided anew, the counting
        // codec then takes the place of the real one, and the cache gets its folder before
        // anything is drawn. The files in the folder outlive the restart, which is what lets one
        // run read another's rasters.
        Restart();
        Host::ProvideDrawingPorts();
        Screen::SetSize(40, 40);
        const Ref<CountingCodec> codec = New<CountingCodec>();
        ProvidePort<IImageCodec>(codec);
        Global<RasterCache>().SetFolder(Folder());
        LoadScene(R"({"/Camera": {"Camera": {"size": 20}}, "/Flag": {"SpriteRenderer": "@flag.svg"}})");
        return codec;
    }

    std::string Folder() const { return UserFolder() + "/rasters"; }
};

TEST_F(SpriteDrawingTest, ADrawingStaysSharpAndIsRasterisedOnlyForANewSize) {
    const Ref<CountingCodec> codec = New<CountingCodec>();
    ProvidePort<IImageCodec>(codec);
    LoadScene(R"({"/Flag": {"SpriteRenderer": "@flag.svg"}})");
    // The flag's ten units are centred on pixel 20, so it spans 15 to 25. The red square hangs
    // from its top left corner: columns 15 to 18, rows 22 to 25.
    EXPECT_EQ(RedArea(), (Rect{{15, 22}, {3, 3}}));

    Find<Transform>("Flag")->SetLocalScale(Vec3(4.0f));
    // Four times as large, the flag fills the screen, and its red corner is 12 pixels wide with
    // edges still exact, which a stretched small raster would blur.
    EXPECT_EQ(RedArea(), (Rect{{0, 28}, {12, 12}}));

    // The sizes between, and the slightly larger 4.1, make do with the raster of scale 4, and 1.0
    // goes back to the first one.
    for (const float scale : {3.7f, 3.0f, 4.1f, 1.0f}) {
        Find<Transform>("Flag")->SetLocalScale(Vec3(scale));
        Frame::Draw();
    }
    // One raster for scale 1 and one for scale 4.
    EXPECT_EQ(codec->decodeCount, 2);

    // The large raster is let go after a long time unused; the small one is still on screen.
    Step(2000);
    Frame::Draw();
    // Back at the size whose raster was let go, so it has to be made a third time.
    Find<Transform>("Flag")->SetLocalScale(Vec3(4.0f));
    Frame::Draw();
    EXPECT_EQ(codec->decodeCount, 3);
}

TEST_F(RasterCacheTest, ALaterRunReadsTheRasterBackAndADamagedOneIsMadeAgain) {
    const Ref<CountingCodec> first = StartRun();
    const Rect redArea = RedArea();
    EXPECT_EQ(redArea, (Rect{{15, 22}, {3, 3}}));
    EXPECT_EQ(first->decodeCount, 1);

    const Ref<CountingCodec> second = StartRun();
    EXPECT_EQ(RedArea(), redArea);
    EXPECT_EQ(second->decodeCount, 0) << "what an earlier run rasterised is read back";

    const std::vector<std::string> entries = Files::List(Folder());
    ASSERT_EQ(entries.size(), 1u);
    // Kept to make the damaged copies from, and to compare with the entry written afterwards.
    const Bytes whole = Files::ReadBytes(entries.front());
    // The width follows the entry's eight-byte signature.
    Bytes absurdWidth = whole;
    // Sets all four bytes of the width, bytes 8 to 11, so that a reader that trusted it would ask
    // for an enormous bitmap.
    std::fill_n(absurdWidth.begin() + 8, 4, uint8_t{0xFF});
    // The cut at 10 bytes leaves the signature whole and ends two bytes into the width. The entry
    // one byte short has a sound header and fails only when its length is checked against its
    // size.
    const std::vector<std::pair<std::string, Bytes>> damages = {
        {"empty", {}},
        {"cut in its header", ToBytes(ByteView(whole).first(10))},
        {"a byte short", ToBytes(ByteView(whole).first(whole.size() - 1))},
        {"of an absurd width", absurdWidth},
    };
    for (const auto& [damage, bytes] : damages) {
        Files::WriteBytes(entries.front(), bytes);
        // Each damage overwrites the same entry that the run before repaired, so the cases do not
        // build on one another.
        const Ref<CountingCodec> afterDamage = StartRun();
        EXPECT_EQ(RedArea(), redArea) << damage;
        EXPECT_EQ(afterDamage->decodeCount, 1) << damage;
        EXPECT_EQ(Files::ReadBytes(entries.front()), whole) << damage << ": the entry is made whole again";
    }
}

TEST_F(RasterCacheTest, TheFrameThatRasterisesADrawingLeavesTheWaitForTheDiskToTheWorkerThread) {
    // Made before the run starts, so that it sees the names of all entries the run writes.
    WriterWatch watch(Folder());
    StartRun();
    // Called only to draw a frame: the first call rasterises the flag at scale 1, the second at
    // scale 4, which gives two entries.
    RedArea();
    Find<Transform>("Flag")->SetLocalScale(Vec3(4.0f));
    RedArea();
    // The entries are written after the frame has returned, so the letters and the files can be
    // checked only once these jobs are done.
    WaitForFileJobs();
    EXPECT_EQ(watch.Finishers(), "ww") << "each raster's entry is made durable off the frame";
    EXPECT_EQ(Files::List(Folder()).size(), 2u);

    const Ref<CountingCodec> later = StartRun();
    RedArea();
    EXPECT_EQ(later->decodeCount, 0) << "an entry written on the worker is read back by the next run";
}

TEST_F(RasterCacheTest, ALargeRasterOfAFrameThatGoesOnIsKeptAndReadBackOnTheWorker) {
    AddWall();
    WriterWatch watch(Folder());
    const Ref<CountingCodec> first = StartRun();
    LoadScene(R"({"/Wall": {"SpriteRenderer": "@wall.svg"}})");
    // One frame is enough to ask for both rasters. The flag is small and is made at once; the wall
    // is handed to the worker.
    static_cast<void>(FrameThatGoesOn());
    WaitForFileJobs();
    EXPECT_EQ(first->Threads(), "mw") << "the flag in the frame, the wall on the worker";
    EXPECT_EQ(watch.Finishers(), "ww");

    const Ref<CountingCodec> later = StartRun();
    LoadScene(R"({"/Wall": {"SpriteRenderer": "@wall.svg"}})");
    // Even a raster that is already on disk keeps the frame waiting, because reading a large entry
    // is also left to the worker. The next frame can draw it.
    EXPECT_TRUE(FrameThatGoesOn().second) << "the wall's entry is read on the worker";
    WaitForFileJobs();
    EXPECT_THAT(FrameThatGoesOn().first.At(20, 20), IsColor("#ff0000"));
    EXPECT_EQ(later->decodeCount, 0) << "both are read back";
}

// A disk that holds a call on the player's files, as a network disk whose server has gone does, keeps no drawing from
// the screen: the wall is rasterised and kept while a file job waits for the disk.
TEST_F(RasterCacheTest, ALargeDrawingIsDrawnWholeAndKeptWhileAFileJobWaitsForTheDisk) {
    AddWall();
    const Ref<CountingCodec> codec = StartRun();
    // The frames go on as a window's do, whatever the disk is doing.
    WaitForTheDisk(false);
    // Holds the file job below until the test lets it go, in place of a disk that does not answer.
    std::promise<void> release;
    // Held for ten seconds at most, so that a drawing stuck behind it shows as a failure rather than a hang.
    const Task<bool> save =
        RunFileJob<bool>({UserFolder() + "/Data/save_0.dat"}, [disk = release.get_future().share()] {
            disk.wait_for(std::chrono::seconds(10));
            return true;
        });
    LoadScene(R"({"/Wall": {"SpriteRenderer": "@wall.svg"}})");
    EXPECT_TRUE(FrameThatGoesOn().second);
    // Waits for the drawings' lane alone. Waiting for everything on the worker would also wait for
    // the held save, and the test would no longer show that the wall gets past it.
    WaitForWorkerThread(WorkerLane::Drawings);
    Step();
    const auto [frame, waits] = FrameThatGoesOn();
    EXPECT_FALSE(waits);
    EXPECT_EQ(frame.BoundsOf(Hex("#ff0000")), (Rect{{0, 0}, {40, 40}})) << "the whole wall";
    EXPECT_EQ(Files::List(Folder()).size(), 2u) << "the flag's raster and the wall's, kept";
    // Must be checked before the release. It proves that the save was still held while the wall
    // was rasterised, drawn and kept.
    EXPECT_FALSE(save.IsCompleted()) << "the wall waited for the held save";

    release.set_value();
    WaitForWorkerThread();
    Step();
    EXPECT_TRUE(save.IsSucceeded());
}

TEST_F(RasterCacheTest, AChangedDrawingOrANewSizeIsRasterisedAfresh) {
    StartRun();
    // The place of the red corner in the old drawing, where the green one is looked for later.
    const Rect redArea = RedArea();

    // The red corner turns green in the file.
    AddFile("flag.svg", R"(<svg width="10" height="10" data-ppu="1" data-border="4 0 0 4">
        <rect width="10" height="10" fill="#00f"/><rect width="3" height="3" fill="#0f0"/></svg>)");
    const Ref<CountingCodec> changed = StartRun();
    // The file keeps its name and size and differs only in a colour, so an entry found by name and
    // size alone would still show red here.
    EXPECT_EQ(RedArea(), Rect()) << "the old raster is never served for the changed drawing";
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#00ff00")), redArea);
    EXPECT_EQ(changed->decodeCount, 1);

    Find<Transform>("Flag")->SetLocalScale(Vec3(4.0f));
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#00ff00")), (Rect{{0, 28}, {12, 12}}));
    EXPECT_EQ(changed->decodeCount, 2);
    // The red flag at scale 1, and the green one at scales 1 and 4. The entry of the old drawing
    // is left in the folder.
    EXPECT_EQ(Files::List(Folder()).size(), 3u);
}

TEST_F(SpriteDrawingTest, AFrameThatGoesOnDrawsALargeDrawingWholeOnceTheWorkerHasRasterisedIt) {
    AddWall();
    const Ref<CountingCodec> codec = New<CountingCodec>();
    ProvidePort<IImageCodec>(codec);
    LoadScene(R"({"/Flag": {"SpriteRenderer": "@flag.svg"}, "/Wall": {"SpriteRenderer": "@wall.svg"}})");
    // Hidden at first, so that the opening frame holds only the small flag and nothing has to
    // wait.
    Find("Wall")->SetActive(false);
    auto [frame, waits] = FrameThatGoesOn();
    EXPECT_EQ(frame.BoundsOf(Hex("#ff0000")), (Rect{{15, 22}, {3, 3}})) << "a small drawing is drawn in its frame";
    EXPECT_FALSE(waits);

    Find("Wall")->SetActive(true);
    // This frame asks the worker for the wall's raster. It returns false because the wall has no
    // raster of any size to show yet.
    EXPECT_FALSE(Rendering::DrawFrame()) << "a window's frame that is better not shown";
    std::tie(frame, waits) = FrameThatGoesOn();
    EXPECT_TRUE(waits);
    // Pixel (5, 5) lies outside the flag, which spans 15 to 25, so only the wall could colour it.
    EXPECT_THAT(frame.At(5, 5), IsColor("#000000")) << "nothing of the wall while its raster is made";
    EXPECT_THAT(frame.At(20, 20), IsColor("#0000ff")) << "and the flag as it was";
    WaitForWorkerThread();
    std::tie(frame, waits) = FrameThatGoesOn();
    EXPECT_FALSE(waits);
    EXPECT_EQ(frame.BoundsOf(Hex("#ff0000")), (Rect{{0, 0}, {40, 40}})) << "the whole wall, from the next frame";
    EXPECT_TRUE(Rendering::DrawFrame());
    // Several frames needed the wall while its raster was being made, yet it was asked for once:
    // one letter for the flag, one for the wall.
    EXPECT_EQ(codec->Threads(), "mw");

    // A raster of a new size: the one it has stands in meanwhile.
    Find<Transform>("Wall")->SetLocalScale(Vec3(1.5f));
    // Waiting and missing are different things here: DrawFrame accepts the frame because an older
    // raster fills the wall's place, while the frame below still reports that the right size is on
    // its way.
    EXPECT_TRUE(Rendering::DrawFrame()) << "nothing is missing from a window's frame";
    std::tie(frame, waits) = FrameThatGoesOn();
    EXPECT_TRUE(waits);
    EXPECT_EQ(frame.BoundsOf(Hex("#ff0000")), (Rect{{0, 0}, {40, 40}}));
    WaitForWorkerThread();
    EXPECT_FALSE(FrameThatGoesOn().second);

    // Any other frame, as a screenshot's, waits for a raster under way, and the raster is made once.
    Find<Transform>("Wall")->SetLocalScale(Vec3(3.0f));
    EXPECT_TRUE(FrameThatGoesOn().second);
    EXPECT_EQ(RedArea(), (Rect{{0, 0}, {40, 40}}));
    WaitForWorkerThread();
    EXPECT_FALSE(FrameThatGoesOn().second);
    // The flag once on the main thread, then the wall on the worker at scales 1, 1.5 and 3. A
    // fourth raster of the wall would add another letter.
    EXPECT_EQ(codec->Threads(), "mwww");
}

TEST_F(SpriteDrawingTest, ALargeDrawingThatCannotBeRasterisedIsToldOnceItsRasterHasFailed) {
    AddWall();
    ProvidePort<IImageCodec>(New<CountingCodec>(true));
    LoadScene(R"({"/Wall": {"SpriteRenderer": "@wall.svg"}})");
    // The failure happens on the worker, so this frame can only report that it waits.
    EXPECT_TRUE(FrameThatGoesOn().second);
    EXPECT_TRUE(TakeErrors().empty()) << "nothing is known to have failed yet";
    WaitForWorkerThread();
    const auto [frame, waits] = FrameThatGoesOn();
    EXPECT_FALSE(waits);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"wall.svg: the drawing cannot be rasterised."});
    // Magenta marks the placeholder. Only its width is checked, as its exact shape does not matter
    // here.
    EXPECT_GT(frame.BoundsOf(Hex("#ff00ff")).Width(), 20) << "the placeholder, as for any drawing";
    // The drawing is still in the scene and still broken, so this frame would report it again if
    // failures were not remembered.
    static_cast<void>(FrameThatGoesOn());
    EXPECT_TRUE(TakeErrors().empty()) << "told once";
}

TEST_F(SpriteDrawingTest, AGradientMayBeGivenInFractionsPercentagesOrUserSpace) {
    int number = 0;
    // Three ways to write the same gradient from top to bottom over a square of 40 units, so one
    // expected colour serves them all.
    for (const std::string run :
         {"x2='0' y2='1'", "x2='0%' y2='100%'", "x2='0' y2='40' gradientUnits='userSpaceOnUse'"}) {
        // A new name for each run, so that no drawing loaded earlier can answer for this one.
        const std::string name = "sky" + std::to_string(++number) + ".svg";
        // The raw string needs its own delimiter, because the drawing contains a bracket followed
        // by a quotation mark after the gradient's name, which would end a plain one.
        AddFile(name, "<svg width='40' height='40' data-ppu='1'><defs><linearGradient id='g' " + run + R"svg(>
            <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
            <rect width="40" height="40" fill="url(#g)"/></svg>)svg");
        LoadScene(R"({"/Sky": {"SpriteRenderer": "@)" + name + R"("}})");
        // Row 29 from the bottom is about 10.5 of 40 units below the top, so roughly a quarter of
        // the way from red to blue. The tolerance of 6 covers the difference from an exact
        // quarter.
        EXPECT_THAT(Frame::Draw().At(20, 29), IsColor("#bf0040", 6)) << run;
    }
}

TEST_F(SpriteDrawingTest, SlicingKeepsTheBorderAndTilingRepeats) {
    LoadScene(R"({"/Flag": {"SpriteRenderer": {"sprite": "@flag.svg", "drawMode": "Sliced", "size": [30, 20]}}})");
    // The sprite is 30 by 20 and spans columns 5 to 35 and rows 10 to 30. The red corner of 3 lies
    // within the border of 4, so it keeps its size while the rest stretches.
    EXPECT_EQ(RedArea(), (Rect{{5, 27}, {3, 3}}));
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#0000ff")), (Rect{{5, 10}, {30, 20}}));

    Find<SpriteRenderer>("Flag")->SetDrawMode(SpriteDrawMode::Tiled);
    Find<SpriteRenderer>("Flag")->SetSize({24, 20});
    // Whole flags of ten repeat from the top left: red starts at columns 8, 18 and 28, and the
    // last ends at 31 although its flag is cut off at 32. Downwards it ends at rows 30 and 20, so
    // the bounds reach from row 17 to 30.
    EXPECT_EQ(RedArea(), (Rect{{8, 17}, {23, 13}}));
}

TEST_F(SpriteDrawingTest, MaterialValuesChangeTheLookAndTheRenderersOwnWin) {
    LoadScene(
        R"({"/Heart": {"SpriteRenderer": {"sprite": "@red.svg", "materials": [{"properties": {"_Fill": 0.25}}]}}})");
    // A reference to the renderer's own values, so each change below shows in the next frame
    // without being set back.
    MaterialProperties& own = Find<SpriteRenderer>("Heart")->Properties();
    // The square spans 10 to 30 both ways. A fill of 0.25, from the material, leaves the lowest
    // quarter of its 20 rows.
    EXPECT_EQ(RedArea(), (Rect{{10, 10}, {20, 5}}));

    own.SetFloat("_Fill", 0.5f);
    own.SetFloat("_RevealProgress", 0.4f);
    // The renderer's fill of 0.5 replaces the material's 0.25, giving ten rows, and a reveal of
    // 0.4 leaves the left 8 of 20 columns.
    EXPECT_EQ(RedArea(), (Rect{{10, 10}, {8, 10}}));

    own.SetFloat("_Brightness", 0.5f);
    own.SetFloat("_OutlineSize", 0.1f);
    EXPECT_THAT(Frame::Draw().At(12, 12), IsColor("#800000"));
    // The reveal ends at column 18. A strip of a tenth of the width, two columns, just inside that
    // edge keeps the pure red, while the rest is dimmed to half and no longer counts.
    EXPECT_EQ(RedArea(), (Rect{{16, 10}, {2, 10}}));

    // Replaces the whole set, so the fill, reveal, brightness and outline set above are gone and
    // the material's fill of 0.25 holds again. Pixel (12, 12) is still within its five rows.
    own = {.floats = {{"_GrayPhase", 1.0f}}};
    // Red counts for 0.299 in the grey: 0.299 * 255 is 76, or 0x4c. At half the phase the colour
    // lies midway between that grey and pure red.
    EXPECT_THAT(Frame::Draw().At(12, 12), IsColor("#4c4c4c"));
    own.SetFloat("_GrayPhase", 0.5f);
    EXPECT_THAT(Frame::Draw().At(12, 12), IsColor("#a52626"));

    own = {.floats = {{"_Fill", 0.0f}}};
    // A fill of zero is a value of its own and hides the sprite, rather than counting as unset and
    // falling back to the material's.
    EXPECT_EQ(RedArea(), Rect());
}

TEST_F(SpriteDrawingTest, ASpriteMaskActsOnlyWithinItsGroup) {
    LoadScene(R"({
        "/Window": {"SortingGroup": {},
            "/Mask": {"position": [10, 10], "SpriteMask": "@flag.svg"},
            "/Figure": {"SpriteRenderer": {"sprite": "@red.svg", "mask": "VisibleInside"}}},
        "/Stranger": {"position": [10, 0], "SpriteRenderer": {"sprite": "@red.svg", "mask": "VisibleInside"}}
    })");
    // The mask spans 25 to 35 and the figure 10 to 30, so 25 to 30 remains. The stranger reaches
    // from column 20 to 40; if the mask acted on it too, the red would be ten columns wide.
    EXPECT_EQ(RedArea(), (Rect{{25, 25}, {5, 5}}));

    Find<SpriteRenderer>("Figure")->SetMaskInteraction(MaskInteraction::VisibleOutside);
    // Now the masked corner is cut out of the figure, and the stranger, which has no mask in its
    // reach, still shows nothing there.
    EXPECT_THAT(Frame::Draw().At(27, 27), IsColor("#000000"));
    EXPECT_THAT(Frame::Draw().At(12, 12), IsColor("#ff0000"));
}

TEST_F(SpriteDrawingTest, TheTutorialOverlayLetsBothStencilValuesThrough) {
    LoadScene(R"({
        "/Shelf": {"scale": 2, "SpriteRenderer": "@red.svg"},
        "/Target": {"position": [-10, 10], "SpriteRenderer": "@red.svg"},
        "/Overlay": {"RectangleShape": {"size": [40, 40], "color": "#00000080", "properties": {"_StencilTest": 1}}}
    })");
    // The overlay covers the whole screen, so all red is dimmed and none of it is pure.
    EXPECT_EQ(RedArea(), Rect());
    for (const float stencil : {1.0f, 2.0f}) {
        // Set on a material of the renderer's own, so the shelf, which uses the same drawing,
        // stays under the overlay.
        Find<SpriteRenderer>("Target")->InstanceMaterial()->SetFloat("_StencilPass", stencil);
        EXPECT_EQ(RedArea(), (Rect{{0, 20}, {20, 20}}));
        // The overlay's alpha of 0x80 leaves 127 of 255 of the shelf's red, which is 0x7f.
        EXPECT_THAT(Frame::Draw().At(30, 10), IsColor("#7f0000"));
    }
}

TEST_F(SpriteDrawingTest, APictureTakesItsLayoutFromASideFile) {
    Bitmap picture(4, 2, Hex("#ff0000"));
    // A translucent pixel with uneven channels, so that a swapped channel or colour multiplied by
    // alpha on the way through the file would show.
    picture.Set(3, 0, Hex("#12345678"));
    const Bytes png = GetPort<IImageCodec>().EncodePng(picture);
    EXPECT_EQ(GetPort<IImageCodec>().Decode(png).At(3, 0), Hex("#12345678"));

    AddFile("bar.png", std::string(AsText(png)));
    AddFile("bar.png.meta", R"({"pixelsPerUnit": 1, "pivot": [0, 1]})");
    LoadScene(R"({"/Bar": {"SpriteRenderer": "@bar.png"}})");
    // A pivot of [0, 1] puts the top left corner at the middle of the screen, so the picture
    // reaches right to column 24 and down to row 18. The red pixel in the other row of the last
    // column keeps the bounds four wide.
    EXPECT_EQ(RedArea(), (Rect{{20, 18}, {4, 2}}));

    // JPEG does not keep pixels exactly, so the picture is of one colour and is compared by
    // IsColor rather than by equality.
    const Bytes jpeg = GetPort<IImageCodec>().EncodeJpeg(Bitmap(8, 8, Hex("#ff8000")), 75);
    EXPECT_THAT(GetPort<IImageCodec>().Decode(jpeg).At(4, 4), IsColor("#ff8000"));
}

TEST_F(SpriteDrawingTest, ADecodedPictureHoldsWhatSdlConvertsTheFileTo) {
    // A drawing and a picture with alpha come out of SDL laid out as a bitmap, whose memory the codec then keeps; a
    // picture without alpha is converted. Either way every pixel is what SDL's own conversion gives.
    Bitmap picture(5, 3, Hex("#40302010"));
    // One odd pixel in the last place, so that rows of a wrong length or channels in a wrong order
    // cannot go unnoticed.
    picture.Set(4, 2, Hex("#ff00ff80"));
    const Bytes png = GetPort<IImageCodec>().EncodePng(picture);
    const Bytes jpeg = GetPort<IImageCodec>().EncodeJpeg(Bitmap(8, 8, Hex("#ff8000")), 75);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5">)"
                            R"(<circle cx="3" cy="2" r="2.3" fill="#3080c0" opacity="0.7"/></svg>)";
    for (const ByteView bytes : {ByteView(png), ByteView(jpeg), AsBytes(svg)}) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 tells SDL to close the stream itself, whether or not loading succeeds.
        SDL_Surface* loaded = IMG_Load_RW(stream, 1);
        ASSERT_NE(loaded, nullptr);
        // RGBA32 names the order of the bytes in memory, red first on any machine, which is how
        // the bitmap is compared here.
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(expected, nullptr);
        const Bitmap decoded = GetPort<IImageCodec>().Decode(bytes);
        ASSERT_EQ(decoded.Width(), expected->w);
        ASSERT_EQ(decoded.Height(), expected->h);
        for (int row = 0; row < expected->h; ++row) {
            // Compared row by row because SDL may pad its rows: `pitch` counts bytes, padding
            // included, while the bitmap's rows follow one another without a gap and are stepped
            // over in pixels.
            EXPECT_EQ(std::memcmp(decoded.Data() + row * expected->w,
                                  static_cast<const uint8_t*>(expected->pixels) + row * expected->pitch,
                                  size_t{4} * static_cast<size_t>(expected->w)),
                      0)
                << "row " << row << " of a file of " << bytes.size() << " bytes";
        }
        SDL_FreeSurface(expected);
    }
}

TEST_F(SpriteDrawingTest, AMissingOrDamagedImageIsNamedAndShowsThePlaceholder) {
    const Bytes png = GetPort<IImageCodec>().EncodePng(Bitmap(8, 8));
    // A PNG's signature and header chunk take 33 bytes, so the cut comes after the header: the
    // size can still be read, but the pixels cannot.
    AddFile("cut.png", std::string(AsText(png)).substr(0, 45));
    AddFile("empty.jpg", "");
    AddFile("cut.svg", R"(<svg width="9" height="9"><rect wid)");
    AddFile("sizeless.svg", "<svg></svg>");
    // The first two files are never added, so they are missing; the other four exist but are
    // damaged, empty or without a size.
    for (const std::string name : {"gone.svg", "gone.png", "cut.png", "empty.jpg", "cut.svg", "sizeless.svg"}) {
        // The scale makes the placeholder large enough to be measured on the screen.
        LoadScene(R"({"/Broken": {"scale": 30, "SpriteRenderer": "@)" + name + R"("}})");
        EXPECT_TRUE(TookError(name));
        EXPECT_GT(Frame::Draw().BoundsOf(Hex("#ff00ff")).Width(), 20) << name;
        // Removed at once, so that its placeholder cannot pass for the next file's.
        DestroyImmediately(Find("Broken"));
    }
}

} // namespace
} // namespace Quill::Testing
