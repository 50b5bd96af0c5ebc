#pragma once
// The grade a step earns each time it is played: a value from 0 to 1 and whether it passed.
#include "engine/Object.h"

#include <memory>
#include <string>

namespace Glimmora {

class Step;

/// Whether a grade (or the level's average) reached the passing mark.
enum class StepGradeStatus : int32_t { Passed = 0, Failed = 1 };

/// The name of a status as the grading log writes it ("Passed" or "Failed").
const char* ToString(StepGradeStatus status);

/// A grade value as the grading reads it: clamped to 0..1, and a value that is not a number (a progress of 0/0)
/// reads as 0, so no NaN reaches an average, a status or a log line.
float GradeValue(float value);

class StepGrade {
public:
    StepGrade() = default;
    /// A fresh grade for `step`; `current` (the step's previous grade, may be null) passes on its authored
    /// `autoPass` and `remarks`.
    StepGrade(const StepGrade* current, const Step* step);

    std::string name;               // the name of the step's object
    Engine::Ref<Step> step;         // the graded step
    float value = 0.0f;             // 0 to 1
    bool autoPass = false;          // authored: the step always passes
    StepGradeStatus status = StepGradeStatus::Passed;
    std::string remarks;            // authored remarks, carried from grade to grade

    /// Full marks.
    void Pass();
    /// No marks.
    void Fail();
};

}  // namespace Glimmora
