#include "Trellis/GameSkeleton/Serialization/FileResults.h"

#include "Engine/Text/Format.h"

namespace Quill::Trellis {

namespace {

/// `doing` says what the operation was at: "reading", "encrypting or hashing"...
std::string ExceptionMessage(std::string_view doing, RecordType type, std::string_view filePath) {
    return Format("Encountered an exception while {0} data of type ({1}) at: {2}", doing, type.FullName(), filePath);
}

std::string FileNotFoundMessage(RecordType type, std::string_view filePath) {
    return Format("File of type ({0}) not found at: {1}", type.FullName(), filePath);
}

} // namespace

void LoadFileResult::SetSerializationError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::SerializationException;
    ErrorMessage = ExceptionMessage("deserializing", type, filePath);
}

void LoadFileResult::SetCryptographicError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::CryptographicException;
    ErrorMessage = ExceptionMessage("decrypting or validating", type, filePath);
}

void LoadFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::IOException;
    ErrorMessage = ExceptionMessage("reading", type, filePath);
}

void LoadFileResult::SetFileNotFoundError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::FileNotFound;
    ErrorMessage = FileNotFoundMessage(type, filePath);
}

void SaveFileResult::SetSerializationError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::SerializationException;
    ErrorMessage = ExceptionMessage("serializing", type, filePath);
}

void SaveFileResult::SetCryptographicError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::CryptographicException;
    ErrorMessage = ExceptionMessage("encrypting or hashing", type, filePath);
}

void SaveFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::IOException;
    ErrorMessage = ExceptionMessage("writing", type, filePath);
}

void SaveFileResult::Copy(const SaveFileResult& saveFileResult) {
    const AnyValue data = _data;
    *this = saveFileResult;
    _data = data;
}

void DeleteFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = DeleteFileResultCode::IOException;
    ErrorMessage = ExceptionMessage("deleting", type, filePath);
}

void DeleteFileResult::SetFileNotFoundError(RecordType type, std::string_view filePath) {
    ResultCode = DeleteFileResultCode::FileNotFound;
    ErrorMessage = FileNotFoundMessage(type, filePath);
}

} // namespace Quill::Trellis
