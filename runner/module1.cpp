/*
 * Keeps a point per question and turns a variant's points into its mark.
 */
#include "module1.h"

namespace runner {

std::string mark_for(int right_answers)
{
    if (right_answers == 8)
        return "5";
    if (right_answers == 7)
        return "4";
    if (right_answers == 5 || right_answers == 6)
        return "3";
    return "2";
}

void Module1::record(ScoreSlot slot, bool is_right)
{
    const std::uint8_t value = is_right ? 1 : 0;
    // `Score16` is also the size of `scores_`, so as an index it would lie one past the end.
    if (slot == Score16)
        score16_ = value;
    else
        scores_[slot] = value;
}

std::string Module1::grade_variant1()
{
    Total1 = sum(Score1, Score8);
    return mark_for(*Total1);
}

std::string Module1::grade_variant2()
{
    Total2 = sum(Score9, Score16);
    return mark_for(*Total2);
}

std::int16_t Module1::sum(ScoreSlot first, ScoreSlot last) const
{
    int total = 0;
    // An unanswered question adds 0: six right and two skipped give 6, a "3".
    for (std::size_t slot = first; slot <= last; ++slot)
        total += slot == Score16 ? score16_ : scores_[slot].value_or(0);
    return static_cast<std::int16_t>(total);
}

} // namespace runner
