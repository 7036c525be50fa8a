#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/IO/Bytes.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Quill::Engine {
class TextField;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The reporting endpoint's answer to a request for an upload: where to put the report, once.
struct PresignedUrlData {
    std::string uploadUrl;
    /// The name under which the report will be stored; not used.
    std::string key;

    /// False for text that is no JSON object with a text `uploadUrl`.
    static bool TryParse(std::string_view text, PresignedUrlData& data);
};

/// The bug report panel: the player's title and message go to the reporting endpoint with the version, the device
/// and the whole save of the active slot, as a POST that asks for an upload address and a PUT of the report there.
///
/// The endpoint's base address is the stored setting "report-endpoint", or the one the program was started with;
/// there is none by default. Whatever becomes of a send, the click held in `ButtonClickEvent` is released, so the
/// panel stays usable. For developers it can also read a report file back and put its save into the game.
class BugReporting final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<BugReporting>& type);

    static constexpr std::string_view EndpointSettingKey = "report-endpoint";
    static constexpr std::string_view UploadRequestPath = "/default/fw2p-player-reporting";
    /// The most that either request's answer may hold. The endpoint answers with one address, of a kilobyte or two,
    /// and the upload's answer is not read; a longer one, or one that never ends, fails the send.
    static constexpr std::size_t AnswerLimit = 16 * 1024;

    /// Empty when none is set.
    static std::string ReportingEndpoint();

    void SendReport();
    /// The upload, one request a step.
    Routine Post(Bytes bytes);
    /// Stops following the upload; a request under way is left to finish unheard.
    void CancelReport();
    void Dismiss(const Ref<UIButtonClickEvent>& e);

    const Ref<UIButtonClickEvent>& ButtonClickEvent() const { return _buttonClickEvent; }
    void SetButtonClickEvent(const Ref<UIButtonClickEvent>& e) { _buttonClickEvent = e; }
    bool IsUploading() const { return _upload.IsRunning(); }

    bool HasSelectedData() const { return !_dataPath.empty(); }
    bool HasReportData() const { return static_cast<bool>(_report); }
    void ViewReport();
    void ApplyData();

private:
    Ref<BugReportData> MakeReport(const Ref<PlayerSaveData>& save) const;
    /// Logs why, and lets the player try again.
    void Fail(const std::string& message);
    void ReleaseClick();
    Routine DismissAfterFrame();

    Handle<Engine::TextField> _title;
    Handle<Engine::TextField> _message;
    std::string _dataPath;
    Event<> _onSend;
    Event<> _onSent;
    Event<> _onSendFailed;
    Ref<BugReportData> _report;
    RoutineHandle _upload;
    Ref<UIButtonClickEvent> _buttonClickEvent;
};

} // namespace Quill::FW2
