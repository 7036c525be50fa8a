#pragma once

#include "Engine/UI/Text/FontSystem.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Quill::Host {

/// Finds the machine's fonts through fontconfig.
class SdlFontSystem final : public Engine::IFontSystem {
public:
    SdlFontSystem();
    ~SdlFontSystem() override;

    Engine::Ref<Engine::IFontFace> Open(const std::string& family, bool bold) override;
    Engine::Ref<Engine::IFontFace> FindSubstitute(char32_t character, bool bold) override;

private:
    class Catalog;

    /// A path and the index of a face in that file.
    using FaceLocation = std::pair<std::string, int>;

    /// fontconfig reads its configuration and looks over every installed font as the catalogue is made, which took a
    /// sixth of a start that lays out no text, as one without a window does until a screenshot: it is made when a
    /// font is first asked for.
    Catalog& Installed();
    Engine::Ref<Engine::IFontFace> FaceAt(const FaceLocation& location);

    std::unique_ptr<Catalog> _catalog;
    std::map<FaceLocation, Engine::Ref<Engine::IFontFace>> _faces;
};

} // namespace Quill::Host
