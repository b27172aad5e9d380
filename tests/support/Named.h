#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "model/Component.h"

namespace zumeko::testing {

// The component of the window with this object name ("r34", "Label1", ...).
inline Component Named(std::string_view name) {
  for (const Component component : kAllComponents) {
    if (component.ObjectName() == name) return component;
  }
  ADD_FAILURE() << "no component is named " << name;
  return {};
}

}  // namespace zumeko::testing
