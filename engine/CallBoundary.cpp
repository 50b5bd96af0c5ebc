/*
 * Turns a caught error of unknown type into one log line by rethrowing it and matching the types
 * that carry text. Object names are looked up by id at that moment, so an object already gone gets
 * a placeholder.
 */
#include "engine/CallBoundary.h"

#include "engine/Log.h"

namespace Engine {

void CallBoundary::Report(std::string_view context, std::exception_ptr error) {
    Log::Error(fmt::format("{}: {}", context, Describe(error)));
}

std::string CallBoundary::Describe(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const char* text) {
        // A std::string cannot be built from a null pointer.
        return text ? text : "unknown error";
    } catch (const std::string& text) {
        return text;
    } catch (...) {
        return "unknown error";
    }
}

std::string CallBoundary::NameOf(ObjectId id) {
    Object* object = ObjectRegistry::Resolve(id);
    return object ? object->GetName() : std::string("a destroyed object");
}

std::string CallBoundary::HandlerContext(ObjectId owner) {
    return owner.IsNull() ? std::string("Event handler") : fmt::format("Event handler of {}", NameOf(owner));
}

}  // namespace Engine
