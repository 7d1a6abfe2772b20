// ConditionPlans, where the branches and comparisons of each IF command of a rendering stand.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "language/short_text_map.h"

namespace varek {

struct ConditionPlan;

// What the IF commands of one rendering say apart from the values they read: where each
// command's branches and conditions stand and how each condition falls into comparisons. A
// template repeats its conditions item after item; each text is read once.
class ConditionPlans {
public:
    ConditionPlans();
    ~ConditionPlans();
    ConditionPlans(const ConditionPlans&) = delete;
    ConditionPlans& operator=(const ConditionPlans&) = delete;

    // The plan of a command text, made on first use. A plan stays where it is until the
    // rendering ends; past a limit, new texts get a plan of their own in `spare` instead.
    ConditionPlan& PlanOf(std::wstring_view text, std::unique_ptr<ConditionPlan>& spare);

private:
    ShortTextMap<std::unique_ptr<ConditionPlan>> plans;
};

} // namespace varek
