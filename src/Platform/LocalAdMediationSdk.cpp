/*
 * Plays an advertisement from its load to its end. `Load` puts a unit in `_ready` unless the
 * outcome is `NoFill`, `Show` takes it out and fills `_showing`, `OpenPanel` loads the panel and
 * wires its buttons, and `FinishShow` empties `_showing` and reports the result. `_showing`
 * changes within the call itself, while listeners hear of it from a task posted to the scheduler,
 * so `Load`, `Show` and `FinishShow` copy what their tasks need. Code that runs later checks
 * `_showing` again, since the show may have ended meanwhile.
 */
#include "Platform/LocalAdMediationSdk.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"

namespace Quill::Platform {

using namespace Engine;

namespace {

/// What the panel says the advertisement is for: the placement's own sentence where the game's texts have one, else
/// the sentence for any placement, else the placement's name as the screen gave it.
std::string DescribePlacement(const std::string& placement) {
    for (const std::string& key : {"ads.placement." + placement, std::string("ads.placement.any")}) {
        if (Global<Localization>().FindEntry(LocalizedString::DefaultTable, key)) {
            return LocalizedString(key).GetLocalizedString();
        }
    }
    return placement;
}

} // namespace

void LocalAdMediationSdk::Post(Action<> notify) {
    Global<Scheduler>().Post(WhileAlive(this, std::move(notify)));
}

void LocalAdMediationSdk::Initialize(const std::vector<std::string>& /*adUnitIds*/) {
    Post([this] {
        // Set before the event is raised, so that a listener asking `IsInitialized` gets the new
        // answer. Until this task runs it keeps its old value.
        _isInitialized = _initializationSucceeds;
        _initialized.Raise({.isSuccessfullyInitialized = _initializationSucceeds});
    });
}

void LocalAdMediationSdk::ClearConsent() {
    _hasUserConsent.reset();
    _doNotSell.reset();
}

void LocalAdMediationSdk::Load(AdFormat format, const std::string& adUnitId) {
    ++_loadCount;
    // The outcome is read at the call, so a `SetOutcome` made before the task runs does not alter
    // this load.
    Post([this, format, adUnitId, fills = _outcome != LocalAdOutcome::NoFill] {
        if (!fills) {
            NotificationsOf(format).loadFailed.Raise(adUnitId, {.code = NoFillCode, .message = "No fill"});
            return;
        }
        // Entered before `loaded` is raised, so a listener may call `Show` at once. Loading the
        // same unit twice still leaves one entry, good for one show.
        _ready.insert({format, adUnitId});
        NotificationsOf(format).loaded.Raise(adUnitId, {});
    });
}

bool LocalAdMediationSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
    return _ready.contains({format, adUnitId});
}

void LocalAdMediationSdk::Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                               const std::string& /*customData*/) {
    ++_showCount;
    const AdSdkInfo info{.placement = _reportedPlacement.value_or(placement), .revenue = _revenue};
    // Asking for a show spends the loaded unit even when the show is then refused, so another
    // `Load` has to come before the next try. Whether there was one to spend also picks the error:
    // not ready, or ready but not displayable.
    const bool isReady = _ready.erase({format, adUnitId}) > 0;
    if (!isReady || _outcome == LocalAdOutcome::DisplayFailure || _showing) {
        const AdSdkError error = isReady ? AdSdkError{.code = DisplayFailedCode, .message = "Cannot display"}
                                         : AdSdkError{.code = NotReadyCode, .message = "Not ready"};
        Post([this, format, adUnitId, error, info] {
            NotificationsOf(format).displayFailed.Raise(adUnitId, error, info);
        });
        return;
    }
    // Filled now rather than in the task, so `IsShowing` is true and a second `Show` is refused
    // before the panel exists.
    _showing = Showing{.format = format, .adUnitId = adUnitId, .info = info};
    const int showNumber = _showCount;
    Post([this, format, adUnitId, info, showNumber] {
        NotificationsOf(format).displayed.Raise(adUnitId, info);
        OpenPanel(showNumber);
    });
}

