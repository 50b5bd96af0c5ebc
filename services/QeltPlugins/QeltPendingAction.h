#pragma once
// The pending request of an SDK family (the action to call when the native side answers). Every request ends in
// exactly one call of its action: a request made while another is pending answers the earlier one first, a refused
// show answers at once, and an action is cleared before it runs, so it may make the next request itself.
#include <functional>
#include <utility>

namespace Harvane::QeltPlugins {

template <class... Args>
class QeltPendingAction {
public:
    using Action = std::function<void(Args...)>;

    /// Makes `action` the pending request (an empty action is a request whose answer nobody awaits). A request still
    /// pending is answered first with `previousAnswer`.
    void Replace(Action action, Args... previousAnswer) {
        while (pending) Answer(previousAnswer...);
        pending = true;
        current = std::move(action);
    }

    /// Answers the pending request with `args`; false when none is pending.
    bool Answer(Args... args) {
        if (!pending) return false;
        Action action = std::move(current);
        pending = false;
        current = nullptr;
        if (action) action(args...);
        return true;
    }

    /// Stores `action`, runs `show` (the native request) and answers at once with `refusedAnswer` when the native
    /// side did not show anything. Answers what `show` answered.
    template <class Show>
    bool Request(Action action, Show&& show, Args... refusedAnswer) {
        Replace(std::move(action), refusedAnswer...);
        bool shown = show();
        if (!shown) Answer(refusedAnswer...);
        return shown;
    }

    bool IsPending() const { return pending; }
    void Clear() {
        pending = false;
        current = nullptr;
    }

private:
    bool pending = false;
    Action current;
};

}  // namespace Harvane::QeltPlugins
