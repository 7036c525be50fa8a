#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/IO/StageBehaviour.h"
#include "Trellis/Security/AESStreamEncryptor.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// An encryptor that scene data can give to a saver or a loader.
class StreamEncryptorBehaviour : public BaseBehaviour, public IStreamEncryptor {};

template <class T>
class StreamEncryptorBehaviourOf : public StageBehaviour<StreamEncryptorBehaviour, T> {
public:
    Ref<T> Encryptor() { return this->Stage(); }

    Ref<Stream> Encrypt(Ref<Stream> stream, const std::string& id = T::DefaultStreamId) override {
        return Encryptor()->Encrypt(stream, id);
    }

    Ref<Stream> Decrypt(Ref<Stream> stream, const std::string& id = T::DefaultStreamId) override {
        return Encryptor()->Decrypt(stream, id);
    }
    std::vector<std::string> StoredKeyNames(const std::string& id) override { return Encryptor()->StoredKeyNames(id); }
};

/// Base of a component that supplies the key of an `AESStreamEncryptorBehaviour`.
class AESStreamEncryptorKeyDelegateBehaviour : public BaseBehaviour, public IAESStreamEncryptorKeyDelegate {};

/// The encryptor of the save files, with its key strategy chosen in scene data.
class AESStreamEncryptorBehaviour final : public StreamEncryptorBehaviourOf<AESStreamEncryptor> {
public:
    static void Describe(TypeBuilder<AESStreamEncryptorBehaviour>& type);

    bool UseDelegate() const { return _keyStrategy == AESStreamEncryptor::AESKeyStrategy::Delegate; }

private:
    Ref<AESStreamEncryptor> Instantiate() override;

    std::string _encryptorId = AESStreamEncryptor::DefaultEncryptorId;
    AESStreamEncryptor::AESKeyStrategy _keyStrategy = AESStreamEncryptor::AESKeyStrategy::StreamId;
    Handle<AESStreamEncryptorKeyDelegateBehaviour> _delegate;
};

} // namespace Quill::Trellis
