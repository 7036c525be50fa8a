/*
 * Sends each message to the calling thread's innermost hold if there is one, else to the sink if
 * one is set, else to the console, which gets no Info. The level functions, Replay and Exception
 * all end in WriteLog, so they follow the same order. The hold is tracked per thread, while the
 * sink is one for the whole process.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/TypeNames.h"

#include <cstdio>

namespace Quill::Engine {

namespace {

thread_local LogHold* currentHold = nullptr;

Log::Sink& CurrentLogSink() {
    // Allocated once and never freed, so code that logs during static destruction still finds it.
    static auto* sink = new Log::Sink();
    return *sink;
}

void WriteLog(LogLevel level, std::string_view message) {
    if (currentHold) {
        currentHold->Add(level, message);
    } else if (CurrentLogSink()) {
        CurrentLogSink()(level, message);
    } else if (level != LogLevel::Info) {
        Log::WriteToConsole(level, message);
    }
}

std::string KindOfException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // For a polymorphic class typeid looks through the reference, so this names the thrown
        // type rather than std::exception.
        return ShortTypeName(typeid(exception));
    } catch (...) {
        return "Exception";
    }
}

} // namespace

// Holds nest: each remembers the one before it and the destructor puts that back, so they must end
// in reverse order, on their own thread.
LogHold::LogHold() : _outer(currentHold) {
    currentHold = this;
}

LogHold::~LogHold() {
    currentHold = _outer;
}

void Log::Info(std::string_view message) {
    WriteLog(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    WriteLog(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    WriteLog(LogLevel::Error, message);
}

// With a hold alive on this thread, the messages land in that hold.
void Log::Replay(const std::vector<LogMessage>& messages) {
    for (const LogMessage& message : messages) {
        WriteLog(message.level, message.text);
    }
}

void Log::Exception(std::exception_ptr error, const Object* source) {
    std::string message = KindOfException(error) + ": " + MessageOf(error);
    if (source) {
        message += " [in " + source->ToString() + "]";
    }
    Error(message);
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentLogSink(), std::move(sink));
}

void Log::WriteToConsole(LogLevel level, std::string_view message) {
    constexpr const char* labels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", labels[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

std::string MessageOf(std::exception_ptr error) {
    if (!error) {
        return "";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error.";
    }
}

} // namespace Quill::Engine
