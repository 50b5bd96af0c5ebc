#pragma once
// A curve of keyframes evaluated as the engine does: cubic Hermite between neighbouring keys with tangents in
// value per unit of time, the first key's value before it and the last key's value after it. An infinite
// tangent holds the value until the next key (a step). Written and read as JSON: {"keys":[{"time",...}]}.
#include "engine/Json.h"

#include <vector>

namespace Engine {

/// One key of a curve.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, value per second
    float outTangent = 0.0f;  // slope leaving the key, value per second
};
GLIMMORA_RECORD(Keyframe, time, value, inTangent, outTangent)

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve of these keys, put in time order (of keys with the same time the first is kept).
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An ease in and out (flat at both ends) from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// `value` from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Inserts a key in time order and answers its index, or -1 when a key already has that time (or it is NaN).
    int AddKey(const Keyframe& key);
    /// AddKey of a key with flat tangents.
    int AddKey(float time, float value);
    /// Removes the key at `index` (ignored when out of range).
    void RemoveKey(int index);
    /// The keys in time order.
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// The number of keys.
    int Length() const { return static_cast<int>(keys.size()); }

private:
    std::vector<Keyframe> keys;  // strictly increasing times
};

template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void to_json(BasicJsonType& json, const AnimationCurve& curve) {
    json = BasicJsonType::object();
    json["keys"] = curve.Keys();
}

/// Keys are put in time order on reading; of keys with the same time the first is kept.
template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void from_json(const BasicJsonType& json, AnimationCurve& curve) {
    if (!json.is_object()) throw std::invalid_argument("expected an object for AnimationCurve");
    std::vector<Keyframe> keys;
    if (auto it = json.find("keys"); it != json.end()) it->get_to(keys);
    curve = AnimationCurve(std::move(keys));
}

}  // namespace Engine
