#pragma once

#include "Trellis/Core/GlobalAsset.h"

#include <string>

namespace Quill::Trellis {

/// How packaging tools keep a property in step with the build. It has no effect at run time.
enum class ApplicationSettingsSyncMode { DoNotSync, SyncOverride, SyncFetch };
QUILL_ENUM(ApplicationSettingsSyncMode, DoNotSync, SyncOverride, SyncFetch);

/// A text that the application shares with its build. Content writes it as that text.
class ApplicationSettingsProperty {
public:
    ApplicationSettingsProperty() = default;
    explicit ApplicationSettingsProperty(std::string value) : _value(std::move(value)) {}

    static ApplicationSettingsProperty FromJson(const Json& json) {
        return ApplicationSettingsProperty(json.AsString());
    }
    Json ToJson() const { return _value; }

    const std::string& Value() const { return _value; }
    std::string ToString() const { return _value; }
    operator const std::string&() const { return _value; }

private:
    std::string _value;
};

/// Who made the application and which version it is.
class ApplicationSettings final : public GlobalAsset<ApplicationSettings> {
public:
    static void Describe(TypeBuilder<ApplicationSettings>& type);
    static void RuntimeInitializeOnLoad() { LoadInstance(); }

    const std::string& CompanyName() const { return _companyName; }
    const ApplicationSettingsProperty& ApplicationName() const { return _applicationName; }
    const ApplicationSettingsProperty& ApplicationIdentifier() const { return _applicationIdentifier; }
    /// Stamped into saved records.
    const ApplicationSettingsProperty& ApplicationVersion() const { return _applicationVersion; }
    const std::string& EngineVersion() const { return _engineVersion; }

private:
    std::string _companyName;
    ApplicationSettingsProperty _companyNameGlobal;
    ApplicationSettingsProperty _applicationName;
    ApplicationSettingsProperty _applicationIdentifier;
    ApplicationSettingsProperty _applicationVersion;
    std::string _engineVersion;
};

} // namespace Quill::Trellis
