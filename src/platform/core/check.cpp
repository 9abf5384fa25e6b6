/*
 * Routes failed checks to one replaceable, process-wide handler, which logs and aborts until
 * another is set.
 */
#include "platform/core/check.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace rm {
namespace {

void LogAndAbort(const std::string& what) {
    Log::Error(what);
    std::abort();
}

CheckHandler& TheCheckHandler() {
    static CheckHandler handler = &LogAndAbort;
    return handler;
}

}  // namespace

CheckHandler SetCheckHandler(CheckHandler handler) {
    CheckHandler previous = TheCheckHandler();
    // Null brings back the default, so CheckFailed can call the stored pointer without testing it.
    TheCheckHandler() = handler ? handler : &LogAndAbort;
    return previous;
}

void CheckFailed(const std::string& what, const char* file, int line) {
    TheCheckHandler()(what + " (checked at " + file + ":" + std::to_string(line) + ")");
}

}  // namespace rm
