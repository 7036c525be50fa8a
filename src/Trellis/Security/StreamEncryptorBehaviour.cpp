/*
 * Makes the AES encryptor available to scene data: Describe binds the serialized names to the
 * fields, and Instantiate builds the encryptor from them.
 */
#include "Trellis/Security/StreamEncryptorBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(StreamEncryptorBehaviour, BaseBehaviour);
QUILL_REGISTER(AESStreamEncryptorKeyDelegateBehaviour, BaseBehaviour);
QUILL_REGISTER(AESStreamEncryptorBehaviour, StreamEncryptorBehaviour);

void AESStreamEncryptorBehaviour::Describe(TypeBuilder<AESStreamEncryptorBehaviour>& type) {
    type.Field<&AESStreamEncryptorBehaviour::_encryptorId>("encryptorId")
        .Field<&AESStreamEncryptorBehaviour::_keyStrategy>("keyStrategy")
        .Field<&AESStreamEncryptorBehaviour::_delegate>("delegate");
}

Ref<AESStreamEncryptor> AESStreamEncryptorBehaviour::Instantiate() {
    const Ref<AESStreamEncryptor> encryptor = New<AESStreamEncryptor>(_keyStrategy, _encryptorId);
    // A delegate set in scene data is ignored under the other strategies; under `Delegate` it must
    // be assigned before the encryptor is handed out.
    if (UseDelegate()) {
        encryptor->KeyDelegate = _delegate;
    }
    return encryptor;
}

} // namespace Quill::Trellis
