/*
 * Saves and deletes one record file through two layers. The typed templates turn `T` into a
 * `RecordType` and call the untyped virtuals, which a subclass implements; the untyped result then
 * becomes a typed one. The asynchronous forms do the same, but pass the task through
 * `ReportNextFrame`.
 */
#pragma once

#include "Engine/Async/Cancellation.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Serialization/FileResults.h"
#include "Trellis/GameSkeleton/Serialization/TypedResults.h"

#include <string>

namespace Quill::Trellis {

/// Writes one record to one file, and deletes files. A problem with the file is a code in the result, never an
/// exception.
class FileSaver : public BaseBehaviour {
public:
    virtual SaveFileResult SaveFileOfType(RecordType type, const std::string& filePath, const AnyValue& saveData) = 0;
    // Path and record are taken by value, as the task may outlive the caller's variables, which
    // the synchronous form can simply borrow.
    virtual Task<SaveFileResult> SaveFileOfTypeAsync(RecordType type, std::string filePath, AnyValue saveData,
                                                     CancellationToken token = {}) = 0;
    virtual DeleteFileResult DeleteFileOfType(RecordType type, const std::string& filePath) = 0;
    virtual Task<DeleteFileResult> DeleteFileOfTypeAsync(RecordType type, std::string filePath,
                                                         CancellationToken token = {}) = 0;

    template <class T>
    SaveFileResultOf<T> SaveFile(const std::string& filePath, Payload<T> saveData) {
        // The return converts through the constructor of `TypedFileResult` that takes an untyped
        // result, so code, path and messages carry over.
        return SaveFileOfType(RecordType::Of<T>(), filePath, std::move(saveData));
    }

    template <class T>
    Task<SaveFileResultOf<T>> SaveFileAsync(const std::string& filePath, Payload<T> saveData,
                                            CancellationToken token = {}) {
        return ReportNextFrame<SaveFileResultOf<T>>(
            SaveFileOfTypeAsync(RecordType::Of<T>(), filePath, std::move(saveData), token));
    }

    // `T` cannot be deduced from a path, so the caller has to name it: `DeleteFile<T>(path)`.
    template <class T>
    DeleteFileResultOf<T> DeleteFile(const std::string& filePath) {
        return DeleteFileOfType(RecordType::Of<T>(), filePath);
    }

    template <class T>
    Task<DeleteFileResultOf<T>> DeleteFileAsync(const std::string& filePath, CancellationToken token = {}) {
        return ReportNextFrame<DeleteFileResultOf<T>>(DeleteFileOfTypeAsync(RecordType::Of<T>(), filePath, token));
    }
};

using IFileSaver = FileSaver;

} // namespace Quill::Trellis
