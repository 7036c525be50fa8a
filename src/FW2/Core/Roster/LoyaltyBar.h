#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <vector>

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class TooltipSource;

/// A patron's loyalty in one chapter: the level it has reached with that chapter's affinity levels, the loyalty
/// number, an emoticon for the level and the chapter's affinity icon. The bar grows with the level, and a sealed
/// chapter shows none.
class LoyaltyBar final : public BaseBehaviour, public virtual IUIResolver {
public:
    enum class LoyaltyLevel { Visitor = 0, Supporter = 1, Regular = 2, Devotee = 3, Endorser = 4, Ambassaor = 5 };

    /// An emoticon template with the level it stands for.
    struct Emoticon {
        Emoticon(AssetReference prefab, LoyaltyLevel setting) : Prefab(std::move(prefab)), Setting(setting) {}
        AssetReference Prefab;
        LoyaltyLevel Setting;
    };

    static void Describe(TypeBuilder<LoyaltyBar>& type);

    using Click = Ref<UIButtonClickEvent>;

    /// Its task ends without waiting for the emoticon and the icon.
    Task<> SetAndShowEmoticon(int loyalty, Ref<IChapterDefinition> chapter);
    void SetLoyaltyLevel(int loyaltyAmount, const Ref<IChapterDefinition>& chapter);
    Task<> LoadEmoticonFromReference();
    Task<> LoadVenueIcon(Ref<IChapterDefinition> chapterDefinition);
    void OnVenueIconClick(const Click& e);
    void ResolveClicks(const Click& e);
    void ReleaseAssets();
    void Dispose();

    LoyaltyLevel Setting() const { return _setting; }
    int Loyalty() const { return _loyalty; }
    const Handle<SceneObject>& VenueIcon() const { return _venueIcon; }
    const Handle<SceneObject>& LoyaltyEmoticonInstance() const { return _loyaltyEmoticonInstance; }

    std::vector<int> BarHeightByLoyaltyLevel;

private:
    LoyaltyLevel _setting = LoyaltyLevel::Visitor;
    Handle<Transform> _venueIconRoot;
    Handle<Transform> _loyaltyEmoticonParent;
    std::vector<AssetReference> _loyaltyEmoticonReferences;
    Handle<TooltipSource> _loyaltyTooltip;
    Handle<LocalizedText> _loyaltyLevelText;
    Handle<Text> _loyaltyValueText;
    int _loyalty = 0;
    Handle<SceneObject> _venueIcon;
    Handle<SceneObject> _loyaltyEmoticonInstance;
    Subscription _disposable;
};

QUILL_ENUM(LoyaltyBar::LoyaltyLevel, Visitor, Supporter, Regular, Devotee, Endorser, Ambassaor);

} // namespace Quill::FW2
