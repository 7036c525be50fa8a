#pragma once

#include "Trellis/GameSkeleton/Serialization/OperationResultCode.h"
#include "Trellis/Serialization/RecordType.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {

/// What every file operation hands back instead of throwing. A new one reports success.
///
/// The error setters of the results change the code and the message alone; their arguments only feed the message.
template <class Code>
struct FileResult {
    bool Success() const { return ResultCode == Code::Success; }

    Code ResultCode = Code::Success;
    std::string FilePath;
    std::string ErrorMessage;
    /// What went wrong in the words of the failure itself, which name the key or the folder concerned, without a full
    /// stop so that it can be quoted. The message above is the same for every failure of a kind.
    std::string Cause;
    /// The file that the system would not open or read just now, for a reason that may pass; empty for any other
    /// failure. Such a failure says nothing of what the file holds, so it is no sign of damage.
    std::string UnavailableFile;

    bool IsUnavailable() const { return !UnavailableFile.empty(); }
};

/// The outcome of a load, with the record if there was one.
class LoadFileResult : public FileResult<LoadFileResultCode> {
public:
    const AnyValue& Data() const { return _data; }
    void SetData(AnyValue data) { _data = std::move(data); }

    void SetSerializationError(RecordType type, std::string_view filePath);
    void SetCryptographicError(RecordType type, std::string_view filePath);
    void SetIOError(RecordType type, std::string_view filePath);
    void SetFileNotFoundError(RecordType type, std::string_view filePath);
    /// The code of a serialization error, which a refused permission is counted as, with a message that says so.
    void SetPermissionDeniedError(RecordType type, std::string_view filePath);

    /// Takes over everything but the data.
    void Copy(const LoadFileResult& loadFileResult) { static_cast<FileResult&>(*this) = loadFileResult; }

private:
    AnyValue _data;
};

/// The outcome of a save, with the record that was to be saved.
class SaveFileResult : public FileResult<SaveFileResultCode> {
public:
    const AnyValue& Data() const { return _data; }
    void SetData(AnyValue data) { _data = std::move(data); }

    void SetSerializationError(RecordType type, std::string_view filePath);
    void SetCryptographicError(RecordType type, std::string_view filePath);
    void SetIOError(RecordType type, std::string_view filePath);
    /// The code of a serialization error, which a refused permission is counted as, with a message that says so.
    void SetPermissionDeniedError(RecordType type, std::string_view filePath);

    /// Takes over everything but the data.
    void Copy(const SaveFileResult& saveFileResult);

    bool IsCompressed = false;
    bool IsEncrypted = false;
    bool IsHashed = false;

private:
    AnyValue _data;
};

/// The outcome of a delete.
class DeleteFileResult : public FileResult<DeleteFileResultCode> {
public:
    void SetIOError(RecordType type, std::string_view filePath);
    void SetFileNotFoundError(RecordType type, std::string_view filePath);
};

/// A result that knows its record type, so that its setters need no arguments. It has only those that `Untyped` has.
template <class Untyped, class T>
class TypedFileResult final : public Untyped {
public:
    TypedFileResult() = default;
    TypedFileResult(Untyped result) : Untyped(std::move(result)) {}

    /// Empty when there is none, and an `InvalidCastError` when it is of another type.
    Payload<T> Data() const { return PayloadOf<T>(Untyped::Data()); }

    void SetSerializationError() { Untyped::SetSerializationError(RecordType::Of<T>(), this->FilePath); }
    void SetCryptographicError() { Untyped::SetCryptographicError(RecordType::Of<T>(), this->FilePath); }
    void SetIOError() { Untyped::SetIOError(RecordType::Of<T>(), this->FilePath); }
    void SetFileNotFoundError() { Untyped::SetFileNotFoundError(RecordType::Of<T>(), this->FilePath); }
};

template <class T>
using LoadFileResultOf = TypedFileResult<LoadFileResult, T>;
template <class T>
using SaveFileResultOf = TypedFileResult<SaveFileResult, T>;
template <class T>
using DeleteFileResultOf = TypedFileResult<DeleteFileResult, T>;

/// The outcome of an operation on the save-data service's store of keyed records.
template <class Code, class T>
struct KeyedSaveDataResult {
    Code ResultCode = Code::Success;
    Ref<T> SaveData;
    std::string Key;
};

template <class T>
using StoreSaveDataResult = KeyedSaveDataResult<StoreSaveDataResultCode, T>;
template <class T>
using FetchSaveDataResult = KeyedSaveDataResult<FetchSaveDataResultCode, T>;
template <class T>
using RemoveSaveDataResult = KeyedSaveDataResult<RemoveSaveDataResultCode, T>;

} // namespace Quill::Trellis
