#include "core/StepGradingManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Glimmora {

namespace {

StepGradeStatus Judge(float value, float passing) {
    return value >= passing ? StepGradeStatus::Passed : StepGradeStatus::Failed;
}

/// "Soaping: Passed (80%)": the percentage rounds halves to the even neighbour.
std::string LogText(const StepGrade& grade) {
    const double percent = std::nearbyint(static_cast<double>(grade.value * 100.0f));
    return fmt::format("{}: {} ({}%)", grade.name, ToString(grade.status), static_cast<long long>(percent));
}

}  // namespace

void StepGradingManager::Add(const std::shared_ptr<StepGrade>& newGradeInfo) {
    if (!newGradeInfo) return;
    if (std::find(grades.begin(), grades.end(), newGradeInfo) == grades.end()) grades.push_back(newGradeInfo);
    CalculateAverage();
    const std::string log = LogText(*newGradeInfo);
    if (onAdd.HasHandlers()) onAdd.Invoke(log, newGradeInfo->status);
}

float StepGradingManager::CalculateAverage() {
    float sum = 0.0f;
    // Steps may write a grade's value directly (not through UpdateProgress); what is judged is kept in range.
    for (const auto& grade : grades) {
        grade->value = GradeValue(grade->value);
        sum += grade->value;
    }
    average = grades.empty() ? 0.0f : sum / static_cast<float>(grades.size());
    GetStatus();
    return average;
}

StepGradeStatus StepGradingManager::GetStatus() {
    status = Judge(average, passing);
    for (const auto& grade : grades) grade->status = Judge(grade->value, passing);
    return status;
}

void StepGradingManager::Clear() { grades.clear(); }

}  // namespace Glimmora
