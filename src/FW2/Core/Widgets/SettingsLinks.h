#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Ref.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

class SettingsLinkConfig;

/// The game's pages and documents, as the loaded configuration's settings links name them.
namespace SettingsLinks {

/// One of the links, read from the configuration when it is opened.
using Link = const std::string& (SettingsLinkConfig::*)() const;

/// The links of the loaded configuration, or nothing while none is loaded.
Ref<SettingsLinkConfig> Current();

/// Hands the link to the desktop's opener as one argument, an empty one as it is. Nothing opens while no
/// configuration is loaded. `failed` is given the link where it cannot be opened.
void Open(Link link, Action<const std::string&> failed = {});

} // namespace SettingsLinks

} // namespace Quill::FW2
