/*
 * Stamps a record with the running application's version when it is built or reset, and compares
 * the stamp after a read.
 */
#include "Trellis/Serialization/Records/ApplicationMessagePackMap.h"

#include "Trellis/Core/ApplicationSettings.h"

namespace Quill::Trellis {

namespace {

std::string RunningApplicationVersion() {
    return ApplicationSettings::Instance()->ApplicationVersion().Value();
}

} // namespace

template <class Layer>
ApplicationStamped<Layer>::ApplicationStamped(const TypeInfo& recordClass)
    : Layer(recordClass), _applicationVersion(RunningApplicationVersion()) {}

template <class Layer>
void ApplicationStamped<Layer>::SoftReset(bool setDirty) {
    // Set before the layer's reset, which may announce the dirty flag to observers; they then see
    // the new version.
    _applicationVersion = RunningApplicationVersion();
    Layer::SoftReset(setDirty);
}

template <class Layer>
void ApplicationStamped<Layer>::OnAfterDeserialize() {
    // The layer goes first because it clears the dirty flag, which would undo the `SetDirty`
    // below.
    Layer::OnAfterDeserialize();
    const std::string running = RunningApplicationVersion();
    // A missing version equals no text, so a file without one is upgraded too.
    if (_applicationVersion == running) {
        return;
    }
    OnDeserializedApplicationVersionUpdate(_applicationVersion, running);
    _applicationVersion = running;
    this->SetDirty(true);
}

template class ApplicationStamped<VersionedRecord>;
template class ApplicationStamped<TimestampedRecord>;

} // namespace Quill::Trellis
