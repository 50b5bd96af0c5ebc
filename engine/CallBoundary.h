#pragma once
// The engine's call boundary. Everything the engine calls into game code (lifecycle calls, sequence steps and
// their wait conditions, delayed calls, event handlers, UI, physics and animation callbacks, service hooks) runs
// behind it: an error raised inside, of whatever type, stops that call only, is logged as one error line naming
// the call, and the engine goes on with the next one.
#include "engine/Object.h"

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

class CallBoundary {
public:
    /// Runs `call`; false when it raised an error, which is logged as "<context>: <message>". `context` is a text
    /// or a function that makes one, called only when there is something to log.
    template <class C, class F>
    static bool Run(C&& context, F&& call) {
        try {
            std::forward<F>(call)();
            return true;
        } catch (...) {
            if constexpr (std::is_invocable_v<C>) {
                Report(std::string_view(context()), std::current_exception());
            } else {
                Report(std::string_view(context), std::current_exception());
            }
            return false;
        }
    }

    /// Logs an error caught earlier (a sequence's stored error) the same way.
    static void Report(std::string_view context, std::exception_ptr error);
    /// The error's text: what() of a standard exception, a thrown text as it is, else "unknown error".
    static std::string Describe(std::exception_ptr error);
    /// The object's name for a log line; the failed call may have freed it (an immediate scene load).
    static std::string NameOf(ObjectId id);
    /// "Event handler", with its owner's name when the handler is bound to one.
    static std::string HandlerContext(ObjectId owner);
};

}  // namespace Engine
