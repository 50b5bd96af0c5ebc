#pragma once
// What the eyeball step hears from the eyeball tool: an eyeball dropped into a socket. The eyeball step
// implements it, so the tool need not know the step's class.
namespace Glimmora {

class EyeballReceiver {
public:
    virtual ~EyeballReceiver() = default;
    /// An eyeball went into the right eye (`right`) or the left one.
    virtual void RegisterIndexForEyeBall(bool right) = 0;
};

}  // namespace Glimmora
