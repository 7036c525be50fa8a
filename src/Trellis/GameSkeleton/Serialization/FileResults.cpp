#include "Trellis/GameSkeleton/Serialization/FileResults.h"

#include "Engine/Text/Format.h"

namespace Quill::Trellis {

namespace {

constexpr std::string_view FileNotFoundPattern = "File of type ({0}) not found at: {1}";

} // namespace

void LoadFileResult::SetSerializationError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::SerializationException;
    ErrorMessage =
        Format("Encountered an exception while deserializing data of type ({0}) at: {1}", type.FullName(), filePath);
}

void LoadFileResult::SetCryptographicError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::CryptographicException;
    ErrorMessage = Format("Encountered an exception while decrypting or validating data of type ({0}) at: {1}",
                          type.FullName(), filePath);
}

void LoadFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::IOException;
    ErrorMessage =
        Format("Encountered an exception while reading data of type ({0}) at: {1}", type.FullName(), filePath);
}

void LoadFileResult::SetFileNotFoundError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::FileNotFound;
    ErrorMessage = Format(FileNotFoundPattern, type.FullName(), filePath);
}

void SaveFileResult::SetSerializationError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::SerializationException;
    ErrorMessage =
        Format("Encountered an exception while serializing data of type ({0}) at: {1}", type.FullName(), filePath);
}

void SaveFileResult::SetCryptographicError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::CryptographicException;
    ErrorMessage = Format("Encountered an exception while encrypting or hashing data of type ({0}) at: {1}",
                          type.FullName(), filePath);
}

void SaveFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::IOException;
    ErrorMessage =
        Format("Encountered an exception while writing data of type ({0}) at: {1}", type.FullName(), filePath);
}

void SaveFileResult::Copy(const SaveFileResult& saveFileResult) {
    const AnyValue data = _data;
    *this = saveFileResult;
    _data = data;
}

void DeleteFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = DeleteFileResultCode::IOException;
    ErrorMessage =
        Format("Encountered an exception while deleting data of type ({0}) at: {1}", type.FullName(), filePath);
}

void DeleteFileResult::SetFileNotFoundError(RecordType type, std::string_view filePath) {
    ResultCode = DeleteFileResultCode::FileNotFound;
    ErrorMessage = Format(FileNotFoundPattern, type.FullName(), filePath);
}

} // namespace Quill::Trellis
