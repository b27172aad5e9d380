#include "probe/Probe.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace zumeko {
namespace {

struct ProbeRun {
  int status;
  std::string out;
  std::string errors;
};

ProbeRun Probe(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream errors;
  const int status = RunProbe(in, out, errors);
  return {status, out.str(), errors.str()};
}

TEST(ProbeTest, WritesOneLinePerPositionAndSkipsBlankLinesAndComments) {
  const ProbeRun run = Probe(
      "# the player's first disc in column 4\n"
      "........./........./........./........./........./...r.....\n"
      "\n"
      "   \n"
      "# the player has three in column 3: block it\n"
      "........./........./........./..r....../..r....../..rgg....\r\n"
      "rrggrrggr/rrggrrggr/rrggrrggr/ggrrggrrg/rrggrrggr/rrggrrggr");
  EXPECT_EQ(run.out,
            "{\"move\": 3, \"rule\": \"F2\", \"fours\": []}\n"
            "{\"move\": 3, \"rule\": \"B3\", \"fours\": []}\n"
            "{\"move\": 0, \"rule\": null, \"fours\": []}\n");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.status, 0);
}

TEST(ProbeTest, ReportsAMalformedLineInItsPlaceAndGoesOn) {
  const ProbeRun run = Probe(
      "# a short row, a stray quote and a missing separator\n"
      "........./......../........./........./........./.........\n"
      "........./........./........./........./........./...r.....\n"
      "........./........./........./........./........./........\"\n"
      "\n"
      "........../........./........./........./.........\n"
      "........./........./........./........./........./r........\n");
  EXPECT_EQ(run.out,
            "{\"error\": \"row 2 has 8 cells, expected 9\"}\n"
            "{\"move\": 3, \"rule\": \"F2\", \"fours\": []}\n"
            "{\"error\": \"row 6, column 9: '\\\"' is not '.', 'r' or 'g'\"}\n"
            "{\"error\": \"expected 6 rows separated by '/', found 5\"}\n"
            "{\"move\": 2, \"rule\": \"F2\", \"fours\": []}\n");
  EXPECT_EQ(run.errors,
            "zumeko-probe: line 2: row 2 has 8 cells, expected 9\n"
            "zumeko-probe: line 4: row 6, column 9: '\"' is not '.', 'r' or 'g'\n"
            "zumeko-probe: line 6: expected 6 rows separated by '/', found 5\n");
  EXPECT_EQ(run.status, 1);
}

TEST(ProbeTest, ListsTheFoursInTheRefereesOrder) {
  const ProbeRun run = Probe(
      "........./........./g......../g......../g......../grrrr....\n"
      "........./........./........./........./........./rrrrrg...\n");
  EXPECT_EQ(run.out,
            "{\"move\": 1, \"rule\": \"A1\", \"fours\": ["
            "{\"side\": \"player\", \"pass\": 3, \"anchor\": [2, 6]}, "
            "{\"side\": \"computer\", \"pass\": 4, \"anchor\": [1, 3]}]}\n"
            "{\"move\": 7, \"rule\": \"E2\", \"fours\": ["
            "{\"side\": \"player\", \"pass\": 3, \"anchor\": [1, 6]}, "
            "{\"side\": \"player\", \"pass\": 3, \"anchor\": [2, 6]}]}\n");
  EXPECT_EQ(run.status, 0);
}

TEST(ProbeTest, EscapesBackslashesInMessages) {
  const ProbeRun run = Probe("........./........./........./........./........./\\........\n");
  EXPECT_EQ(run.out, "{\"error\": \"row 6, column 1: '\\\\' is not '.', 'r' or 'g'\"}\n");
  EXPECT_EQ(run.status, 1);
}

TEST(ProbeTest, FailsWhenTheOutputCannotBeWritten) {
  std::istringstream in("........./........./........./........./........./.........\n");
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream errors;
  EXPECT_EQ(RunProbe(in, out, errors), 1);
  EXPECT_EQ(errors.str(), "zumeko-probe: the output could not be written\n");
}

}  // namespace
}  // namespace zumeko
