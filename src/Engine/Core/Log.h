#pragma once

#include "Engine/Core/Function.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

enum class LogLevel { Info, Warning, Error };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// While one lives, what its thread logs is kept in it rather than sent to the sink, whose handlers belong to the main
/// thread. Work on another thread holds its messages so, and the main thread logs them afterwards.
class LogHold {
public:
    LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;
    ~LogHold();

    void Add(LogLevel level, std::string_view message) { _messages.push_back({level, std::string(message)}); }
    std::vector<LogMessage> Take() { return std::move(_messages); }

private:
    std::vector<LogMessage> _messages;
    LogHold* _outer = nullptr;
};

namespace Log {

using Sink = Action<LogLevel, std::string_view>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Logs messages that a `LogHold` kept, in their order.
void Replay(const std::vector<LogMessage>& messages);

/// Logs an exception as an error, with the object it came from if there is one.
void Exception(std::exception_ptr error, const Object* source = nullptr);

/// Replaces where messages go, and returns the previous sink. The empty sink writes warnings and errors to the
/// standard error stream. Unlike a `Global` it outlasts the application, so that shutting down can be heard too.
Sink SetSink(Sink sink);

/// Writes one message to the standard error stream.
void WriteToConsole(LogLevel level, std::string_view message);

} // namespace Log

/// The exception's own message.
std::string MessageOf(std::exception_ptr error);

/// Runs `work`; an exception that leaves it is logged and goes no further.
template <class Work>
void LogFailureOf(const Object* source, Work&& work) {
    try {
        work();
    } catch (...) {
        Log::Exception(std::current_exception(), source);
    }
}

} // namespace Quill::Engine
