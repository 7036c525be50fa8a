#include "Engine/IO/ReadFailure.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Stream.h"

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
    } catch (const BeforeStreamStartError& error) {
        // What the file holds is too short for what it claims, as a file cut shorter than its seal is.
        result._reason = error.what();
    } catch (const IOError& error) {
        result._reason = error.what();
        result._unavailablePath = path;
    } catch (const CanceledError& error) {
        result._reason = error.what();
        result._unavailablePath = path;
    } catch (const std::bad_alloc&) {
        result._reason = "Too little memory";
        result._unavailablePath = path;
    } catch (const std::exception& error) {
        // What the decoding of the bytes threw.
        result._reason = error.what();
    } catch (...) {
        result._reason = "An unknown failure";
        result._unavailablePath = path;
    }
    return result;
}

} // namespace Quill::Engine
