/*
 * Draws a patience as a row of heart widgets and keeps it up to date. AttachToPatience gives the
 * widgets in use a range of one heart each, draws them once, and subscribes to the patience; from
 * then on each waited event redraws the row through UpdateHearts, unless an appetizer holds it
 * still. The list of regular hearts is built once and kept from patron to patron, while the golden
 * list is dropped and built again at each attach. A list that is built but empty differs from one
 * not yet built, and only the latter is filled on demand.
 */
#include "FW2/Core/Level/Patience/PatienceIndicator.h"

#include "Engine/Core/Time/Time.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Level/Animation/HeartAnimatorHandler.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Mechanics/Visitors/IGameVisitorSlot.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PatienceIndicator, BaseBehaviour);
QUILL_REGISTER(PatienceIndicatorInvoker, BaseBehaviour);
QUILL_REGISTER(GetPatienceIndicatorFromVisitorSlot, ComponentGetter<PatienceIndicator>);

namespace {

// The getters return lists by reference, so the empty fallback has to outlive the call.
const std::vector<Handle<PatienceHeartBehaviour>> NoHearts;

} // namespace

void PatienceIndicator::Describe(TypeBuilder<PatienceIndicator>& type) {
    type.Field<&PatienceIndicator::_heartBehaviours>("heartBehaviours")
        .Field<&PatienceIndicator::_goldenHeartBehaviours>("goldenHeartBehaviours")
        .Field<&PatienceIndicator::_blueHeartBehaviours>("blueHeartBehaviours")
        .Field<&PatienceIndicator::_heartResource>("heartResource")
        .Field<&PatienceIndicator::_goldHeartResource>("goldHeartResource")
        .Field<&PatienceIndicator::_appetizerResource>("appetizerResource")
        .Field<&PatienceIndicator::_onWarning>("onWarning")
        .Field<&PatienceIndicator::_onWarningReset>("onWarningReset")
        .Method<&PatienceIndicator::AttachToPatience>("AttachToPatience")
        .Method<&PatienceIndicator::DetachFromPatience>("DetachFromPatience")
        .Method<&PatienceIndicator::SetSupressProgress>("SetSupressProgress")
        .Method<&PatienceIndicator::SetBlueHeartsActive>("SetBlueHeartsActive")
        .Method<&PatienceIndicator::ResetGoldenHearts>("ResetGoldenHearts")
        .Method<&PatienceIndicator::FadeOut>("FadeOut")
        .Method<&PatienceIndicator::FadeIn>("FadeIn");
}

// A null patience leaves the indicator detached and the row as it was last drawn.
void PatienceIndicator::AttachToPatience(const Handle<IPatience>& patience) {
    DetachFromPatience();
    _patience = patience;
    if (!patience) {
        return;
    }
    // Without a game config the regular list stays unbuilt, so no regular hearts are drawn, and
    // the next attach tries again.
    if (const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig()) {
        GetRuntimeHeartsIfNeeded(gameConfig->Balance()->BasePatronHearts(), _heartBehaviours, _runtimeHearts);
    }
    // Taken once per attach, before ShowRegularHearts needs it, and kept while golden hearts are
    // lost. With 5 hearts of which 3 are golden it is 2, so the regular hearts from index 2 on
    // start out covered.
    _goldenHeartIndexOffset = patience->CurrentHeartsCount() - patience->CurrentGoldenHeartsCount();
    _patienceDisposables += patience->OnWaitedAsObservable().Subscribe(this, &PatienceIndicator::OnPatienceWaited);
    // This link lets the patience reach SuppressProgress when an appetizer restores it.
    if (const Handle<PatienceBehaviour> behaviour = patience.As<PatienceBehaviour>()) {
        behaviour->SetPatienceIndicator(this);
    }
    // The row comes up with a patience to show, so a visitor without one, such as a pest that holds the place, is
    // never shown the hearts of whoever stood there before.
    GetObject()->SetActive(true);
    // Nor does a patron who has just come: her hearts show her patience at once, where they kept how the last
    // patron's ended, broken hearts and all, until her first tick. That tick may be long in coming, while a lesson
    // holds the shop; until it, the golden widgets stood lit in a level that has no golden hearts.
    const int goldenCount = patience->CurrentGoldenHeartsCount();
    ShowGoldenHearts(*patience, goldenCount);
    ShowRegularHearts(*patience, goldenCount);
}

void PatienceIndicator::DetachFromPatience() {
    _patience = nullptr;
    _patienceDisposables.Clear();
}

