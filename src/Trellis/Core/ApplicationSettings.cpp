/*
 * Registers the settings asset, has it loaded at startup and ties its fields to their content
 * keys.
 */
#include "Trellis/Core/ApplicationSettings.h"

#include "Engine/Application.h"

namespace Quill::Trellis {

QUILL_REGISTER(ApplicationSettings, GlobalAsset<ApplicationSettings>);
// `RuntimeInitializeOnLoad` only calls `LoadInstance`, so the asset is requested before any scene
// starts.
QUILL_ON_STARTUP(BeforeFirstScene, ApplicationSettings::RuntimeInitializeOnLoad);

void ApplicationSettings::Describe(TypeBuilder<ApplicationSettings>& type) {
    // Both field types are stored as plain text, since `ApplicationSettingsProperty` converts
    // itself to and from a string.
    type.Field<&ApplicationSettings::_companyName>("companyName")
        .Field<&ApplicationSettings::_companyNameGlobal>("companyNameGlobal")
        .Field<&ApplicationSettings::_applicationName>("applicationName")
        .Field<&ApplicationSettings::_applicationIdentifier>("applicationIdentifier")
        .Field<&ApplicationSettings::_applicationVersion>("applicationVersion")
        .Field<&ApplicationSettings::_engineVersion>("engineVersion");
}

} // namespace Quill::Trellis
