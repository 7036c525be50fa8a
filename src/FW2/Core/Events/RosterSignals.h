#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>

/// What the cards and windows of patrons and workers tell each other, on `PatronWorkerUIEventBroadcaster`.
namespace Quill::FW2 {

class PatronTokenGauge;

using PatronWorkerUISignal = IScopedSignal<IPatronWorkerUIEventChannel>;

/// Asks the detail window with that key to open on the character.
struct OnCardClickedEventData : PatronWorkerUISignal {
    std::string characterKey;
    std::string detailWindowKey;
    Handle<RectTransform> container;
    bool wasNew = false;
};

struct OnLevelChangedData : PatronWorkerUISignal {
    std::string characterKey;
};

/// A skin is being tried on.
struct OnCharacterSkinSelectedData : PatronWorkerUISignal {
    std::string skinKey;
};

struct OnCharacterSkinPurchasedData : PatronWorkerUISignal {
    std::string skinKey;
};

struct OnCharacterSkinEquippedData : PatronWorkerUISignal {
    std::string characterKey;
    std::string skinKey;
};

/// A patron's card as a screen that hands out tokens uses it: the card comes forward, then its gauge fills.
class IPatronTokenCard : public virtual Object {
public:
    virtual Handle<SceneObject> CardObject() const = 0;
    virtual const Handle<PatronTokenGauge>& TokenGauge() const = 0;
    virtual void OnPresentCard() = 0;
    virtual Observable<> OnPresentCardCompleteAsObservable() const = 0;
    /// The tokens that have just arrived, once the first of them reaches the card.
    virtual void OnTokenValueUpdate(int amount) = 0;
};

struct OnPatronUISelectedEventData : PatronWorkerUISignal {
    Ref<IPatronDefinitionBridge> patron;
    Ref<IPatronSaveData> patronData;
    Handle<IPatronTokenCard> container;
};

using IPatronUISelectedEventData = OnPatronUISelectedEventData;

} // namespace Quill::FW2
