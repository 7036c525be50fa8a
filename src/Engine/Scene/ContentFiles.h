#pragma once

#include "Engine/Core/Json.h"

#include <string_view>

namespace Quill::Engine {

/// The content's JSON files, as scenes and templates are built from them. The asset store implements it: it lies
/// above the scene, since it builds the templates that it loads, and registers itself as the program starts.
class IContentFiles {
public:
    /// A JSON file, parsed once. Throws `FormatError` when it is missing or malformed.
    virtual const Json& ReadJson(std::string_view id) = 0;
    /// The same, or null once the mistake is logged.
    virtual const Json* ReadJsonOrLog(std::string_view id) = 0;

protected:
    ~IContentFiles() = default;
};

/// Makes `files` give the run's content files. Called once, from a static initialiser.
bool RegisterContentFiles(IContentFiles& (*files)());

/// The run's content files.
IContentFiles& ContentFiles();

} // namespace Quill::Engine
