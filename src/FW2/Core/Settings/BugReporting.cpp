#include "FW2/Core/Settings/BugReporting.h"

#include "Engine/Application.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "Engine/Net/IWebClient.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Controls/TextField.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Device/BugReportData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Labels/AppVersionFile.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

namespace Quill::FW2 {

QUILL_REGISTER(BugReporting, BaseBehaviour);

namespace {

/// The build of the first line that names one; the version then ends in "bxxx".
std::string BuildNumber() {
    for (const std::string& line : AppVersionFile::ReadLines()) {
        if (AppVersionFile::Names(line, AppVersionFile::BuildNumberKey)) {
            return AppVersionFile::ValueOf(line, AppVersionFile::BuildNumberPrefix);
        }
    }
    return "xxx";
}

SavedText TextOf(const Handle<TextField>& input) {
    return input ? SavedText(input->GetText()) : std::nullopt;
}

/// The upload goes out on the real network where the host gives one, and otherwise through the game's web client.
IWebClient& UploadClient() {
    if (const Handle<IUploadWebClient> upload = FindPort<IUploadWebClient>()) {
        return *upload;
    }
    return GetPort<IWebClient>();
}

/// What came of a request. One that cannot even be made, as where the web's library is missing, tells why as a
/// transfer error, so that the panel says the report was not sent rather than waiting on it for good. That answer
/// too comes in a later frame, as any other does, after the panel has said that the report is on its way.
Task<WebResponse> Request(WebRequest request) {
    WebResponse failed;
    try {
        co_return co_await UploadClient().Send(std::move(request));
    } catch (const std::exception& error) {
        failed.transferError = error.what();
    }
    co_await NextFrame();
    co_return failed;
}

std::string WithoutTrailingSlash(std::string address) {
    while (address.ends_with('/')) {
        address.pop_back();
    }
    return address;
}

} // namespace

bool PresignedUrlData::TryParse(std::string_view text, PresignedUrlData& data) {
    Json answer;
    try {
        answer = Json::Parse(text);
    } catch (const FormatError&) {
        return false;
    }
    const Json* uploadUrl = answer.Find("uploadUrl");
    if (!uploadUrl || !uploadUrl->IsString() || uploadUrl->AsString().empty()) {
        return false;
    }
    data.uploadUrl = uploadUrl->AsString();
    const Json* key = answer.Find("key");
    data.key = key && key->IsString() ? key->AsString() : std::string();
    return true;
}

void BugReporting::Describe(TypeBuilder<BugReporting>& type) {
    type.Field<&BugReporting::_title>("title")
        .Field<&BugReporting::_message>("message")
        .Field<&BugReporting::_dataPath>("dataPath")
        .Field<&BugReporting::_onSend>("onSend")
        .Field<&BugReporting::_onSent>("onSent")
        .Field<&BugReporting::_onSendFailed>("onSendFailed")
        .Method<&BugReporting::SendReport>("SendReport")
        .Method<&BugReporting::CancelReport>("CancelReport")
        .Method<&BugReporting::Dismiss>("Dismiss")
        .Method<&BugReporting::SetButtonClickEvent>("SetButtonClickEvent")
        .Method<&BugReporting::ViewReport>("ViewReport")
        .Method<&BugReporting::ApplyData>("ApplyData");
}

std::string BugReporting::ReportingEndpoint() {
    const std::string& asked = Global<StartRequest>().reportEndpoint;
    return WithoutTrailingSlash(asked.empty() ? Global<Settings>().GetString(EndpointSettingKey) : asked);
}

void BugReporting::SendReport() {
    const Ref<PlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (!save) {
        Fail("There is no save to send with a bug report.");
        return;
    }
    if (ReportingEndpoint().empty()) {
        // A build without an endpoint is no fault of the player's, so this only warns.
        Log::Warning("Bug reports cannot be sent: no reporting endpoint is set.");
        ReleaseClick();
        _onSendFailed.Raise();
        return;
    }
    Bytes bytes = MessagePackSerializer::Serialize<BugReportData>(MakeReport(save), {.isCopy = true});
    _upload = StartRoutine(Post(std::move(bytes)));
    _onSend.Raise();
}

Ref<BugReportData> BugReporting::MakeReport(const Ref<PlayerSaveData>& save) const {
    const SystemInfo& device = Global<SystemInfo>();
    const Ref<BugReportData> report = New<BugReportData>();
    report->Title = TextOf(_title);
    report->Message = TextOf(_message);
    report->GameVersion = Global<BuildInfo>().version + " b" + BuildNumber();
    report->DeviceModel = device.deviceModel;
    report->DeviceOS = device.operatingSystem;
    report->GameLanguage = Global<Localization>().SelectedLocale();
    report->DeviceLanguage = EnumName(device.Language());
    report->PlayerData = save;
    return report;
}

Routine BugReporting::Post(Bytes bytes) {
    const WebResponse asked = co_await Request({.method = WebMethod::Post,
                                                .url = ReportingEndpoint() + std::string(UploadRequestPath),
                                                .headers = {{"Content-Type", "application/json"}},
                                                .body = "{}",
                                                .answerLimit = AnswerLimit});
    if (asked.IsError()) {
        Fail("Failed to get upload URL: " + asked.GetErrorString());
        co_return;
    }
    PresignedUrlData upload;
    if (!PresignedUrlData::TryParse(asked.GetText(), upload)) {
        Fail("Failed to get upload URL: the answer names no upload address.");
        co_return;
    }
    const WebResponse put = co_await Request({.method = WebMethod::Put,
                                              .url = upload.uploadUrl,
                                              .headers = {{"Content-type", "application/octet-stream"}},
                                              .body = std::string(bytes.begin(), bytes.end()),
                                              .answerLimit = AnswerLimit});
    if (put.IsError()) {
        Fail("Upload error: " + put.GetErrorString());
        co_return;
    }
    ReleaseClick();
    // A report once sent is done with, and the panel is left empty for the next. A failed one keeps its text to try
    // again.
    for (const Handle<TextField>& field : {_title, _message}) {
        if (field) {
            field->SetText("");
        }
    }
    _onSent.Raise();
}

void BugReporting::Fail(const std::string& message) {
    Log::Error(message);
    ReleaseClick();
    _onSendFailed.Raise();
}

void BugReporting::ReleaseClick() {
    const Ref<UIButtonClickEvent> click = std::exchange(_buttonClickEvent, nullptr);
    if (click && click->IsResolvable()) {
        Resolve(click);
    }
}

void BugReporting::CancelReport() {
    _upload.Stop();
    _upload = {};
}

void BugReporting::Dismiss(const Ref<UIButtonClickEvent>& e) {
    _buttonClickEvent = e;
    StartRoutine(DismissAfterFrame());
}

Routine BugReporting::DismissAfterFrame() {
    co_await NextFrame();
    // The panel goes at the end of this frame, after the click is released.
    Destroy(GetObject());
    ReleaseClick();
}

void BugReporting::ViewReport() {
    if (_dataPath.empty() || !Files::Exists(_dataPath)) {
        return;
    }
    _report = MessagePackSerializer::Deserialize<BugReportData>(Files::ReadBytes(_dataPath));
}

void BugReporting::ApplyData() {
    Ref<PlayerDataController> players;
    if (!_report || !PlayerDataController::TryGetInstance(players)) {
        return;
    }
    players->OverwritePlayerSaveData(_report->PlayerData, true);
}

} // namespace Quill::FW2
