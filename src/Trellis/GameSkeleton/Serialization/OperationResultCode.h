/*
 * Defines one table of numbers and, drawn from it, an enum for each kind of operation with just
 * the outcomes that apply to it. The same number therefore means the same kind of failure in each
 * enum, 404 for a missing file as for a missing key, though the enums stay distinct types. Each
 * enum's names are repeated in the `QUILL_ENUM` line after it, so a new code has to be added in
 * both places.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// The codes that all results share. As on the web, 4xx is a request that cannot be served and 5xx a failure on the
/// way.
namespace OperationResultCode {

// Zero, so a value-initialized code of any of the enums below reads as success.
inline constexpr int Success = 0;
inline constexpr int InvalidKey = 400;
inline constexpr int UnsupportedType = 401;
inline constexpr int TypeMismatch = 402;
inline constexpr int NotFound = 404;
inline constexpr int ConcurrencyLocked = 423;
inline constexpr int SerializationException = 501;
inline constexpr int IOException = 502;
inline constexpr int CryptographicException = 503;

} // namespace OperationResultCode

enum class LoadFileResultCode {
    Success = OperationResultCode::Success,
    UnsupportedType = OperationResultCode::UnsupportedType,
    FileNotFound = OperationResultCode::NotFound,
    ConcurrencyLocked = OperationResultCode::ConcurrencyLocked,
    SerializationException = OperationResultCode::SerializationException,
    IOException = OperationResultCode::IOException,
    CryptographicException = OperationResultCode::CryptographicException,
};
QUILL_ENUM(LoadFileResultCode, Success, UnsupportedType, FileNotFound, ConcurrencyLocked, SerializationException,
           IOException, CryptographicException);

// Has no code for a missing file, and `SaveFileResult` has no setter for one either.
enum class SaveFileResultCode {
    Success = OperationResultCode::Success,
    UnsupportedType = OperationResultCode::UnsupportedType,
    ConcurrencyLocked = OperationResultCode::ConcurrencyLocked,
    SerializationException = OperationResultCode::SerializationException,
    IOException = OperationResultCode::IOException,
    CryptographicException = OperationResultCode::CryptographicException,
};
QUILL_ENUM(SaveFileResultCode, Success, UnsupportedType, ConcurrencyLocked, SerializationException, IOException,
           CryptographicException);

// Names no serialization or cryptographic failure, which matches the setters of
// `DeleteFileResult`.
enum class DeleteFileResultCode {
    Success = OperationResultCode::Success,
    UnsupportedType = OperationResultCode::UnsupportedType,
    FileNotFound = OperationResultCode::NotFound,
    ConcurrencyLocked = OperationResultCode::ConcurrencyLocked,
    IOException = OperationResultCode::IOException,
};
QUILL_ENUM(DeleteFileResultCode, Success, UnsupportedType, FileNotFound, ConcurrencyLocked, IOException);

enum class DescribeFileResultCode {
    Success = OperationResultCode::Success,
    // Another name for 401, the number that the file enums call `UnsupportedType`.
    InvalidType = OperationResultCode::UnsupportedType,
};
QUILL_ENUM(DescribeFileResultCode, Success, InvalidType);

enum class StoreSaveDataResultCode {
    Success = OperationResultCode::Success,
    // `SaveDataStore::Store` gives this for an empty key and also for one that is already in use.
    InvalidKey = OperationResultCode::InvalidKey,
    InvalidType = OperationResultCode::UnsupportedType,
};
QUILL_ENUM(StoreSaveDataResultCode, Success, InvalidKey, InvalidType);

// Serves removal too, through the alias below, since the store removes by key only after a
// successful fetch. There an empty key gives 400, an unknown one 404, and a record of another type
// 402.
enum class FetchSaveDataResultCode {
    Success = OperationResultCode::Success,
    InvalidKey = OperationResultCode::InvalidKey,
    InvalidType = OperationResultCode::UnsupportedType,
    TypeMismatch = OperationResultCode::TypeMismatch,
    NotFound = OperationResultCode::NotFound,
};
QUILL_ENUM(FetchSaveDataResultCode, Success, InvalidKey, InvalidType, TypeMismatch, NotFound);

using RemoveSaveDataResultCode = FetchSaveDataResultCode;

} // namespace Quill::Trellis
