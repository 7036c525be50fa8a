#include "Engine/Scene/ContentFiles.h"

#include "Engine/Core/Errors.h"

namespace Quill::Engine {

namespace {

// Set before any run begins and the same in every run, so that it is no state of a run.
IContentFiles& (*registeredFiles)() = nullptr;

} // namespace

bool RegisterContentFiles(IContentFiles& (*files)()) {
    registeredFiles = files;
    return true;
}

IContentFiles& ContentFiles() {
    if (!registeredFiles) {
        throw InvalidOperationError("No content files are registered.");
    }
    return registeredFiles();
}

} // namespace Quill::Engine
