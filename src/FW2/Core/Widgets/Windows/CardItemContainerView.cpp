/*
 * Drives a card with an icon loaded at run time, a text and feedback for showing and hiding. The
 * icon root, text and players may be left out: the icon then goes under the card itself, and the
 * other steps are skipped.
 */
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"

#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(CardItemContainerView, BaseBehaviour);

void CardItemContainerView::Describe(TypeBuilder<CardItemContainerView>& type) {
    type.Field<&CardItemContainerView::_iconRoot>("iconRoot")
        .Field<&CardItemContainerView::_text>("text")
        .Field<&CardItemContainerView::_showPlayer>("showPlayer")
        .Field<&CardItemContainerView::_hidePlayer>("hidePlayer")
        .Field<&CardItemContainerView::_onLocalizedStringChanged>("onLocalizedStringChanged")
        .Field<&CardItemContainerView::_superview>("superview")
        .Method<&CardItemContainerView::SetText>("SetText")
        .Method<&CardItemContainerView::SetLocalizedString>("SetLocalizedString")
        .Method<[](CardItemContainerView& card) { card.Show(); }>("Show")
        .Method<[](CardItemContainerView& card) { card.Hide(); }>("Hide");
}

void CardItemContainerView::LoadIconAsset(const AssetReference& iconAssetRef) {
    if (!iconAssetRef.IsSet()) {
        return;
    }
    static_cast<void>(LoadIcon(iconAssetRef));
}

// Takes the reference by value, because the caller's may be gone before the load finishes.
Task<> CardItemContainerView::LoadIcon(AssetReference iconAssetRef) {
    const AssetOperationOf<SceneObject> loading =
        iconAssetRef.InstantiateAsync({.parent = _iconRoot ? _iconRoot->GetObject() : GetObject()});
    // Arranged before the await, so that the release of the instance does not depend on this
    // coroutine being resumed.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> icon = co_await loading;
    if (icon) {
        icon->GetTransform()->SetLocalPosition(Vec3(0.0f));
    }
}

void CardItemContainerView::SetText(const std::string& textString) {
    if (_text) {
        _text->SetText(textString);
    }
}

void CardItemContainerView::Show() {
    // Activated first, so that a player on the card or below it is not asked to play while the
    // card is still inactive.
    GetObject()->SetActive(true);
    if (_showPlayer) {
        _showPlayer->Play();
    }
}

void CardItemContainerView::Hide() {
    // Only plays the feedback; the object is not deactivated here, which leaves the sequence time
    // to be seen.
    if (_hidePlayer) {
        _hidePlayer->Play();
    }
}

} // namespace Quill::FW2
