#pragma once

#include <string>

#include <gtest/gtest.h>

namespace capcode::test_support {

// Names each row of a parameterised table after its `name` field.
struct CaseName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace capcode::test_support
