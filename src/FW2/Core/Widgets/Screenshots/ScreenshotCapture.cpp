/*
 * Saves a camera's picture as a compressed PNG file and loads such a file back for display. Both
 * sides build the path and the file name with the same two helpers and use the same compressor, so
 * a loader with the same folder and name finds what a capture wrote. Capture and load are
 * coroutines that the void methods start without waiting. They read their settings from fields,
 * which must therefore be set before the start.
 */
#include "FW2/Core/Widgets/Screenshots/ScreenshotCapture.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Rendering.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/IO/Compression/StreamCompressor.h"

namespace Quill::FW2 {

QUILL_REGISTER(ScreenshotCapture, BaseBehaviour);
QUILL_REGISTER(ScreenshotLoader, BaseBehaviour);

namespace {

/// A screen's picture, compressed, is some megabytes at the largest display; a longer file is damage, refused unread.
constexpr std::int64_t MaxScreenshotLength = 64 << 20;

/// One compressor serves every capture and load.
struct ScreenshotCompression {
    Ref<IStreamCompressor> compressor = New<GZipStreamCompressor>();
};

} // namespace

std::string ScreenshotPath(const std::string& folder, const std::string& fileName) {
    // The defaults "Screenshots" and "screenshot.png" give "Screenshots/screenshot.png.gz".
    return folder + "/" + fileName + ".gz";
}

std::string ScreenshotFileName(const std::string& fileName) {
    const size_t lastSlash = fileName.find_last_of("/\\");
    const size_t dot = fileName.rfind('.');
    // A dot counts only after the last slash of either kind. In "a.b/shot" the dot is at 1 and the
    // slash at 3, so the name becomes "a.b/shot.png"; "shot.jpg" is kept.
    const bool hasExtension = dot != std::string::npos && (lastSlash == std::string::npos || dot > lastSlash);
    return hasExtension ? fileName : fileName + ".png";
}

void ScreenshotCapture::Describe(TypeBuilder<ScreenshotCapture>& type) {
    // TakeScreenshot is bound twice under one name, and the lambdas pick the overload, with or
    // without a file name.
    type.Field<&ScreenshotCapture::_targetCamera>("targetCamera")
        .Field<&ScreenshotCapture::_saveFolder>("saveFolder")
        .Field<&ScreenshotCapture::_fileName>("fileName")
        .Method<[](ScreenshotCapture& capture) { capture.TakeScreenshot(); }>("TakeScreenshot")
        .Method<[](ScreenshotCapture& capture, const std::string& name) { capture.TakeScreenshot(name); }>(
            "TakeScreenshot")
        .Method<&ScreenshotCapture::SetTargetCamera>("SetTargetCamera")
        .Method<&ScreenshotCapture::SetSaveFolder>("SetSaveFolder")
        .Method<&ScreenshotCapture::SetFilename>("SetFilename");
}

ScreenshotCapture::ScreenshotCapture() : _cachedCompressor(Global<ScreenshotCompression>().compressor) {}

void ScreenshotCapture::TakeScreenshot(const std::string& filename) {
    // The new name stays in the field, so later captures without a name write to the same path.
    SetFilename(filename);
    TakeScreenshot();
}

Task<> ScreenshotCapture::CaptureScreenshot() {
    if (!_targetCamera) {
        // The main camera is stored in the field, so later captures go on using it while the
        // handle is valid.
        _targetCamera = Camera::Main();
    }
    if (!_targetCamera) {
        Log::Error("No camera assigned.");
        co_return;
    }
    _width = _targetCamera->PixelWidth();
    _height = _targetCamera->PixelHeight();
    // The engine renders the camera into a target of its own size and reads it back in this one call.
    _cachedScreenshot = Rendering::Capture(*_targetCamera);
    const Bytes png = GetPort<IImageCodec>().EncodePng(*_cachedScreenshot);
    // The raw picture is dropped before the wait for the file, since only the encoded bytes are
    // needed from here on.
    _cachedScreenshot.reset();
    if (png.empty()) {
        Log::Error("Failed to encode the screenshot as PNG.");
        co_return;
    }
    // The encoded bytes are a local of the coroutine, so they outlive the wait.
    const SaveFileResultOf<Bytes> result = co_await FileSaveUtility::SaveBytesToFileAsync(
        {DirectoryType::PersistentData, ScreenshotPath(_saveFolder, _fileName)}, png,
        {.compressor = _cachedCompressor});
    if (result.Success()) {
        Log::Info("Screenshot saved successfully at: " + result.FilePath);
    } else {
        Log::Error("Failed to save screenshot: " + result.ErrorMessage);
    }
}

void ScreenshotLoader::Describe(TypeBuilder<ScreenshotLoader>& type) {
    type.Field<&ScreenshotLoader::_loadFolder>("loadFolder")
        .Field<&ScreenshotLoader::_fileName>("fileName")
        .Field<&ScreenshotLoader::_displayMode>("displayMode")
        .Field<&ScreenshotLoader::_uiImage>("uiImage")
        .Field<&ScreenshotLoader::_spriteTarget>("spriteTarget")
        .Method<[](ScreenshotLoader& loader) { loader.LoadAndDisplayScreenshot(); }>("LoadAndDisplayScreenshot")
        .Method<[](ScreenshotLoader& loader, const std::string& name, const Handle<SpriteRenderer>& renderer) {
            loader.LoadAndDisplayScreenshot(name, renderer);
        }>("LoadAndDisplayScreenshot")
        .Method<[](ScreenshotLoader& loader, const std::string& name, const Handle<Image>& image) {
            loader.LoadAndDisplayScreenshot(name, image);
        }>("LoadAndDisplayScreenshot")
        .Method<&ScreenshotLoader::SetLoadFolder>("SetLoadFolder")
        .Method<&ScreenshotLoader::SetFilename>("SetFilename")
        .Method<&ScreenshotLoader::SetDisplayMode>("SetDisplayMode");
}

ScreenshotLoader::ScreenshotLoader() : _cachedDecompressor(Global<ScreenshotCompression>().compressor) {}

void ScreenshotLoader::LoadAndDisplayScreenshot(const std::string& filename, const Handle<SpriteRenderer>& renderer) {
    SetFilename(filename);
    // Target and mode are set before the load starts, because LoadScreenshot takes both from the
    // fields.
    _spriteTarget = renderer;
    _displayMode = DisplayMode::SceneSprite;
    LoadAndDisplayScreenshot();
}

void ScreenshotLoader::LoadAndDisplayScreenshot(const std::string& filename, const Handle<Image>& image) {
    SetFilename(filename);
    _uiImage = image;
    _displayMode = DisplayMode::UI_Image;
    LoadAndDisplayScreenshot();
}

Task<> ScreenshotLoader::LoadScreenshot() {
    // The bound is 64 << 20, which is 67,108,864 bytes.
    const LoadFileResultOf<Bytes> result = co_await FileLoadUtility::LoadBytesFromFileAsync(
        {DirectoryType::PersistentData, ScreenshotPath(_loadFolder, _fileName)},
        {.compressor = _cachedDecompressor, .bound = MaxScreenshotLength});
    if (!result.Success()) {
        Log::Error("Failed to load screenshot: " + result.ErrorMessage);
        co_return;
    }
    _cachedTexture = nullptr;
    Bitmap pixels = GetPort<IImageCodec>().Decode(result.Data());
    // The file was read, but its bytes did not decode to a picture; the display's sprite has not
    // been touched yet.
    if (pixels.IsEmpty()) {
        Log::Error("Failed to convert loaded data into a texture.");
        co_return;
    }
    _cachedTexture = New<BitmapTexture>(std::move(pixels));
    _cachedSprite = nullptr;
    // At 100 pixels per unit, a picture 1920 pixels wide spans 19.2 units in the scene.
    const SpriteLayout layout{.pixelsPerUnit = 100.0f, .pivot = {0.0f, 0.0f}};
    if (_displayMode == DisplayMode::UI_Image) {
        if (_uiImage) {
            _uiImage->SetSprite(New<Sprite>(_cachedTexture, layout));
        } else {
            Log::Warning("No image is assigned to display the screenshot.");
        }
        // The mode alone picks the display: a missing canvas image does not fall back to the
        // sprite renderer.
        co_return;
    }
    if (_spriteTarget) {
        _cachedSprite = New<Sprite>(_cachedTexture, layout);
        // On this path the sprite is also kept in a field, where the next decoded load clears it.
        _spriteTarget->SetSprite(_cachedSprite);
    } else {
        Log::Warning("No sprite renderer is assigned to display the screenshot.");
    }
}

} // namespace Quill::FW2
