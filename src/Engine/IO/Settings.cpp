#include "Engine/IO/Settings.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeptAsideFiles.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"
#include "Engine/IO/UnavailableFiles.h"
#include "Engine/Scene/FrameLoop.h"

#include <utility>
#include <vector>

namespace Quill::Engine {

Settings::Settings() : _path(Paths::Join(Global<ApplicationPaths>().PersistentData(), "settings.json")) {
    try {
        Load();
    } catch (const IOError& error) {
        // Damaged, and it could not be moved aside: what is made anew would take its place.
        _isFileUnreadable = true;
        Log::Error(std::string("The stored settings are left alone, and defaults are used. ") + error.what());
    }
    Global<FrameLoop>().Quitting().Subscribe(this, &Settings::Flush);
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    const Json* value = Find(key);
    return value && value->IsInteger() ? value->AsInt() : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = Find(key);
    return value && value->IsString() ? value->AsString() : std::string(defaultValue);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Settings::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _hasChanged = true;
    }
}

void Settings::Flush() {
    if (!_hasChanged || _isFileUnreadable || Global<UnavailableFiles>().WritesNothing()) {
        return;
    }
    // The keys are unique already, so the members go in as they come: `Json::Set` would look for each among the others.
    std::vector<Json::Member> members;
    members.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        members.push_back({key, value});
    }
    const Json root = Json::MakeObject(std::move(members));
    _hasChanged = false;
    // Laid out for a person to read, unless that would take it past what the next start reads: the file is never
    // written longer than that, which would lose every setting at once.
    std::string text = root.Dump(true) + "\n";
    if (std::cmp_greater(text.size(), MaxFileLength)) {
        text = root.Dump(false) + "\n";
    }
    if (std::cmp_greater(text.size(), MaxFileLength)) {
        Log::Warning(Format("The stored settings are not written: their {0} bytes are more than the {1} that the file "
                            "may hold, so the file keeps what it held.",
                            text.size(), MaxFileLength));
        return;
    }
    // Written and synced on the worker thread, so that no frame waits for the disk. The jobs run in the order given, so
    // the newest flush lands last, and whoever reads the file on the main thread waits for it.
    const Task<bool> written = RunFileJob<bool>({_path}, [path = _path, text = std::move(text)] {
        Files::WriteText(path, text);
        return true;
    });
    written.OnCompleted(WhileAlive(this, [this, written] { OnWritten(written); }));
}

void Settings::OnWritten(const Task<bool>& written) {
    const std::exception_ptr error = written.Error();
    if (!error) {
        _lastFailure.clear();
        return;
    }
    // What it wrote is still in hand, so the next flush writes it again.
    _hasChanged = true;
    try {
        std::rethrow_exception(error);
    } catch (const IOError& failure) {
        if (failure.what() != _lastFailure) {
            _lastFailure = failure.what();
            Log::Error(std::string("The stored settings were not written. ") + failure.what());
        }
    }
}

void Settings::Load() {
    try {
        // A folder, a link or a pipe at the name is its damage, as a file that does not parse is.
        if (!Files::EntryAt(_path)) {
            return;
        }
        Parse(Files::ReadText(_path, MaxFileLength));
    } catch (...) {
        const ReadFailure failure = ReadFailure::Of(std::current_exception(), _path);
        if (failure.IsDamage()) {
            SetDamagedFileAside(failure.Reason());
            return;
        }
        _isFileUnreadable = true;
        Global<UnavailableFiles>().LeaveAlone(failure.UnavailablePath(),
                                              "the game goes on with the default settings and stores none "
                                              "until it is started again");
    }
}

void Settings::Parse(std::string_view text) {
    const Json root = Json::Parse(text);
    for (const auto& [key, value] : root.Members()) {
        if (!value.IsString() && !(value.IsInteger() && std::in_range<int>(value.AsInt64()))) {
            throw FormatError("\"" + Excerpt(key) + "\" is neither text nor a 32-bit integer.");
        }
        if (value.IsString() && value.AsString().size() > MaxTextLength) {
            Log::Warning(Format("The stored setting \"{0}\" is dropped: its text of {1} bytes is longer than the {2} "
                                "that a setting holds.",
                                Excerpt(key), value.AsString().size(), MaxTextLength));
            _hasChanged = true;
            continue;
        }
        _values.emplace(key, value);
    }
}

void Settings::SetDamagedFileAside(std::string_view reason) {
    _values.clear();
    const std::string aside = Files::SetAside(_path);
    Log::Error("The stored settings are damaged; they were moved to \"" + aside + "\" and defaults are used. " +
               std::string(reason));
    Global<KeptAsideFiles>().Note(_path);
}

const Json* Settings::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void Settings::Set(std::string_view key, Json value) {
    Json& stored = _values[std::string(key)];
    if (stored != value) {
        stored = std::move(value);
        _hasChanged = true;
    }
}

} // namespace Quill::Engine
