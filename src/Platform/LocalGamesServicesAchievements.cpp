#include "Platform/LocalGamesServices.h"

#include "Engine/Application.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"
#include "Platform/LocalGameFiles.h"

#include <algorithm>
#include <cmath>

// The local games services' achievements: kept per account in a file of lines, and shown on a plain screen of the
// platform's own. Devices of one account share the file: a write holds it from before its read until its rename, and
// a request that finds it held by another device waits for it, as a platform queues one device's report behind
// another's.

namespace Quill::Platform {

using namespace Engine;
using namespace LocalGameFiles;

namespace {

/// How the platform's screen names an achievement: by the game's text for it where there is one, else by its id.
std::string AchievementTitle(const std::string& id) {
    const std::string key = "platform.achievement." + id;
    if (Global<Localization>().FindEntry(LocalizedString::DefaultTable, key)) {
        return LocalizedString(key).GetLocalizedString();
    }
    return id;
}

/// Runs the file's part of a request. Where another device holds the file, that is thrown to be waited out; any other
/// failure gives false with a warning, so that the request is still answered, as a platform answers every one.
bool TryWithTheFile(std::string_view what, const Action<>& work) {
    try {
        work();
        return true;
    } catch (const FileInUseError&) {
        throw;
    } catch (const Exception& error) {
        Log::Warning(Format("The local cloud cannot {0}: {1}", what, error.what()));
        return false;
    }
}

/// One line: the encoded id, the per cent, the ticks of the last report. False for a line that does not read as one,
/// a per cent that is no number or a time outside the calendar among them.
bool TryReadAchievement(const std::string& line, PlatformAchievement& achievement) {
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first == std::string::npos ? first : first + 1);
    float percent = 0.0f;
    std::int64_t ticks = 0;
    if (second == std::string::npos || !TryParse(line.substr(first + 1, second - first - 1), percent) ||
        !TryParse(line.substr(second + 1), ticks) || !std::isfinite(percent) || ticks < 0 ||
        ticks > DateTime::MaxTicks) {
        return false;
    }
    achievement = {.id = DecodeName(line.substr(0, first)),
                   .percentCompleted = percent,
                   .completed = percent >= 100.0f,
                   .lastReportedDate = DateTime(ticks, DateTimeKind::Utc)};
    return true;
}

} // namespace

std::vector<PlatformAchievement> LocalGamesServices::ReadAchievements(const std::string& account) const {
    std::vector<PlatformAchievement> list;
    const std::string path = AchievementsPath(account);
    if (!Files::Exists(path)) {
        return list;
    }
    std::string text;
    try {
        text = Files::ReadText(path, MaxAchievementsLength);
    } catch (const FileTooLargeError& error) {
        // Damage, like a line that does not read: the next report writes the file anew.
        Log::Warning(Format("The local cloud finds no achievement that reads: {0}.", error.what()));
        return list;
    }
    // A line that does not read is skipped, as is one that names an achievement again: the platform has one of each.
    for (const std::string& line : SplitLines(text)) {
        PlatformAchievement achievement;
        if (TryReadAchievement(line, achievement) &&
            std::ranges::none_of(list, [&](const PlatformAchievement& kept) { return kept.id == achievement.id; })) {
            list.push_back(std::move(achievement));
        }
    }
    return list;
}

void LocalGamesServices::WriteProgress(const std::string& account, const std::string& achievementId,
                                       double progress) const {
    // Taken before the read: a device that writes meanwhile would otherwise have its report written over.
    Files::PendingFile file(AchievementsPath(account));
    std::vector<PlatformAchievement> list = ReadAchievements(account);
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const PlatformAchievement& entry) { return entry.id == achievementId; });
    if (found == list.end()) {
        found = list.insert(list.end(), {.id = achievementId});
    }
    // The platform keeps the best report: progress never goes back.
    found->percentCompleted = std::clamp(std::max(found->percentCompleted, progress), 0.0, 100.0);
    found->completed = found->percentCompleted >= 100.0;
    found->lastReportedDate = DateTime::UtcNow();
    std::string text;
    for (const PlatformAchievement& achievement : list) {
        text += Format("{0} {1} {2}\n", EncodeName(achievement.id), ToText(achievement.percentCompleted),
                       ToText(achievement.lastReportedDate.Ticks()));
    }
    file.Append(AsBytes(text));
    file.Finish();
}