void LocalAdMediationSdk::OpenPanel(int showNumber) {
    // A listener to `displayed`, or a call made before the task ran, may already have finished the
    // show; then no panel is loaded.
    if (!_showing || _showCount != showNumber) {
        return;
    }
    // Loaded anew for every show, so that a panel never outlives the scene it was put in.
    const AssetOperationOf<SceneObject> operation = AssetReference(_placeholder).InstantiateAsync();
    _panelLoads[showNumber] = operation;
    operation.OnCompleted(WhileAlive(this, [this, showNumber] {
        const auto load = _panelLoads.find(showNumber);
        if (load == _panelLoads.end()) {
            return;
        }
        const Handle<SceneObject> panel = load->second.Result();
        _panelLoads.erase(load);
        if (!panel) {
            return;
        }
        // The show ended while its panel was loading. `ClosePanel` had no handle to it then, so
        // the panel is destroyed here.
        if (!_showing || _showCount != showNumber) {
            Destroy(panel);
            return;
        }
        _showing->panel = panel;
        // A screen that goes away with the panel on it ends the show as a skip, so that it still has its end.
        panel->Destroyed().Subscribe(this, [this, showNumber] {
            if (_showing && _showCount == showNumber) {
                // The panel is already going, so its handle is cleared first and `ClosePanel`
                // finds nothing to destroy.
                _showing->panel = nullptr;
                FinishShow(false);
            }
        });
        if (const Handle<SceneObject> label = panel->FindChild("Panel/Placement")) {
            if (const Handle<Text> text = label->GetComponent<Text>()) {
                text->SetText(DescribePlacement(_showing->info.placement));
            }
        }
        // A template without the named child, or with a child that has no button, is passed over
        // and the rest is still wired.
        const auto wire = [this, &panel](const char* path, bool watched) {
            const Handle<SceneObject> child = panel->FindChild(path);
            const Handle<Button> button = child ? child->GetComponent<Button>() : nullptr;
            if (button) {
                button->OnClick().Subscribe(this, [this, watched] { FinishShow(watched); });
            }
        };
        wire("Panel/Watch", true);
        wire("Panel/Skip", false);
        const Handle<SceneObject> screen = panel->FindChild("Panel/Screen");
        if (const Handle<Button> button = screen ? screen->GetComponent<Button>() : nullptr) {
            button->OnClick().Subscribe(this, [this] { ClickShownAd(); });
        }
    }));
}

void LocalAdMediationSdk::ClosePanel() {
    if (_showing && _showing->panel) {
        Destroy(_showing->panel);
    }
}

void LocalAdMediationSdk::ClickShownAd() {
    if (!_showing) {
        return;
    }
    // Copied because the show may finish, and `_showing` be emptied, before the task raises the
    // click. The click itself leaves the show running.
    const Showing show = *_showing;
    Post([this, show] { NotificationsOf(show.format).clicked.Raise(show.adUnitId, show.info); });
}

void LocalAdMediationSdk::FinishShow(bool watched) {
    if (!_showing) {
        return;
    }
    ClosePanel();
    const Showing show = *_showing;
    _showing.reset();
    // Settled now, so a later `SetOutcome` cannot change it. A rewarded advertisement watched
    // under `Cancel` gives false: its listeners get `revenuePaid` and `hidden`, but no
    // `rewardReceived`.
    const bool rewards = watched && show.format == AdFormat::Rewarded && _outcome == LocalAdOutcome::Reward;
    Post([this, show, rewards] {
        AdSdkNotifications& notifications = NotificationsOf(show.format);
        if (rewards) {
            notifications.rewardReceived.Raise(show.adUnitId, {.label = "coins", .amount = 1}, show.info);
        }
        if (show.format == AdFormat::Rewarded) {
            notifications.revenuePaid.Raise(show.adUnitId, show.info);
        }
        // Raised last, so a listener that goes on with the game at `hidden` has already been told
        // of any reward. For an interstitial it is the only notification here.
        notifications.hidden.Raise(show.adUnitId, show.info);
    });
}

} // namespace Quill::Platform
