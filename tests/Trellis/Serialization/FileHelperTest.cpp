/*
 * Runs FileHelper on real files below the persistent data directory: building paths, copying, and
 * saving and loading pictures and binary data. Outcomes arrive through callbacks, which the
 * fixture turns into lines such as "yes: Success", so one comparison covers their number, order
 * and text. Errors that are logged as well are collected with TakeErrors. A codec of one or two
 * bytes replaces real image formats, so a saved file shows directly what was passed to it.
 */
#include "Trellis/Serialization/FileHelper.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"

namespace Quill::Trellis {
namespace {

using namespace Testing;

using testing::ElementsAre;
using testing::StartsWith;

/// A picture is one byte, its width; JPEG adds its quality.
struct WidthOnlyCodec final : IImageCodec {
    // Empty bytes decode to an empty Bitmap, which lets a test make a picture unreadable by
    // emptying its file.
    Bitmap Decode(ByteView bytes) override { return bytes.empty() ? Bitmap() : Bitmap(bytes.front(), 1); }
    Bytes EncodePng(const Bitmap& picture) override { return {static_cast<uint8_t>(picture.Width())}; }
    Bytes EncodeJpeg(const Bitmap& picture, int quality) override {
        return {static_cast<uint8_t>(picture.Width()), static_cast<uint8_t>(quality)};
    }
};

class FileHelperTest : public EngineTest {
protected:
    static FileHelper::File At(std::string_view path) { return {DirectoryType::PersistentData, path}; }

    std::vector<std::string> _reports;
    const FileHelper::ResultCallback _report = [this](bool success, const std::string& message) {
        _reports.push_back((success ? "yes: " : "no: ") + message);
    };
};

TEST_F(FileHelperTest, BuildsPathsUnderTheTwoDirectoriesItKnows) {
    // Slashes where the parts meet are not doubled: "/a/b/" and "/c" join to "/a/b/c".
    EXPECT_EQ(FileHelper::File(DirectoryType::TemporaryCache, "/a/b/", "/c").Path(),
              FileHelper::GetTemporaryCachePath() + "/a/b/c");
    EXPECT_EQ(At("/c").Path(), FileHelper::GetPersistentDataPath() + "/c");
    // This directory is not one of the two, so its base is empty and the path starts at the root.
    EXPECT_EQ(FileHelper::File(DirectoryType::StreamingAssets, "a", "c").Path(), "/a/c");
}

TEST_F(FileHelperTest, ACopyReportsEachOutcomeOnce) {
    FileHelper::CopyFile(At("a"), At("new/b"));
    // Without a callback a missing source passes silently; the same call with one both logs and
    // reports.
    EXPECT_TRUE(TakeErrors().empty());
    FileHelper::CopyFile(At("a"), At("new/b"), _report);
    EXPECT_TRUE(TookError("Can't find source file:" + At("a").Path()));

    Files::WriteText(At("a").Path(), "content");
    FileHelper::CopyFile(At("a"), At("new/b"), _report);
    // The copy made the directory "new" itself.
    EXPECT_TRUE(FileHelper::FileExists(At("new/b")));
    FaultyFileSystem::Run(FileFault::Error, 0, [&] { FileHelper::CopyFile(At("a"), At("new/b"), _report); });
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("IO error while copying file: "), testing::_));
    EXPECT_THAT(_reports, ElementsAre(StartsWith("no: Can't find"), StartsWith("yes: Successfully copied file from: "),
                                      "no: Input/output error"));
}

TEST_F(FileHelperTest, PicturesGetTheirExtensionAndExpire) {
    ProvidePort<IImageCodec>(New<WidthOnlyCodec>());
    const BitmapTexture texture(Bitmap(5, 1));
    FileHelper::SaveTexture2D(At("shots/a"), texture, TextureType::PNG, _report);
    FileHelper::SaveTexture2D(At("shots/b.jpg"), texture, TextureType::JPG, _report);
    EXPECT_THAT(_reports, ElementsAre("yes: ", "yes: "));
    // The width is 5, and 75 is the quality that SaveTexture2D passes when the caller names none.
    EXPECT_THAT(Files::ReadBytes(At("shots/b.jpg").Path()), ElementsAre(5, 75));

    EXPECT_EQ(FileHelper::LoadTexture2D(At("shots/a.png"), 2, 2, 0.0)->Width(), 5);
    // Saving added ".png" to the name, but loading takes the path as it is given and finds
    // nothing.
    EXPECT_FALSE(FileHelper::LoadTexture2D(At("shots/a"), 2, 2, 0.0));
    Files::WriteText(At("shots/a.png").Path(), "");
    // The picture cannot be decoded, so the texture keeps the size that was asked for; above, the
    // file's width of 5 replaced it.
    EXPECT_EQ(FileHelper::LoadTexture2D(At("shots/a.png"), 2, 2, 0.0)->Width(), 2);

    // Moving the clock ages the files without touching them. An age limit of 1000 is then
    // exceeded, while one of 1e15 is not.
    Global<WallClock>().Fix(DateTime(2200, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(FileHelper::LoadTexture2D(At("shots/b.jpg"), 2, 2, 1000.0));
    EXPECT_TRUE(FileHelper::LoadTexture2D(At("shots/b.jpg"), 2, 2, 1e15));
}

TEST_F(FileHelperTest, BinaryDataComesBackOrSaysWhyNot) {
    // Puts the loaded data into the line as JSON, so "null" shows that a failed load hands over no
    // data.
    const FileHelper::LoadCallback report = [this](bool success, const Json& data, const std::string& message) {
        _report(success, data.Dump() + " " + message);
    };
    FileHelper::LoadBinaryData(At("data/a"), report);
    FileHelper::SaveBinaryData(At("data/a"), Json::Parse("[1,true]"), _report);
    FileHelper::LoadBinaryData(At("data/a"), report);
    Files::WriteText(At("data/a").Path(), "");
    FileHelper::LoadBinaryData(At("data/a"), report);

    EXPECT_THAT(_reports, ElementsAre("no: null File does not exist", "yes: Success", "yes: [1,true] Success",
                                      StartsWith("no: null ")));
    // Only the emptied file is logged; the missing one at the start was merely reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Serialization error while loading data: "), testing::_));
}

} // namespace
} // namespace Quill::Trellis
