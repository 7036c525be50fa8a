#pragma once

#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>

/// What the cards and windows of patrons and workers tell each other, on `PatronWorkerUIEventBroadcaster`.
namespace Quill::FW2 {

class PatronCardCellContainer;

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

struct OnPatronUISelectedEventData : PatronWorkerUISignal {
    Ref<IPatronDefinitionBridge> patron;
    Ref<IPatronSaveData> patronData;
    Handle<PatronCardCellContainer> container;
};

using IPatronUISelectedEventData = OnPatronUISelectedEventData;

} // namespace Quill::FW2
