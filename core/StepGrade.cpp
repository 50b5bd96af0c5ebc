/*
 * Builds and marks step grades; value and status are set together, and a fresh grade starts at 0
 * but keeps the authored settings.
 */
#include "core/StepGrade.h"

#include "core/Step.h"

#include <algorithm>
#include <cmath>

namespace Glimmora {

const char* ToString(StepGradeStatus status) {
    return status == StepGradeStatus::Passed ? "Passed" : "Failed";
}

// NaN is tested first because std::clamp would return it unchanged.
float GradeValue(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

StepGrade::StepGrade(const StepGrade* current, const Step* step) : step(step) {
    if (current) {
        autoPass = current->autoPass;
        remarks = current->remarks;
    }
    if (step) name = step->GetName();
}

void StepGrade::Pass() {
    value = 1.0f;
    status = StepGradeStatus::Passed;
}

void StepGrade::Fail() {
    value = 0.0f;
    status = StepGradeStatus::Failed;
}

}  // namespace Glimmora
