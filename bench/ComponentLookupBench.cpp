// Finding a component by type on an object of a typical scene (a transform and seven components, some sharing a
// base class) against reading a field that holds the component already.
#include "bench/Ratio.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <memory>
#include <vector>

namespace {

using namespace Engine;
using GlimmoraBench::Ratio;

// Holds the number that both timed loops add up, so that each component found is really read.
class Behaviour : public Component {
public:
    int value = 1;
};
class StepLike : public Behaviour {};
class HairStep : public StepLike {};
class DyeStep : public StepLike {};
class Indicator : public Behaviour {};
class Sparkle : public Component {};
class Camera2 : public Component {};
// Through HairStep this is also a StepLike and a Behaviour, so one object carries three components
// that answer a StepLike lookup: DyeStep, HairStep and this one.
class Target : public HairStep {};
class Absent : public Behaviour {};

enum class Query { ExactType, BaseClass, Missing };

// Sets up 1000 identical objects once, then times one lookup on each per iteration against reading
// a pointer stored beforehand.
void GetComponentOf(benchmark::State& state, Query query) {
    RuntimeOptions options;
    options.clock = std::make_shared<ManualClock>();
    Runtime runtime(options);
    runtime.Scenes().Register("Bench", [] {});
    runtime.Scenes().LoadImmediately("Bench");
    constexpr int kObjects = 1000;
    std::vector<GameObject*> objects;
    // The answers found in advance: the component itself, and a null for the query that finds
    // nothing.
    struct Fields {
        Behaviour* target = nullptr;
        Behaviour* absent = nullptr;
    };
    std::vector<Fields> fields;
    for (int i = 0; i < kObjects; ++i) {
        GameObject* object = GameObject::Create("Object");
        object->AddComponent<Sparkle>();
        object->AddComponent<Camera2>();
        // Third to be added, so fourth counting the transform, and the first StepLike on the
        // object. Moving it would make the name of the base class case wrong.
        object->AddComponent<DyeStep>();
        object->AddComponent<Indicator>();
        object->AddComponent<HairStep>();
        object->AddComponent<Sparkle>();
        // Has to stay last: the exact type case is named for a match in eighth place.
        Target* target = object->AddComponent<Target>();
        objects.push_back(object);
        fields.push_back({target, nullptr});
    }
    Ratio ratio;
    int64_t sum = 0;
    for (auto _ : state) {
        ratio.TimeEngine([&] {
            for (GameObject* object : objects) {
                Behaviour* found = nullptr;
                switch (query) {
                    case Query::ExactType: found = object->GetComponent<Target>(); break;
                    case Query::BaseClass: found = object->GetComponent<StepLike>(); break;
                    case Query::Missing: found = object->GetComponent<Absent>(); break;
                }
                // A missing component adds nothing. In the other two cases each pass adds 1000 × 1
                // to the sum.
                if (found) sum += found->value;
            }
            benchmark::DoNotOptimize(sum);
        });
        ratio.TimeIdeal([&] {
            // The base class case reads the Target here although the engine's lookup may return
            // another StepLike; both hold 1, so the work is the same.
            for (const Fields& f : fields)
                if (Behaviour* found = query == Query::Missing ? f.absent : f.target) sum += found->value;
            benchmark::DoNotOptimize(sum);
        });
        // With UseManualTime this is the time the benchmark reports, so the plain loop above
        // affects only the ratio.
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_field_read");
    state.counters["lookups"] = kObjects;
}
BENCHMARK_CAPTURE(GetComponentOf, exact_type_last_of_eight, Query::ExactType)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetComponentOf, base_class_fourth_of_eight, Query::BaseClass)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetComponentOf, missing_of_eight, Query::Missing)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
