#pragma once
// Follows a moving angle (degrees) with critically damped smoothing, always the short way round; the result is
// not wrapped, so it may leave 0..360.
namespace Glimmora {

class SmootherAngle {
public:
    SmootherAngle() = default;
    explicit SmootherAngle(float time) : smoothTime(time) {}

    float smoothTime = 0.0f;  // seconds
    float velocity = 0.0f;    // smoothing state

    float current() const { return value; }
    void SetCurrent(float newCurrent) { value = newCurrent; }
    /// One frame towards `target`; stores and answers the new current angle.
    float Dampen(float target);
    float Dampen(float target, float modifiedSmoothTime);

private:
    float value = 0.0f;
};

}  // namespace Glimmora
