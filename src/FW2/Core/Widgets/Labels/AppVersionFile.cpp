/*
 * Loads the built-in version text, splits it into lines and offers two plain string helpers with
 * which callers pick a line and cut out its value.
 */
#include "FW2/Core/Widgets/Labels/AppVersionFile.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Fwd.h"

namespace Quill::FW2::AppVersionFile {

std::vector<std::string> ReadLines() {
    const Handle<TextAsset> versions = Global<AssetStore>().LoadResource<TextAsset>("app_version.txt");
    return versions ? SplitLines(versions->Text()) : std::vector<std::string>{};
}

bool Names(std::string_view line, std::string_view key) {
    return line.find(key) != std::string_view::npos;
}

// "BUILD_NUMBER=311" gives "311"; a line without the prefix comes back whole.
std::string ValueOf(std::string_view line, std::string_view prefix) {
    return Replace(line, prefix, "");
}

} // namespace Quill::FW2::AppVersionFile
