#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"
#include "Engine/IO/Bytes.h"

namespace Quill::Engine {

/// A key is missing or wrong, or protected data does not check out.
QUILL_ERROR(CryptographicError, Exception);

/// The port to the platform's key store, which protects small secrets with a key that the game never sees.
class IKeyStore : public virtual Object {
public:
    virtual Bytes EncryptBytesWithAES(ByteView plain) = 0;
    /// Gives back exactly what was encrypted on this installation; anything else is a CryptographicError.
    virtual Bytes DecryptBytesWithAES(ByteView protectedBytes) = 0;
};

} // namespace Quill::Engine
