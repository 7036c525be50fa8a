#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/IO/StageBehaviour.h"
#include "Trellis/Security/HMACStreamHashValidator.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// A hash validator that scene data can give to a saver or a loader.
class StreamHashValidatorBehaviour : public BaseBehaviour, public IStreamHashValidator {};

template <class T>
class StreamHashValidatorBehaviourOf : public StageBehaviour<StreamHashValidatorBehaviour, T> {
public:
    Ref<T> Validator() { return this->Stage(); }

    int GetHashLength() override { return Validator()->GetHashLength(); }

    Bytes GenerateHash(Stream& stream, const std::string& id = T::DefaultStreamId) override {
        return Validator()->GenerateHash(stream, id);
    }

    Ref<SubStream> EmbedHash(Ref<Stream> stream, const std::string& id = T::DefaultStreamId) override {
        return Validator()->EmbedHash(stream, id);
    }

    bool ValidateHash(Stream& stream, ByteView hash, const std::string& id = T::DefaultStreamId) override {
        return Validator()->ValidateHash(stream, hash, id);
    }

    std::vector<std::string> StoredKeyNames(const std::string& id) override { return Validator()->StoredKeyNames(id); }

    Ref<SubStream> ExtractHash(Ref<Stream> stream, ByteSpan hash) override {
        return Validator()->ExtractHash(stream, hash);
    }
};

/// Base of a component that supplies the key of an `HMACStreamHashValidatorBehaviour`.
class HMACStreamHashValidatorKeyDelegateBehaviour : public BaseBehaviour, public IHMACStreamEncryptorKeyDelegate {};

/// The validator of the save files, with its key strategy chosen in scene data.
class HMACStreamHashValidatorBehaviour final : public StreamHashValidatorBehaviourOf<HMACStreamHashValidator> {
public:
    static void Describe(TypeBuilder<HMACStreamHashValidatorBehaviour>& type);

    bool UseDelegate() const { return _keyStrategy == HMACStreamHashValidator::HMACKeyStrategy::Delegate; }

private:
    Ref<HMACStreamHashValidator> Instantiate() override;

    std::string _validatorId = HMACStreamHashValidator::DefaultValidatorId;
    HMACStreamHashValidator::HMACKeyStrategy _keyStrategy = HMACStreamHashValidator::HMACKeyStrategy::StreamId;
    Handle<HMACStreamHashValidatorKeyDelegateBehaviour> _delegate;
};

} // namespace Quill::Trellis
