#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/PropertyChanged.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// Lets a record announce its changes by name.
class PropertyNotifier : public virtual IObservablePropertyChangedNotifier {
public:
    /// `Resubscribe` holds a handler once, however often it is added.
    Observable<Handle<Object>, std::string> PropertyChanged() const override { return _propertyChanged; }

    // What is announced when a keyed list gains or loses a record. The element type is the name of the list's union
    // where it has one ("IPlayerResourceData", "ITriggerData"), and else that of its class ("ToolSkinData").
    static std::string GetOnAddedPropertyName(std::string_view elementType);
    static std::string GetOnRemovedPropertyName(std::string_view elementType);

protected:
    void OnPropertyChanged(std::string propertyName);

private:
    Event<Handle<Object>, std::string> _propertyChanged;
};

} // namespace Quill::FW2
