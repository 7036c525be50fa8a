#pragma once

namespace Quill::Platform {

/// Plugs a local stand-in into the port of every outside service that has no implementation yet. A test reaches one
/// through its port: `FindPort<IWebClient>().Cast<LocalWebClient>()->SetOnline(false)`.
void InstallStandIns();

} // namespace Quill::Platform
