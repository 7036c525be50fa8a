/*
 * Joins version, platform, store, region and build with dots and raises the result through an
 * event when the component is enabled or FormatString is called. The running platform decides the
 * platform code and, on phones, the store code, while the version text supplies the build.
 */
#include "FW2/Core/Widgets/Labels/ApplicationVersionFormatter.h"

#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/SystemInfo.h"
#include "FW2/Core/Widgets/Labels/AppVersionFile.h"

namespace Quill::FW2 {

QUILL_REGISTER(ApplicationVersionFormatter, Component);

void ApplicationVersionFormatter::Describe(TypeBuilder<ApplicationVersionFormatter>& type) {
    type.Field<&ApplicationVersionFormatter::_store>("store")
        .Field<&ApplicationVersionFormatter::_region>("region")
        .Field<&ApplicationVersionFormatter::_build>("build")
        .Field<&ApplicationVersionFormatter::_onFormat>("onFormat")
        .Method<&ApplicationVersionFormatter::FormatString>("FormatString");
}

void ApplicationVersionFormatter::FormatString() {
    _onFormat.Raise(GetFormattedString());
}

// Writes into _store and _build as it goes, so what one call finds stays for the next.
std::string ApplicationVersionFormatter::GetFormattedString() {
    std::string platform = "deb";
    switch (Global<SystemInfo>().platform) {
    case RuntimePlatform::Windows:
        platform = "win";
        break;
    case RuntimePlatform::IOS:
        platform = "ios";
        _store = "as";
        break;
    case RuntimePlatform::Android:
        platform = "and";
        _store = "gp";
        break;
    case RuntimePlatform::XboxOne:
        platform = "xb";
        break;
    case RuntimePlatform::Switch:
        platform = "sw";
        break;
    // A platform without a case keeps "deb" and the store code already set.
    default:
        break;
    }
    // There is no break, so the last line that names the key wins. With no such line _build stays:
    // Windows, version 1.4.2 and untouched fields give "1.4.2.win.sa.ww.b1".
    for (const std::string& line : AppVersionFile::ReadLines()) {
        if (AppVersionFile::Names(line, AppVersionFile::BuildNumberKey)) {
            _build = AppVersionFile::ValueOf(line, AppVersionFile::BuildNumberPrefix);
        }
    }
    return Global<BuildInfo>().version + "." + platform + "." + _store + "." + _region + "." + _build;
}

} // namespace Quill::FW2
