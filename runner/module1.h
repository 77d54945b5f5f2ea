#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace runner {

/// One slot to a question: variant I in page and frame order, then variant II.
enum ScoreSlot {
    Score1,
    Score2,
    Score3,
    Score4,
    Score5,
    Score6,
    Score7,
    Score8,
    Score9,
    Score10,
    Score11,
    Score12,
    Score13,
    Score14,
    Score15,
    Score16,
};

/// "5" (best) to "2".
std::string mark_for(int right_answers);

/// All that a run remembers. Nothing resets it and nothing of it is saved.
class Module1 {
public:
    /// Replaces what the slot held with 1 for the right option, 0 for a wrong one.
    void record(ScoreSlot slot, bool is_right);

    /// Adds up the variant's slots as they stand, keeps the total and returns its mark.
    std::string grade_variant1();
    std::string grade_variant2();

private:
    std::int16_t sum(ScoreSlot first, ScoreSlot last) const;

    std::optional<std::int16_t> Total1;
    std::optional<std::int16_t> Total2;
    /// `Score1` to `Score15`, each empty until its question is answered.
    std::array<std::optional<std::int16_t>, Score16> scores_;
    /// `Score16` has no empty state.
    std::uint8_t score16_ = 0;
};

} // namespace runner
