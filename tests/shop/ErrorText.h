#pragma once
// The text of the error a call raises, for tests that check the game's own messages.
#include <exception>
#include <string>

namespace Glimmora::Testing {

template <class F>
std::string ErrorText(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace Glimmora::Testing
