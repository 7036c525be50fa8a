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
    /// Told that the value is one to keep, where it opens: a store whose own key is kept in more than one place and
    /// differs between them keeps the one that opens it, in every place. A store with a single key does nothing.
    virtual void KeepMasterKeyOf(ByteView protectedBytes) { static_cast<void>(protectedBytes); }
};

} // namespace Quill::Engine
