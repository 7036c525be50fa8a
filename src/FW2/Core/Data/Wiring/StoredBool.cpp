/*
 * Keeps a flag as a number in the stored settings. The getter and the setter are separate
 * components that share nothing but the stored value, so they must be given the same key to work
 * together.
 */
#include "FW2/Core/Data/Wiring/StoredBool.h"

#include "Engine/IO/Settings.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoredBool, BaseBehaviour);
QUILL_REGISTER(StoredBoolGetter, StoredBool);
QUILL_REGISTER(StoredBoolSetter, StoredBool);

void StoredBool::Describe(TypeBuilder<StoredBool>& type) {
    type.Field<&StoredBool::_key>("key").Method<&StoredBool::ResetValue>("ResetValue");
}

// Raises no event: a getter announces the change only when it is next enabled or asked.
void StoredBool::ResetValue() {
    Global<Settings>().DeleteKey(_key);
}

void StoredBoolGetter::Describe(TypeBuilder<StoredBoolGetter>& type) {
    type.Field<&StoredBoolGetter::_onGet>("onGet").Method<&StoredBoolGetter::GetValue>("GetValue");
}

bool StoredBoolGetter::GetValue() {
    // Only 1 reads as true; any other number is false.
    const bool value = Global<Settings>().GetInt(_key) == 1;
    _onGet.Raise(value);
    return value;
}

void StoredBoolSetter::Describe(TypeBuilder<StoredBoolSetter>& type) {
    type.Method<&StoredBoolSetter::SetValue>("SetValue");
}

void StoredBoolSetter::SetValue(bool value) {
    Global<Settings>().SetInt(_key, value ? 1 : 0);
}

} // namespace Quill::FW2
