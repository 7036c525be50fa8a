#pragma once

#include <stdexcept>
#include <string>

namespace Quill::Engine {

/// Base of everything the engine and the game throw.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Declares an error that adds nothing to its base but a type to catch.
#define QUILL_ERROR(Name, Base)                                                                                        \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

QUILL_ERROR(ArgumentError, Exception);
QUILL_ERROR(FormatError, Exception);
QUILL_ERROR(InvalidCastError, Exception);
QUILL_ERROR(InvalidOperationError, Exception);
QUILL_ERROR(IOError, Exception);
QUILL_ERROR(KeyNotFoundError, Exception);
QUILL_ERROR(MissingComponentError, Exception);
QUILL_ERROR(NotSupportedError, Exception);
QUILL_ERROR(NullReferenceError, Exception);
QUILL_ERROR(OutOfRangeError, Exception);

/// Ends a task as cancelled rather than failed.
class CanceledError : public Exception {
public:
    CanceledError() : Exception("The operation was canceled.") {}
};

} // namespace Quill::Engine
