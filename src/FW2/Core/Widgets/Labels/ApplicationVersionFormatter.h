#pragma once

#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// Builds the version that a screen shows, such as "1.4.2.and.gp.ww.512": the application's version, then the
/// platform, store, region and build, the build from the built-in "app_version" text.
class ApplicationVersionFormatter : public Component {
public:
    static void Describe(TypeBuilder<ApplicationVersionFormatter>& type);

    /// On iOS and Android it also keeps that platform's store code.
    std::string GetFormattedString();
    /// Hands the string to whatever content binds.
    virtual void FormatString();
    std::string Preview() { return GetFormattedString(); }

private:
    void OnEnable() override { FormatString(); }

    std::string _store = "sa";
    std::string _region = "ww";
    std::string _build = "b1";
    Event<std::string> _onFormat;
};

} // namespace Quill::FW2
