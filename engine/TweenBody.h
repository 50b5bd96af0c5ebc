#pragma once
// What one tweener animates: reads its start value when it starts and writes the value for a progress. The
// manager checks IsTargetAlive before every read and write, so a body never touches a destroyed object.
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {

class TweenBody {
public:
    TweenBody() = default;
    /// `writtenObject` is the object the body writes to (null for plain values); the tween dies with it.
    explicit TweenBody(const Object* writtenObject) : target(writtenObject ? writtenObject->Id() : ObjectId{}) {}
    virtual ~TweenBody() = default;
    TweenBody(const TweenBody&) = delete;
    TweenBody& operator=(const TweenBody&) = delete;

    /// Reads the start value; with `relative` the end value given at creation is an offset from it.
    virtual void Capture(bool relative) = 0;
    /// Writes the value at eased progress `progress` (0 start, 1 end, beyond for overshooting curves) plus
    /// `wholeChanges` complete changes (incremental loops).
    virtual void Apply(float progress, int wholeChanges) = 0;

    /// The written object, or a null id for plain values.
    ObjectId Target() const { return target; }
    /// Plain values always live; an object target lives until it is destroyed or marked for destroy.
    bool IsTargetAlive() const { return target.IsNull() || IsOwnerAlive(target); }

private:
    ObjectId target;
};

}  // namespace Engine
