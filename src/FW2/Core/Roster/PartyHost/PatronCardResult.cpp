/*
 * Feeds a patron's name, token count and portrait into one card. LoadAssets is the full path:
 * SetDataValues raises the text events at once, then LoadThumbnailAsset brings in the portrait and
 * shows its parent when the picture is ready. The token total stored on the way is the base to
 * which AddTokenCount adds later.
 */
#include "FW2/Core/Roster/PartyHost/PatronCardResult.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronCardResult, BaseBehaviour);

void PatronCardResult::Describe(TypeBuilder<PatronCardResult>& type) {
    type.Field<&PatronCardResult::_tokenIcon>("tokenIcon")
        .Field<&PatronCardResult::_gemIcon>("gemIcon")
        .Field<&PatronCardResult::_portraitParent>("portraitParent")
        .Field<&PatronCardResult::_awakePlayer>("awakePlayer")
        .Field<&PatronCardResult::_onPatronNameChanged>("onPatronNameChanged")
        .Field<&PatronCardResult::_onTokenCountChanged>("onTokenCountChanged")
        .Field<&PatronCardResult::_onPatronUnlocked>("onPatronUnlocked");
}

void PatronCardResult::LoadAssets(const std::optional<AssetReference>& portrait, const LocalizedString& patronName,
                                  int tokenCount) {
    SetDataValues(patronName, tokenCount);
    if (!portrait) {
        if (_portraitParent) {
            _portraitParent->SetActive(true);
        }
        return;
    }
    if (_portraitParent) {
        // The parent stays hidden while the portrait loads, so that the card does not show a
        // picture that is still empty.
        _portraitParent->SetActive(false);
    }
    static_cast<void>(LoadThumbnailAsset(*portrait));
}

void PatronCardResult::SetDataValues(const LocalizedString& patronName, int tokenCount) {
    _onPatronNameChanged.Raise(patronName);
    // Stored for a new patron too, so that a later AddTokenCount starts from this card's count and
    // not from an earlier one.
    _tokenCount = tokenCount;
    if (tokenCount < 1) {
        _onPatronUnlocked.Raise();
    } else {
        _onTokenCountChanged.Raise(AmountText::Figure(tokenCount));
    }
}

Task<> PatronCardResult::LoadThumbnailAsset(AssetReference reference) {
    const Handle<SceneObject> portrait = co_await InstantiateAndAddReleaseInstance(reference, _portraitParent);
    // The card may have been destroyed during the wait, and an unset reference gives a null
    // portrait.
    if (!IsAlive() || !portrait) {
        co_return;
    }
    const Handle<SceneObject> parent = _portraitParent;
    const Handle<AsyncRuntimeAssetLoader> loader = portrait->GetComponent<AsyncRuntimeAssetLoader>();
    if (!loader) {
        // A portrait drawn by a plain picture has nothing left to load.
        if (parent) {
            parent->SetActive(true);
        }
        co_return;
    }
    // The callback holds its own handle to the parent instead of the card, because the card may be
    // gone when the picture arrives.
    static_cast<void>(loader->LoadAssetAsync([parent](const Handle<Object>&) {
        if (parent) {
            parent->SetActive(true);
        }
    }));
}

void PatronCardResult::AddTokenCount(int tokenCount) {
    // After SetDataValues with 5, adding 3 stores 8 and raises the text for 8, the new total
    // rather than the step.
    _tokenCount += tokenCount;
    _onTokenCountChanged.Raise(AmountText::Figure(_tokenCount));
}

void PatronCardResult::ToggleGemIcon(bool isTokenReward) {
    if (_tokenIcon) {
        _tokenIcon->SetActive(isTokenReward);
    }
    if (_gemIcon) {
        _gemIcon->SetActive(!isTokenReward);
    }
}

void PatronCardResult::AssignDelayFlyIn(float delay) {
    if (_awakePlayer) {
        _awakePlayer->SetInitialDelay(delay);
    }
}

Task<Handle<SceneObject>> PatronCardResult::InstantiateAndAddReleaseInstance(std::optional<AssetReference> reference,
                                                                             Handle<SceneObject> parent) {
    // Gives null for a missing or unset reference; a null parent falls back to the card's own
    // object.
    if (!reference || !reference->IsSet()) {
        co_return nullptr;
    }
    // The instance releases its asset when it is destroyed.
    co_return co_await reference->InstantiateAsync({.parent = parent ? parent : GetObject()});
}

} // namespace Quill::FW2
