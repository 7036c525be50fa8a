#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/IO/Compression/StreamCompressor.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

/// Where a screenshot lies under the persistent data folder: the folder, then the file name with ".gz" behind it.
std::string ScreenshotPath(const std::string& folder, const std::string& fileName);
/// A name without an extension gets ".png"; one with another extension is kept, though the file holds PNG.
std::string ScreenshotFileName(const std::string& fileName);

/// Keeps one picture of what a camera shows as a compressed PNG file, to show it again later.
class ScreenshotCapture final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ScreenshotCapture>& type);

    ScreenshotCapture();

    /// Ends when the file is written or the capture gave up; failures are logged, not thrown.
    Task<> CaptureScreenshot();
    void TakeScreenshot() { static_cast<void>(CaptureScreenshot()); }
    void TakeScreenshot(const std::string& filename);

    const Handle<Camera>& TargetCamera() const { return _targetCamera; }
    void SetTargetCamera(const Handle<Camera>& camera) { _targetCamera = camera; }
    const std::string& SaveFolder() const { return _saveFolder; }
    void SetSaveFolder(const std::string& folderName) { _saveFolder = folderName; }
    const std::string& Filename() const { return _fileName; }
    void SetFilename(const std::string& filename) { _fileName = ScreenshotFileName(filename); }

private:
    Handle<Camera> _targetCamera;
    std::string _saveFolder = "Screenshots";
    std::string _fileName = "screenshot.png";
    int _width = 0;
    int _height = 0;
    /// The picture of the capture under way, from the camera's render until it is encoded.
    std::optional<Bitmap> _cachedScreenshot;
    Ref<IStreamCompressor> _cachedCompressor;
};

/// Shows a picture that `ScreenshotCapture` kept, on a canvas image or on a sprite renderer in the scene.
class ScreenshotLoader final : public BaseBehaviour {
public:
    enum class DisplayMode { UI_Image, SceneSprite };

    static void Describe(TypeBuilder<ScreenshotLoader>& type);

    ScreenshotLoader();

    /// Failures are logged, and the display keeps what it showed.
    Task<> LoadScreenshot();
    void LoadAndDisplayScreenshot() { static_cast<void>(LoadScreenshot()); }
    void LoadAndDisplayScreenshot(const std::string& filename, const Handle<SpriteRenderer>& renderer);
    void LoadAndDisplayScreenshot(const std::string& filename, const Handle<Image>& image);

    const std::string& LoadFolder() const { return _loadFolder; }
    void SetLoadFolder(const std::string& folderName) { _loadFolder = folderName; }
    const std::string& FileName() const { return _fileName; }
    void SetFilename(const std::string& filename) { _fileName = ScreenshotFileName(filename); }
    DisplayMode Mode() const { return _displayMode; }
    void SetDisplayMode(DisplayMode mode) { _displayMode = mode; }
    const Handle<Image>& UIImage() const { return _uiImage; }
    const Handle<SpriteRenderer>& SpriteTarget() const { return _spriteTarget; }

private:
    std::string _loadFolder = "Screenshots";
    std::string _fileName = "screenshot.png";
    DisplayMode _displayMode = DisplayMode::UI_Image;
    Handle<Image> _uiImage;
    Handle<SpriteRenderer> _spriteTarget;
    Ref<IStreamCompressor> _cachedDecompressor;
    /// Replaced by the next load.
    Ref<Texture> _cachedTexture;
    Ref<Sprite> _cachedSprite;
};

QUILL_ENUM(ScreenshotLoader::DisplayMode, UI_Image, SceneSprite);

} // namespace Quill::FW2
