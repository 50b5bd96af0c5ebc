/*
 * Checks how step grades add up to a level result. Add takes a shared StepGrade, recomputes the
 * average over the grades held, judges the level and the single grades against a pass mark of 0.8,
 * and reports a log line through onAdd. The manager writes each status into the shared object, so
 * the tests read it from their own pointers. Nothing here needs the engine.
 */
#include "core/StepGradingManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Glimmora::StepGrade;
using Glimmora::StepGradeStatus;
using Glimmora::StepGradingManager;

namespace {

// Returns a new object on each call. That matters because the manager tells grades apart by object
// and not by name.
std::shared_ptr<StepGrade> Grade(std::string name, float value) {
    auto grade = std::make_shared<StepGrade>();
    grade->name = std::move(name);
    grade->value = value;
    return grade;
}

TEST(StepGradingManagerTest, TheAverageJudgesTheLevelAndEachValueJudgesItsGrade) {
    struct Case {
        const char* name;
        std::vector<float> values;
        float average;
        StepGradeStatus overall;
        // Expected status per grade, in the order of `values`.
        std::vector<StepGradeStatus> each;
    };
    const auto P = StepGradeStatus::Passed;
    const auto F = StepGradeStatus::Failed;
    // In the first case 2.5 / 3 = 0.833 passes the level although the 0.5 step fails. In the last,
    // 1.5 counts as 1 and -1 as 0, giving 0.5; unclamped values would average 0.25. A NaN has to
    // become 0 before summing, or it would turn the whole average into NaN.
    const std::vector<Case> cases = {
        {"one weak step among good ones", {1.0f, 1.0f, 0.5f}, 0.8333333f, P, {P, P, F}},
        {"exactly the pass mark", {0.8f}, 0.8f, P, {P}},
        {"just below it", {0.79f}, 0.79f, F, {F}},
        {"two halves", {0.5f, 0.5f}, 0.5f, F, {F, F}},
        {"a failed step pulls a pass down", {1.0f, 0.0f}, 0.5f, F, {P, F}},
        {"a grade of 0/0 reads as 0", {1.0f, std::nanf("")}, 0.5f, F, {P, F}},
        {"values set directly out of range are clamped", {1.5f, -1.0f}, 0.5f, F, {P, F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepGradingManager grading;
        std::vector<std::shared_ptr<StepGrade>> added;
        for (float value : c.values) {
            added.push_back(Grade("Step", value));
            grading.Add(added.back());
        }
        EXPECT_NEAR(grading.average, c.average, 1e-5f);
        EXPECT_EQ(grading.GetStatus(), c.overall);
        for (size_t i = 0; i < added.size(); ++i) EXPECT_EQ(added[i]->status, c.each[i]) << "grade " << i;
    }
}

TEST(StepGradingManagerTest, EachAddedGradeIsLoggedWithItsRoundedPercentage) {
    struct Case {
        const char* stepName;
        float value;
        const char* line;
        StepGradeStatus status;
    };
    // The percentage comes from the cleaned value, so NaN prints 0% and 2.0 prints 100%. Halves
    // round to the even neighbour.
    const std::vector<Case> cases = {
        {"Soaping", 0.8f, "Soaping: Passed (80%)", StepGradeStatus::Passed},
        {"Rinsing", 0.125f, "Rinsing: Failed (12%)", StepGradeStatus::Failed},  // 12.5 goes to the even 12
        {"Combing", 0.135f, "Combing: Failed (14%)", StepGradeStatus::Failed},  // 13.5 goes to 14
        {"Intro", 1.0f, "Intro: Passed (100%)", StepGradeStatus::Passed},
        {"Cutting", 0.0f, "Cutting: Failed (0%)", StepGradeStatus::Failed},
        {"Soaping", std::nanf(""), "Soaping: Failed (0%)", StepGradeStatus::Failed},
        {"Washing", 2.0f, "Washing: Passed (100%)", StepGradeStatus::Passed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepName);
        StepGradingManager grading;
        std::vector<std::pair<std::string, StepGradeStatus>> lines;
        grading.onAdd.Add([&](std::string log, StepGradeStatus status) { lines.emplace_back(std::move(log), status); });
        grading.Add(Grade(c.stepName, c.value));
        // Stops the test here if no line arrived, since lines[0] would then be out of range.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, c.line);
        EXPECT_EQ(lines[0].second, c.status);
    }
}

TEST(StepGradingManagerTest, TheSameGradeCountsOnceAndAReplayCountsAgain) {
    StepGradingManager grading;
    auto first = Grade("Soaping", 1.0f);
    grading.Add(first);
    grading.Add(first);  // the step ended twice with the same grade
    EXPECT_EQ(grading.grades.size(), 1u);
    EXPECT_FLOAT_EQ(grading.average, 1.0f);

    grading.Add(Grade("Soaping", 0.4f));  // played again: a fresh grade object
    EXPECT_EQ(grading.grades.size(), 2u);
    // (1.0 + 0.4) / 2 = 0.7, below the pass mark. Had the repeated first grade counted twice, the
    // average would be 0.8.
    EXPECT_FLOAT_EQ(grading.average, 0.7f);
    EXPECT_EQ(grading.status, StepGradeStatus::Failed);

    grading.Clear();
    EXPECT_TRUE(grading.grades.empty());
    // With no grades the average is 0, not the result of dividing by a count of zero.
    EXPECT_FLOAT_EQ(grading.CalculateAverage(), 0.0f);
}

TEST(StepGradingManagerTest, AGradeChangedAfterItWasAddedIsJudgedAgainOnTheNextAdd) {
    StepGradingManager grading;
    auto grade = Grade("Washing", 1.0f);
    grading.Add(grade);
    grade->value = 0.2f;
    // Writing the value alone judges nothing, so the old status stands until the next Add goes
    // over the held grades again: (0.2 + 1.0) / 2 = 0.6.
    EXPECT_EQ(grade->status, StepGradeStatus::Passed);
    grading.Add(Grade("Combing", 1.0f));
    EXPECT_EQ(grade->status, StepGradeStatus::Failed);
    EXPECT_FLOAT_EQ(grading.average, 0.6f);
}

}  // namespace
