/*
 * Turns a pest's hit count into a bar that is cut into sections, coloured by band and hidden again
 * after a while. SetProgress reads the hit limit and places the separators, then OnHitEvent turns
 * the hits taken into a fraction, SetPercentage picks the line to draw for it, and Show starts the
 * countdown that ends in Hide. Breakpoints and display time come from a shared settings object,
 * through which PestHealthBarSegment chooses its block as well.
 */
#include "FW2/Core/Level/Pests/PestHealthBarView.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Shapes/LineShape.h"
#include "Engine/Graphics/Shapes/RectangleShape.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestHealthBarSettingsData, BaseScriptableObject);
QUILL_REGISTER(PestHealthBarSegment, BaseBehaviour);
QUILL_REGISTER(PestHealthBarView, BaseBehaviour);

void PestHealthBarSettingsData::Describe(TypeBuilder<PestHealthBarSettingsData>& type) {
    type.Field<&PestHealthBarSettingsData::_healthDisplayTime>("healthDisplayTime")
        .Field<&PestHealthBarSettingsData::_healthSegmentBreakpoints>("healthSegmentBreakpoints");
}

// Breakpoints must run from high to low, as the search stops at the first match. With 0.6, 0.3 and
// 0, a health of 0.5 fails 0.6, passes 0.3 and gives band 1. The comparison is strict, so exactly
// 0.3 falls to band 2, and 0 gives -1.
int PestHealthBarSettingsData::BandOf(float percentage) const {
    for (int band = 0; band < Count(_healthSegmentBreakpoints); ++band) {
        if (percentage > _healthSegmentBreakpoints[band]) {
            return band;
        }
    }
    return -1;
}

void PestHealthBarSegment::Describe(TypeBuilder<PestHealthBarSegment>& type) {
    type.Field<&PestHealthBarSegment::_block>("block")
        .Field<&PestHealthBarSegment::_settings>("settings")
        .Method<&PestHealthBarSegment::SetPercentage>("SetPercentage");
}

void PestHealthBarSegment::SetPercentage(float percentage) {
    // Missing settings and a -1 from BandOf both end at block 0. A band past the last block
    // matches none, so all blocks go dark.
    const int band = _settings ? std::max(_settings->BandOf(percentage), 0) : 0;
    for (int block = 0; block < Count(_block); ++block) {
        if (_block[block]) {
            _block[block]->SetActive(block == band);
        }
    }
}

void PestHealthBarView::Describe(TypeBuilder<PestHealthBarView>& type) {
    type.Field<&PestHealthBarView::_rootRect>("rootRect")
        .Field<&PestHealthBarView::_progressLine>("progressLine")
        .Field<&PestHealthBarView::_progressMarkers>("progressMarkers")
        .Field<&PestHealthBarView::_separatorLine>("separatorLine")
        .Field<&PestHealthBarView::_separatorWidth>("separatorWidth")
        .Field<&PestHealthBarView::_maxBarSize>("maxBarSize")
        .Field<&PestHealthBarView::_healthSettings>("healthSettings")
        .Field<&PestHealthBarView::_vfxOrigin>("vfxOrigin")
        .Method<&PestHealthBarView::SetProgress>("SetProgress")
        .Method<&PestHealthBarView::OnHitEvent>("OnHitEvent")
        .Method<&PestHealthBarView::OnExit>("OnExit")
        .Method<&PestHealthBarView::SetPercentage>("SetPercentage")
        .Method<&PestHealthBarView::Show>("Show")
        .Method<&PestHealthBarView::Hide>("Hide");
}

