/*
 * Keeps the summary of a data record in step with that record. A save notes the path, the class
 * name and a handle to the record, and a later soft reset copies versions and times through that
 * handle again. The text forms of the two times convert to and from the same fields that the plain
 * properties use.
 */
#include "Trellis/GameSkeleton/Serialization/ManagedMessagePackMapMeta.h"

#include "Trellis/Utilities/DateTimeExtensions.h"

namespace Quill::Trellis {

std::string ManagedMetaRecord::GetSaveDataModifiedUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_saveDataModifiedUTC);
}

std::string ManagedMetaRecord::GetSaveDataCreatedUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_saveDataCreatedUTC);
}

void ManagedMetaRecord::SetSaveDataModifiedUTCString(std::string_view text) {
    _saveDataModifiedUTC = DateTimeExtensions::ToDateTimeInvariantUTC(text);
}

void ManagedMetaRecord::SetSaveDataCreatedUTCString(std::string_view text) {
    _saveDataCreatedUTC = DateTimeExtensions::ToDateTimeInvariantUTC(text);
}

void ManagedMetaRecord::OnSaveDataSaved(const std::string& filePath, const Ref<IManagedData>& saveData) {
    _saveDataType = RecordType::OfValue(saveData).QualifiedName();
    _saveDataLocalPath = filePath;
    // Has to be set before the copy below, which reads through it.
    _lastSavedData = saveData;
    CopyVersionsAndTimes();
}

void ManagedMetaRecord::Reset() {
    // Without the handle, the next `SoftReset` clears the versions and times instead of copying
    // them.
    _lastSavedData = nullptr;
    _saveDataLocalPath = "";
    ApplicationStamped::Reset();
}

void ManagedMetaRecord::SoftReset(bool setDirty) {
    if (_lastSavedData) {
        CopyVersionsAndTimes();
    } else {
        _saveDataInstanceVersion = 0;
        _saveDataApplicationVersion = "";
        _saveDataModifiedUTC = DateTime::MinValue();
        _saveDataCreatedUTC = DateTime::MinValue();
    }
    ApplicationStamped::SoftReset(setDirty);
}

// Uses the handle unchecked, so callers make sure of a record first. A time that the record does
// not have yet becomes `DateTime::MinValue()`.
void ManagedMetaRecord::CopyVersionsAndTimes() {
    _saveDataInstanceVersion = _lastSavedData->InstanceVersion();
    _saveDataApplicationVersion = _lastSavedData->ApplicationVersion();
    _saveDataModifiedUTC = _lastSavedData->LastSerializedUTC().value_or(DateTime::MinValue());
    _saveDataCreatedUTC = _lastSavedData->FirstSerializedUTC().value_or(DateTime::MinValue());
}

} // namespace Quill::Trellis