void LocalGamesServices::ReportProgress(const std::string& achievementId, double progress, Action<bool> callback) {
    Count("ReportProgress");
    Post([this, achievementId, progress, callback = std::move(callback)] {
        if (!_signedInAccount || achievementId.empty()) {
            callback(false);
            return;
        }
        const std::string account = *_signedInAccount;
        RetryWhileBusy(
            "the achievements",
            [this, account, achievementId, progress, callback] {
                if (!TryWithTheFile("report the achievements",
                                    [&] { WriteProgress(account, achievementId, progress); })) {
                    callback(false);
                    return;
                }
                if (_achievementsScreen) {
                    FillAchievementsScreen();
                }
                callback(true);
            },
            [callback] { callback(false); });
    });
}

void LocalGamesServices::UnlockAchievement(const std::string& achievementId, Action<bool> callback) {
    Count("UnlockAchievement");
    ReportProgress(achievementId, 100.0, std::move(callback));
}

void LocalGamesServices::LoadAchievements(Action<std::optional<std::vector<PlatformAchievement>>> callback) {
    Count("LoadAchievements");
    Post([this, callback = std::move(callback)] {
        if (!_signedInAccount) {
            callback(std::nullopt);
            return;
        }
        const std::string account = *_signedInAccount;
        RetryWhileBusy(
            "the achievements",
            [this, account, callback] {
                std::vector<PlatformAchievement> list;
                if (!TryWithTheFile("read the achievements", [&] { list = ReadAchievements(account); })) {
                    callback(std::nullopt);
                    return;
                }
                callback(std::move(list));
            },
            [callback] { callback(std::nullopt); });
    });
}

void LocalGamesServices::LoadAchievementDescriptions(Action<std::vector<PlatformAchievementDescription>> callback) {
    Count("LoadAchievementDescriptions");
    Post([this, callback = std::move(callback)] {
        std::vector<PlatformAchievementDescription> descriptions;
        // The answer comes whatever the file does: a screen waits on it.
        try {
            if (_signedInAccount) {
                for (const PlatformAchievement& achievement : ReadAchievements(*_signedInAccount)) {
                    descriptions.push_back({.id = achievement.id, .title = achievement.id});
                }
            }
        } catch (const Exception& error) {
            Log::Warning(Format("The local cloud cannot read the achievements: {0}", error.what()));
        }
        callback(descriptions);
    });
}

void LocalGamesServices::ReportScore(std::int64_t /*score*/, const std::string& /*leaderboardId*/,
                                     Action<bool> callback) {
    Count("ReportScore");
    Post([this, callback = std::move(callback)] { callback(_signedInAccount.has_value()); });
}

void LocalGamesServices::ShowAchievementsUI() {
    Count("ShowAchievementsUI");
    if (_achievementsScreen || _achievementsLoad) {
        return;
    }
    // The platform's screen covers the game, which loses the focus until the screen goes.
    SetApplicationFocus(false);
    const AssetOperationOf<SceneObject> operation = AssetReference(_achievementsTemplate).InstantiateAsync();
    _achievementsLoad = operation;
    operation.OnCompleted(WhileAlive(this, [this] {
        if (!_achievementsLoad) {
            return;
        }
        const Handle<SceneObject> screen = _achievementsLoad->Result();
        _achievementsLoad.reset();
        if (!screen) {
            SetApplicationFocus(true);
            return;
        }
        _achievementsScreen = screen;
        // A screen that goes with its scene closes as its button would, so that the game has its focus back.
        screen->Destroyed().Subscribe(this, [this] {
            _achievementsScreen = nullptr;
            SetApplicationFocus(true);
        });
        const Handle<SceneObject> close = screen->FindChild("Panel/Close");
        if (const Handle<Button> button = close ? close->GetComponent<Button>() : nullptr) {
            button->OnClick().Subscribe(this, [this] { CloseAchievementsUI(); });
        }
        FillAchievementsScreen();
    }));
}

void LocalGamesServices::FillAchievementsScreen() {
    const Handle<SceneObject> list = _achievementsScreen->FindChild("Panel/List");
    const Handle<Text> text = list ? list->GetComponent<Text>() : nullptr;
    if (!text) {
        return;
    }
    std::string lines;
    std::vector<PlatformAchievement> achievements;
    // The screen shows what reads, even while another device holds the file.
    try {
        if (_signedInAccount) {
            achievements = ReadAchievements(*_signedInAccount);
        }
    } catch (const Exception& error) {
        Log::Warning(Format("The local cloud cannot show the achievements: {0}", error.what()));
    }
    for (const PlatformAchievement& achievement : achievements) {
        lines += Format("{0}: {1}%{2}\n", AchievementTitle(achievement.id),
                        ToText(std::floor(achievement.percentCompleted)), achievement.completed ? " (done)" : "");
    }
    text->SetText(lines.empty() ? "No achievements yet" : lines);
}

void LocalGamesServices::CloseAchievementsUI() {
    if (_achievementsScreen) {
        Destroy(_achievementsScreen);
    }
}

} // namespace Quill::Platform
