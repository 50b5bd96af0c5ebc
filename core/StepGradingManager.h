#pragma once
// Collects the grades of a level's steps, averages them and judges each against the passing mark.
#include "core/StepGrade.h"
#include "engine/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Glimmora {

/// Raised with the log line of each added grade and the grade's status.
using OnAdd = Engine::Event<std::string, StepGradeStatus>;

class StepGradingManager {
public:
    std::vector<std::shared_ptr<StepGrade>> grades;  // in the order the steps ended
    float average = 0.0f;
    float passing = 0.8f;  // a value at or above this passes
    StepGradeStatus status = StepGradeStatus::Passed;
    OnAdd onAdd;

    /// Records a grade (the same grade object only once), re-judges every grade and raises `onAdd`.
    void Add(const std::shared_ptr<StepGrade>& newGradeInfo);
    /// The mean of all grade values (0 without grades); also re-judges.
    float CalculateAverage();
    /// The level's overall status; updates every grade's own status from its value.
    StepGradeStatus GetStatus();
    /// Forgets every grade (the level's first step begins).
    void Clear();
};

}  // namespace Glimmora