void PestHealthBarView::SetMaxProgress(int maxProgress) {
    // Asking again for the same maximum must not add a second set of separators over the first.
    if (maxProgress == _maxProgress) {
        return;
    }
    _maxProgress = maxProgress;
    const Vec3 fullEnd(_maxBarSize, 0.0f, 0.0f);
    if (_progressLine) {
        _progressLine->SetEnd(fullEnd);
    }
    for (const Handle<LineShape>& marker : _progressMarkers) {
        if (marker) {
            marker->SetEnd(fullEnd);
        }
    }
    // Separators of an earlier maximum stay where they are; a pest's bar is cut once.
    _separatorInstances.clear();
    if (maxProgress < 2 || !_separatorLine || !_rootRect) {
        return;
    }
    const float height = _rootRect->Height();
    const float lineEnd = _progressLine ? _progressLine->End().x : _maxBarSize;
    // A limit of 4 needs 3 cuts. With a bar 100 long they fall at 25, 50 and 75, and taking off
    // half the line's length centres them at -25, 0 and 25.
    for (int cut = 1; cut < maxProgress; ++cut) {
        _separatorLine->SetThickness(_separatorWidth);
        const Handle<LineShape> separator =
            Instantiate(_separatorLine, {.parent = _rootRect->GetObject(), .keep = Keep::LocalPlacement});
        // The copy is switched on here, so the template itself can stay inactive in the scene.
        separator->GetObject()->SetActive(true);
        const float x = _maxBarSize * static_cast<float>(cut) / static_cast<float>(maxProgress) - lineEnd / 2.0f;
        separator->SetStart(Vec3(x, height / 2.0f, 0.0f));
        separator->SetEnd(Vec3(x, -height / 2.0f, 0.0f));
        _separatorInstances.push_back(separator);
    }
}

void PestHealthBarView::SetProgress(const Handle<HittableBehaviour>& hittable) {
    SetMaxProgress(hittable->HitLimit());
}

void PestHealthBarView::OnHitEvent(const Handle<HittableBehaviour>& hittable) {
    // Three hits out of 4 leave 0.25. The fourth leaves 0, which hides the bar at once and skips
    // the signal that Show publishes.
    const float health = 1.0f - static_cast<float>(hittable->HitCount()) / static_cast<float>(hittable->HitLimit());
    if (health <= 0.0f) {
        Hide();
        return;
    }
    SetPercentage(health);
}

void PestHealthBarView::SetPercentage(float percentage) {
    // Without markers this ends before Show, so a hit neither reveals the bar nor publishes its
    // signal.
    if (_progressMarkers.empty()) {
        return;
    }
    // The first band is the progress line, each further one a marker.
    std::vector<Handle<LineShape>> lines = {_progressLine};
    lines.insert(lines.end(), _progressMarkers.begin(), _progressMarkers.end());
    const Vec3 end = _progressLine ? _progressLine->End() : Vec3(0.0f);
    for (const Handle<LineShape>& line : lines) {
        // Empty entries are skipped here but stay in the list, because a line's position in it is
        // its band number.
        if (!line) {
            continue;
        }
        line->SetEnd(Vec3(_maxBarSize * percentage, end.y, end.z));
        line->GetObject()->SetActive(false);
    }
    // Unlike PestHealthBarSegment, a health above no breakpoint lights no line at all, though Show
    // still runs.
    const int band = _healthSettings ? _healthSettings->BandOf(percentage) : -1;
    if (band >= 0 && band < Count(lines) && lines[band]) {
        lines[band]->GetObject()->SetActive(true);
    }
    Show();
}

void PestHealthBarView::Show() {
    VFXPoolEventData signal;
    signal.vfxID = "hit";
    signal.originTransform = _vfxOrigin ? _vfxOrigin : GetTransform();
    GameSessionEventBroadcaster::Publish(signal);
    GetObject()->SetActive(true);
    // A hit during the countdown replaces the running routine, so the display time starts again in
    // full and an older countdown can't hide the bar early.
    if (_hideRoutine) {
        _hideRoutine.Stop();
    }
    _hideRoutine = StartRoutine(HideLater());
}

void PestHealthBarView::Hide() {
    GetObject()->SetActive(false);
    _hideRoutine = {};
}

Routine PestHealthBarView::HideLater() {
    _timer = _healthSettings ? _healthSettings->HealthDisplayTime() : 0.0f;
    // A display time of 0, or no settings, skips the loop and hides the bar without waiting for a
    // frame.
    while (_timer > 0.0f) {
        _timer -= Time::Delta();
        co_await NextFrame();
    }
    Hide();
}

} // namespace Quill::FW2
