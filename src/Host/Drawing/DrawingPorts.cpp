/*
 * Installs the software drawing services as ports and saves frames through them; `SaveScreenshot`
 * takes its PNG encoder from a port, so one must be provided first.
 */
#include "Host/Drawing/DrawingPorts.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/IO/Files.h"
#include "Host/Drawing/SdlImageCodec.h"
#include "Host/Drawing/SoftwareRenderDevice.h"
#include "Host/Fonts/SdlFontSystem.h"

namespace Quill::Host {

using namespace Engine;

void ProvideDrawingPorts() {
    ProvidePort<IFontSystem>(New<SdlFontSystem>());
    ProvidePort<IImageCodec>(New<SdlImageCodec>());
    ProvidePort<IRenderDevice>(New<SoftwareRenderDevice>());
}

void SaveScreenshot(const std::string& path) {
    const Bytes png = GetPort<IImageCodec>().EncodePng(Rendering::CaptureFrame());
    // No bytes counts as a failed encoding; throwing before the write leaves any file already at
    // `path` untouched.
    if (png.empty()) {
        throw IOError("The screenshot " + path + " cannot be encoded.");
    }
    Files::WriteBytes(path, png);
}

} // namespace Quill::Host
