/*
 * Makes the HMAC validator available to scene data: Describe binds the serialized names to the
 * fields, and Instantiate builds the validator from them.
 */
#include "Trellis/Security/StreamHashValidatorBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(StreamHashValidatorBehaviour, BaseBehaviour);
QUILL_REGISTER(HMACStreamHashValidatorKeyDelegateBehaviour, BaseBehaviour);
QUILL_REGISTER(HMACStreamHashValidatorBehaviour, StreamHashValidatorBehaviour);

void HMACStreamHashValidatorBehaviour::Describe(TypeBuilder<HMACStreamHashValidatorBehaviour>& type) {
    // These names are the link to the scene data, so renaming one cuts off the values stored under
    // it.
    type.Field<&HMACStreamHashValidatorBehaviour::_validatorId>("validatorId")
        .Field<&HMACStreamHashValidatorBehaviour::_keyStrategy>("keyStrategy")
        .Field<&HMACStreamHashValidatorBehaviour::_delegate>("delegate");
}

Ref<HMACStreamHashValidator> HMACStreamHashValidatorBehaviour::Instantiate() {
    const Ref<HMACStreamHashValidator> validator = New<HMACStreamHashValidator>(_keyStrategy, _validatorId);
    // Under the other strategies the validator gets no delegate, even if one is set.
    if (UseDelegate()) {
        validator->KeyDelegate = _delegate;
    }
    return validator;
}

} // namespace Quill::Trellis
