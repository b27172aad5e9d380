#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Lateness.h"

namespace zumeko::testing {

// Lets the event loop run until `condition` holds, as QTest::qWaitFor does,
// for at most `patience`. A failure says what was awaited, how long it was
// allowed and how often the loop got to look, and how busy this program, the
// `others` and the machine were meanwhile.
template <typename Condition>
::testing::AssertionResult WaitFor(std::string_view what, Condition condition, std::chrono::milliseconds patience,
                                   std::vector<Watched> others = {}) {
  Stopwatch stopwatch(std::move(others));
  const bool came = QTest::qWaitFor(
      [&] {
        stopwatch.Look();
        return condition();
      },
      static_cast<int>(patience.count()));
  if (came) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << stopwatch.NeverCame(what, patience);
}

}  // namespace zumeko::testing
