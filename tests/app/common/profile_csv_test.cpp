// --profile FILE's rows: a header naming every phase, and each frame's times in milliseconds
// under it, cell for cell.

#include "app/common/profile_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rm::app {
namespace {

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

TEST(ProfileCsv, EachRowHasACellUnderEveryHeading) {
    FrameTimes f;
    f.frame = 1234;
    f.wallSeconds = 20.5;
    f.seconds[static_cast<int>(FramePhase::Input)] = 0.00012;
    f.seconds[static_cast<int>(FramePhase::Draw)] = 0.0045;
    f.seconds[static_cast<int>(FramePhase::Swap)] = 0.012;
    EXPECT_EQ(ProfileCsvHeader(),
              "frame,wall_s,input_ms,fixed_ms,update_ms,routines_ms,tweens_ms,late_ms,draw_ms,swap_ms,end_ms,total_ms");
    EXPECT_EQ(ToProfileCsvLine(f), "1234,20.500000,0.1200,0.0000,0.0000,0.0000,0.0000,0.0000,4.5000,12.0000,0.0000,16.6200");
    EXPECT_EQ(Cells(ToProfileCsvLine(f)).size(), Cells(ProfileCsvHeader()).size());
    // A frame that stalls for minutes still fits its cells.
    f.frame = 9'000'000'000'000;
    f.seconds[static_cast<int>(FramePhase::EndOfFrame)] = 600;
    EXPECT_EQ(Cells(ToProfileCsvLine(f))[10], "600000.0000");
}

}  // namespace
}  // namespace rm::app
