#include "Trellis/Core/PropertyChanged.h"

namespace Quill::Trellis {

Observable<PropertyChangedEventData> IObservablePropertyChangedNotifier::PropertyChangedAsObservable() {
    const Handle<IObservablePropertyChangedNotifier> notifier = this;
    return PropertyChanged().Select([notifier](const Handle<Object>& /*sender*/, const std::string& propertyName) {
        return PropertyChangedEventData(notifier, propertyName);
    });
}

} // namespace Quill::Trellis
