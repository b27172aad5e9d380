#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zumeko::testing {

// Names each row of a parameterised test after its `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
    return row.param.name;
  }
};

// Prints a row by its name and, where it has one, its board in the text form
// the probe reads, so that a failing row says which it is and can be pasted
// into zumeko-probe. A case struct passes it on from its PrintTo.
template <typename Case>
void PrintCase(const Case& row, std::ostream* out) {
  *out << row.name;
  if constexpr (requires { row.board; }) *out << " on " << row.board;
}

}  // namespace zumeko::testing
