/*
 * Turns failures of loading, saving and deleting files into a result code and a readable message.
 * Each setter writes both together, so a later call replaces the earlier failure completely, and
 * it leaves the result's data alone. The messages share one pattern order, type first and path
 * second, which `FileMessage` fills in.
 */
#include "Trellis/GameSkeleton/Serialization/FileResults.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::Trellis {

namespace {

/// Fills a message whose `{0}` is the record type and `{1}` the file path.
std::string FileMessage(std::string_view pattern, RecordType type, std::string_view filePath) {
    // For a type "Profile" and the path "a.dat", the not-found pattern gives "File of type
    // (Profile) not found at: a.dat".
    return Format(pattern, type.FullName(), filePath);
}

// Shared by the load and delete results, so a missing file reads the same in both.
std::string FileNotFoundMessage(RecordType type, std::string_view filePath) {
    return FileMessage("File of type ({0}) not found at: {1}", type, filePath);
}

} // namespace

void LoadFileResult::SetSerializationError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::SerializationException;
    ErrorMessage =
        FileMessage("Encountered an exception while deserializing data of type ({0}) at: {1}", type, filePath);
}

// Decryption and validation failures share this code and text, so the result does not tell them
// apart.
void LoadFileResult::SetCryptographicError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::CryptographicException;
    ErrorMessage = FileMessage("Encountered an exception while decrypting or validating data of type ({0}) at: {1}",
                               type, filePath);
}

void LoadFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::IOException;
    ErrorMessage = FileMessage("Encountered an exception while reading data of type ({0}) at: {1}", type, filePath);
}

// Has a code of its own, so a caller can tell a file that is absent from one that could not be
// read.
void LoadFileResult::SetFileNotFoundError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::FileNotFound;
    ErrorMessage = FileNotFoundMessage(type, filePath);
}

void LoadFileResult::SetPermissionDeniedError(RecordType type, std::string_view filePath) {
    ResultCode = LoadFileResultCode::SerializationException;
    ErrorMessage = FileMessage("Permission denied while reading data of type ({0}) at: {1}", type, filePath);
}

void SaveFileResult::SetSerializationError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::SerializationException;
    ErrorMessage = FileMessage("Encountered an exception while serializing data of type ({0}) at: {1}", type, filePath);
}

// Encrypting and hashing share one code here, as decrypting and validating do for loading.
void SaveFileResult::SetCryptographicError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::CryptographicException;
    ErrorMessage =
        FileMessage("Encountered an exception while encrypting or hashing data of type ({0}) at: {1}", type, filePath);
}

void SaveFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::IOException;
    ErrorMessage = FileMessage("Encountered an exception while writing data of type ({0}) at: {1}", type, filePath);
}

void SaveFileResult::SetPermissionDeniedError(RecordType type, std::string_view filePath) {
    ResultCode = SaveFileResultCode::SerializationException;
    ErrorMessage = FileMessage("Permission denied while writing data of type ({0}) at: {1}", type, filePath);
}

// Takes over the outcome of another save but keeps this result's own data. A result holding data A
// that copies a failed one holding data B ends with the failure's code and message, and still with
// A.
void SaveFileResult::Copy(const SaveFileResult& saveFileResult) {
    // Has to be saved before the assignment below, which replaces every member, `_data` included.
    // Assigning the whole object means that a member added later is carried over without a change
    // here.
    const AnyValue data = _data;
    *this = saveFileResult;
    _data = data;
}

// Sets the delete result's own code type; the load and save setters of this name use separate
// enumerations, so codes are not interchangeable between the three.
void DeleteFileResult::SetIOError(RecordType type, std::string_view filePath) {
    ResultCode = DeleteFileResultCode::IOException;
    ErrorMessage = FileMessage("Encountered an exception while deleting data of type ({0}) at: {1}", type, filePath);
}

void DeleteFileResult::SetFileNotFoundError(RecordType type, std::string_view filePath) {
    ResultCode = DeleteFileResultCode::FileNotFound;
    ErrorMessage = FileNotFoundMessage(type, filePath);
}

} // namespace Quill::Trellis
