#pragma once

#include "Engine/Async/Cancellation.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Serialization/FileResults.h"
#include "Trellis/GameSkeleton/Serialization/TypedResults.h"
#include "Trellis/IO/KeyFileSide.h"

#include <string>

namespace Quill::Trellis {

/// Reads one record from one file. A problem with the file is a code in the result, never an exception.
class FileLoader : public BaseBehaviour {
public:
    /// `keySide` is the value that the file's stages read of a key whose two files differ.
    virtual LoadFileResult LoadFileOfType(RecordType type, const std::string& filePath,
                                          KeyFileSide keySide = KeyFileSide::File) = 0;
    virtual Task<LoadFileResult> LoadFileOfTypeAsync(RecordType type, std::string filePath,
                                                     CancellationToken token = {},
                                                     KeyFileSide keySide = KeyFileSide::File) = 0;

    template <class T>
    LoadFileResultOf<T> LoadFile(const std::string& filePath) {
        return LoadFileOfType(RecordType::Of<T>(), filePath);
    }

    template <class T>
    Task<LoadFileResultOf<T>> LoadFileAsync(const std::string& filePath, CancellationToken token = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(LoadFileOfTypeAsync(RecordType::Of<T>(), filePath, token));
    }
};

using IFileLoader = FileLoader;

} // namespace Quill::Trellis
