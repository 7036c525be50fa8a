/*
 * Fits a patron's loyalty to one chapter and shows the outcome as a level text, a number, a bar
 * height and two pieces of art loaded asynchronously. SetAndShowEmoticon drives this: the level is
 * worked out first, because _setting then picks both the bar height and the emoticon. Each load
 * removes its previous instance, waits for the new one and keeps it in a handle, which the next
 * load or ReleaseAssets destroys. Clicks on a button in the venue icon end in ResolveClicks, and
 * Dispose drops that subscription separately from the art.
 */
#include "FW2/Core/Roster/LoyaltyBar.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Affinity.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(LoyaltyBar, BaseBehaviour);

namespace {

constexpr std::string_view LevelNumberArgument = "LEVEL_NUMBER";

/// Places a new instance as the bar's own art: at its parent's origin, at full size.
void Settle(const Handle<SceneObject>& instance) {
    instance->GetTransform()->SetLocalPosition(Vec3(0.0f));
    instance->GetTransform()->SetLocalScale(Vec3(1.0f));
}

} // namespace

void LoyaltyBar::Describe(TypeBuilder<LoyaltyBar>& type) {
    using Self = LoyaltyBar;
    // The loyalty number, the two loaded instances and the click subscription are not registered;
    // the methods below fill them at run time.
    type.Field<&Self::_setting>("setting")
        .Field<&Self::BarHeightByLoyaltyLevel>("barHeightByLoyaltyLevel")
        .Field<&Self::_venueIconRoot>("venueIconRoot")
        .Field<&Self::_loyaltyEmoticonParent>("loyaltyEmoticonParent")
        .Field<&Self::_loyaltyEmoticonReferences>("loyaltyEmoticonReferences")
        .Field<&Self::_loyaltyTooltip>("loyaltyTooltip")
        .Field<&Self::_loyaltyLevelText>("loyaltyLevelText")
        .Field<&Self::_loyaltyValueText>("loyaltyValueText")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

Task<> LoyaltyBar::SetAndShowEmoticon(int loyalty, Ref<IChapterDefinition> chapter) {
    const Ref<ChapterConfig> config = chapter->Config();
    // One sealed requirement is enough to hide the bar. The return comes before any update, so the
    // level, number and art from an earlier call stay as they were behind the hidden bar.
    for (const Ref<IRequirementDefinition>& requirement : config->AvailabilityRequirements()) {
        if (requirement && requirement->Config().Is<SealedRequirementConfig>()) {
            GetObject()->SetActive(false);
            co_return;
        }
    }
    // Must come before the emoticon load, which reads _setting to choose its template.
    SetLoyaltyLevel(loyalty, chapter);
    static_cast<void>(LoadEmoticonFromReference());
    static_cast<void>(LoadVenueIcon(chapter));
    GetObject()->SetActive(true);
}

void LoyaltyBar::SetLoyaltyLevel(int loyaltyAmount, const Ref<IChapterDefinition>& chapter) {
    _loyalty = loyaltyAmount;
    _setting = LoyaltyLevel::Visitor;
    // The levels must be in ascending order of requirement, since the walk stops at the first one
    // out of reach. With requirements 0, 10 and 25, a loyalty of 12 passes 0 and 10, stops at 25
    // and keeps the second entry's level; exactly 25 reaches the third. If even the first is too
    // high, Visitor stays.
    for (const Ref<AffinityLevel>& level : chapter->Config()->AffinityLevels()) {
        if (level->LoyaltyRequirement() > static_cast<float>(_loyalty)) {
            break;
        }
        _setting = static_cast<LoyaltyLevel>(level->Level());
    }
    if (_loyaltyLevelText) {
        _loyaltyLevelText->StringReference().SetArguments(
            {{std::string(LevelNumberArgument), static_cast<int>(_setting)}});
        _loyaltyLevelText->RefreshString();
        _loyaltyLevelText->GetObject()->SetActive(true);
    }
    if (_loyaltyValueText) {
        _loyaltyValueText->SetText(AmountText::Figure(_loyalty));
    }
    if (const Handle<RectTransform> rect = GetObject()->GetComponent<RectTransform>()) {
        // The level doubles as the index into the table. The entry is negated: 40 sets the top
        // offset to -40, so a smaller entry puts the top edge higher. The x offset is kept.
        const int height = At(BarHeightByLoyaltyLevel, static_cast<int>(_setting));
        rect->SetOffsetMax(Vec2(rect->OffsetMax().x, static_cast<float>(-height)));
    }
}

Task<> LoyaltyBar::LoadEmoticonFromReference() {
    if (_loyaltyEmoticonInstance) {
        Destroy(_loyaltyEmoticonInstance);
        _loyaltyEmoticonInstance = nullptr;
    }
    const AssetReference reference = At(_loyaltyEmoticonReferences, static_cast<int>(_setting));
    const Handle<SceneObject> parent = _loyaltyEmoticonParent ? _loyaltyEmoticonParent->GetObject() : nullptr;
    const Handle<SceneObject> emoticon = co_await reference.InstantiateAsync({.parent = parent});
    // The bar may have been destroyed during the wait, so its members are not touched before this
    // check.
    if (!IsAlive() || !emoticon) {
        co_return;
    }
    _loyaltyEmoticonInstance = emoticon;
    Settle(emoticon);
}

Task<> LoyaltyBar::LoadVenueIcon(Ref<IChapterDefinition> chapterDefinition) {
    if (_venueIcon) {
        Destroy(_venueIcon);
        _venueIcon = nullptr;
    }
    const Ref<ChapterConfig> config = chapterDefinition->Config();
    const Ref<ISkinConfig> skin = config ? config->GetDefaultSkin() : nullptr;
    AssetReference reference;
    // The previous icon is already gone here, so a throw leaves the bar without one.
    if (!skin ||
        !skin->TryGetAssetForType(
            Constants::AssetType<Constants::ChapterAssetType>(Constants::ChapterAssetType::Affinity), reference)) {
        throw std::runtime_error("The chapter's default skin has no affinity icon.");
    }
    const Handle<SceneObject> parent = _venueIconRoot ? _venueIconRoot->GetObject() : nullptr;
    const Handle<SceneObject> icon = co_await reference.InstantiateAsync({.parent = parent});
    if (!IsAlive() || !icon) {
        co_return;
    }
    _venueIcon = icon;
    Settle(icon);
    // An icon without a button is still shown; it just brings no clicks.
    if (const Handle<UIButton> button = icon->GetComponentInChildren<UIButton>()) {
        button->OnClick().AddResolver(this);
        _disposable = button->OnClickAsObservable().Subscribe(this, [this](const Click& e) { OnVenueIconClick(e); });
    }
}

void LoyaltyBar::OnVenueIconClick(const Click& e) {
    ResolveClicks(e);
}

void LoyaltyBar::ResolveClicks(const Click& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

void LoyaltyBar::ReleaseAssets() {
    if (_loyaltyEmoticonInstance) {
        Destroy(_loyaltyEmoticonInstance);
    }
    if (_venueIcon) {
        Destroy(_venueIcon);
    }
    // Cleared handles let a second call, or the next load, find nothing left to destroy.
    _loyaltyEmoticonInstance = nullptr;
    _venueIcon = nullptr;
}

void LoyaltyBar::Dispose() {
    _disposable.Dispose();
}

} // namespace Quill::FW2
