#pragma once

#include "Engine/Events/Event.h"
#include "Trellis/Fwd.h"

#include <string>

namespace Quill::Trellis {

class IObservablePropertyChangedNotifier;

/// Says which property of which object has changed.
class PropertyChangedEventData {
public:
    PropertyChangedEventData(Handle<IObservablePropertyChangedNotifier> notifier, std::string propertyName)
        : _notifier(std::move(notifier)), _propertyName(std::move(propertyName)) {}

    const Handle<IObservablePropertyChangedNotifier>& Notifier() const { return _notifier; }
    Handle<Object> Sender() const { return _notifier.GetUntyped(); }
    const std::string& PropertyName() const { return _propertyName; }

private:
    Handle<IObservablePropertyChangedNotifier> _notifier;
    std::string _propertyName;
};

using IPropertyChangedEventData = PropertyChangedEventData;
using IObservablePropertyChangedEventData = PropertyChangedEventData;

/// An object, such as a saved record, that announces each change of a property by that property's name.
class IObservablePropertyChangedNotifier : public virtual Object {
public:
    /// Emits the sender and the property's name.
    virtual Observable<Handle<Object>, std::string> PropertyChanged() const = 0;

    /// Every change of every property, with this object as the notifier whoever the sender was.
    Observable<PropertyChangedEventData> PropertyChangedAsObservable();
};

} // namespace Quill::Trellis