void PatienceIndicator::OnPatienceWaited(const Handle<IPatience>& patience) {
    if (!_suppressProgress) {
        UpdateHearts(patience);
        return;
    }
    // The hold counts down only on waited events, and the event that ends it does not redraw yet.
    // With 0.05 seconds left and frames of 0.02, the third event ends the hold and the fourth
    // moves the hearts.
    _suppressTimer -= Time::Delta();
    if (_suppressTimer <= 0.0f) {
        _suppressProgress = false;
    }
}

void PatienceIndicator::UpdateHearts(const Handle<IPatience>& patience) {
    const float hearts = patience->CurrentHearts();
    const float goldenHearts = patience->CurrentGoldenHearts();
    const int goldenCount = patience->CurrentGoldenHeartsCount();
    // Usually built already at attach. After ResetGoldenHearts has been called on its own, this
    // builds the golden list again from the golden hearts left now.
    GetRuntimeHeartsIfNeeded(goldenCount, _goldenHeartBehaviours, _runtimeGoldenHearts);
    ShowRegularHearts(*patience, goldenCount);
    for (const Handle<PatienceHeartBehaviour>& heart : RuntimeGoldenHearts()) {
        if (heart) {
            heart->SetProgress(goldenHearts);
        }
    }
    // One of the two events is raised on every update, not just when the line is crossed, so
    // listeners must cope with repeats. Exactly 2 hearts already warns.
    if (hearts <= 2.0f) {
        _onWarning.Raise();
    } else {
        _onWarningReset.Raise();
    }
    SetHeartResourceCount(patience->CurrentHeartsCount(), goldenCount);
}

void PatienceIndicator::ShowGoldenHearts(const IPatience& patience, int goldenCount) {
    // Each patron comes with all her golden hearts, so the row of them is made again for her.
    ResetGoldenHearts();
    // This returns early when a list exists, so the reset above has to come first, or the new
    // patron would keep the widgets of the one before.
    GetRuntimeHeartsIfNeeded(goldenCount, _goldenHeartBehaviours, _runtimeGoldenHearts);
    const float goldenHearts = patience.CurrentGoldenHearts();
    for (const Handle<PatienceHeartBehaviour>& heart : RuntimeGoldenHearts()) {
        if (heart) {
            heart->SetProgress(goldenHearts);
        }
    }
}

void PatienceIndicator::ShowRegularHearts(const IPatience& patience, int goldenCount) {
    const float hearts = patience.CurrentHearts();
    const std::vector<Handle<PatienceHeartBehaviour>>& regular = RuntimeHearts();
    // With an offset of 2 and 3 golden hearts, indexes 2 to 4 are covered. When one golden heart
    // is lost, index 4 is no longer below 2 + 2 and its regular heart shows again.
    for (int index = 0; index < Count(regular); ++index) {
        const Handle<PatienceHeartBehaviour>& heart = regular[index];
        if (!heart) {
            continue;
        }
        // Golden hearts stand in for the last regular ones while they last.
        heart->Toggle(index < _goldenHeartIndexOffset || index >= _goldenHeartIndexOffset + goldenCount);
        // Has to follow Toggle. A heart whose base renderer is off ignores its progress, so one
        // just uncovered must be switched on first, and Toggle also switches on the faded
        // renderer, which an empty heart then turns off again here.
        heart->SetProgress(hearts);
    }
}

void PatienceIndicator::SetHeartResourceCount(int hearts, int goldHearts) {
    if (_heartResource) {
        _heartResource->SetHeartsToAnimate(hearts);
    }
    if (_goldHeartResource) {
        _goldHeartResource->SetHeartsToAnimate(goldHearts);
    }
}

/// A little longer than the effect lasts; without an effect to wait for, the hold ends at the next tick.
void PatienceIndicator::SuppressProgress() {
    _suppressProgress = true;
    // A second appetizer during a hold starts the time afresh instead of adding to it: an effect
    // of 2 seconds holds the hearts for 2.2 from the latest call.
    _suppressTimer = 0.0f;
    if (_appetizerResource) {
        _appetizerResource->SpawnResource(AppetizerAnimatorId);
        _suppressTimer = 1.1f * _appetizerResource->GetTotalAnimateValueDuration(AppetizerAnimatorId);
    }
}

// Blue hearts are only shown or hidden as a set; they get no range and no progress, and the fades
// leave them out.
void PatienceIndicator::SetBlueHeartsActive(bool active) {
    for (const Handle<PatienceHeartBehaviour>& heart : _blueHeartBehaviours) {
        if (heart) {
            heart->GetObject()->SetActive(active);
        }
    }
}

