#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Lets content use a flag in the device's stored settings.
class StoredBool : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StoredBool>& type);

    /// Deletes the flag.
    void ResetValue();

protected:
    std::string _key;
};

/// Announces the flag whenever it is enabled or asked.
class StoredBoolGetter final : public StoredBool {
public:
    static void Describe(TypeBuilder<StoredBoolGetter>& type);

    bool GetValue();

private:
    void OnEnable() override { GetValue(); }

    Event<bool> _onGet;
};

/// Writes the flag.
class StoredBoolSetter final : public StoredBool {
public:
    static void Describe(TypeBuilder<StoredBoolSetter>& type);

    void SetValue(bool value);
};

} // namespace Quill::FW2
