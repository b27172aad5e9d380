#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "model/Layout.h"

namespace zumeko::testing {

// The component of the window with this object name ("r34", "Label1", ...).
inline Component Named(std::string_view name) {
  for (const Placement& placement : kLayout) {
    if (placement.component.ObjectName() == name) return placement.component;
  }
  ADD_FAILURE() << "no component is named " << name;
  return {};
}

}  // namespace zumeko::testing