// Switches on every golden widget, since building a list only hides the surplus ones and never
// shows those it uses.
void PatienceIndicator::ResetGoldenHearts() {
    _runtimeGoldenHearts.reset();
    for (const Handle<PatienceHeartBehaviour>& heart : _goldenHeartBehaviours) {
        if (heart) {
            heart->GetObject()->SetActive(true);
        }
    }
}

// Goes over all the configured widgets, not the lists in use, so it works before a patience is
// attached.
void PatienceIndicator::FadeOut() {
    for (const auto* hearts : {&_heartBehaviours, &_goldenHeartBehaviours}) {
        for (const Handle<PatienceHeartBehaviour>& heart : *hearts) {
            if (heart) {
                heart->FadeOut();
            }
        }
    }
}

void PatienceIndicator::FadeIn() {
    for (const auto* hearts : {&_heartBehaviours, &_goldenHeartBehaviours}) {
        for (const Handle<PatienceHeartBehaviour>& heart : *hearts) {
            if (heart) {
                heart->FadeIn();
            }
        }
    }
}

const std::vector<Handle<PatienceHeartBehaviour>>& PatienceIndicator::RuntimeHearts() const {
    return _runtimeHearts ? *_runtimeHearts : NoHearts;
}

// The reference is good only until the golden list is reset, so do not keep it across patrons.
const std::vector<Handle<PatienceHeartBehaviour>>& PatienceIndicator::RuntimeGoldenHearts() const {
    return _runtimeGoldenHearts ? *_runtimeGoldenHearts : NoHearts;
}

void PatienceIndicator::GetRuntimeHeartsIfNeeded(
    int baseHeartCount, const std::vector<Handle<PatienceHeartBehaviour>>& refHearts,
    std::optional<std::vector<Handle<PatienceHeartBehaviour>>>& runtimeHearts) {
    if (runtimeHearts) {
        return;
    }
    // Creating the list first marks it as built, even if it stays empty, as it does with no golden
    // hearts.
    runtimeHearts.emplace();
    const int widgets = Count(refHearts);
    const int used = std::min(widgets, baseHeartCount);
    // With 5 widgets and 3 hearts, the first 2 are hidden and the others stand for 0 to 1, 1 to 2
    // and 2 to 3, so the last widget empties first. A count of 0 or less hides them all, and a
    // count above the number of widgets uses each of them.
    const int hidden = used < 1 ? widgets : widgets - used;
    for (int index = 0; index < widgets; ++index) {
        const Handle<PatienceHeartBehaviour>& heart = refHearts[index];
        if (index < hidden) {
            if (heart) {
                heart->GetObject()->SetActive(false);
            }
            continue;
        }
        const float from = static_cast<float>(index - hidden);
        if (heart) {
            // Given a pair, SetProgress only stores the range; the fill is drawn later by the
            // overload that takes a number of hearts.
            heart->SetProgress(std::pair{from, from + 1.0f});
        }
        // Empty handles are added too, so that an index in the list keeps matching its heart
        // number. That is why the loops over these lists check each handle.
        runtimeHearts->push_back(heart);
    }
}

void PatienceIndicatorInvoker::Describe(TypeBuilder<PatienceIndicatorInvoker>& type) {
    type.Method<&PatienceIndicatorInvoker::FadeOut>("FadeOut").Method<&PatienceIndicatorInvoker::FadeIn>("FadeIn");
}

void PatienceIndicatorInvoker::FadeOut(const Handle<PatienceIndicator>& indicator) {
    if (indicator) {
        indicator->FadeOut();
    }
}

void PatienceIndicatorInvoker::FadeIn(const Handle<PatienceIndicator>& indicator) {
    if (indicator) {
        indicator->FadeIn();
    }
}

void GetPatienceIndicatorFromVisitorSlot::Describe(TypeBuilder<GetPatienceIndicatorFromVisitorSlot>& /*type*/) {}

// The indicator is overwritten even on failure: a component that is not a game visitor slot, or a
// slot without a row, gives null and false.
bool GetPatienceIndicatorFromVisitorSlot::TryFindTarget(const Handle<Component>& slot,
                                                        Handle<PatienceIndicator>& indicator) const {
    const Handle<IGameVisitorSlot> visitorSlot = slot.As<IGameVisitorSlot>();
    indicator = visitorSlot ? visitorSlot->PatienceIndicator() : nullptr;
    return static_cast<bool>(indicator);
}

} // namespace Quill::FW2
