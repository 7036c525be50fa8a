#include "Engine/IO/ReadFailure.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/FileSystem.h"

#include <new>

namespace Quill::Engine {

ReadFailure ReadFailure::Of(const std::exception_ptr& failure, const std::string& path) {
    ReadFailure result;
    try {
        std::rethrow_exception(failure);
    } catch (const FileDamagedError& error) {
        result._reason = error.what();
        // Another file's damage is for its own reader to mend; this one was only not reached through it.
        if (error.Path() != path) {
            result._unavailablePath = error.Path();
        }
    } catch (const FileUnavailableError& error) {
        result._reason = error.what();
        result._unavailablePath = error.Path().empty() ? path : error.Path();
    } catch (const FileInUseError& error) {
        result._reason = error.what();
        result._unavailablePath = path;
    } catch (const CanceledError& error) {
        result._reason = error.what();
        result._unavailablePath = path;
    } catch (const std::bad_alloc&) {
        result._reason = "Too little memory";
        result._unavailablePath = path;
    } catch (const std::exception& error) {
        // What the decoding of the bytes threw, a stream's own input or output error among them: a file cut short
        // has no room for its seal.
        result._reason = error.what();
    } catch (...) {
        result._reason = "An unknown failure";
        result._unavailablePath = path;
    }
    return result;
}

} // namespace Quill::Engine
