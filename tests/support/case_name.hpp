#pragma once

#include <ostream>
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

// Placed in a test file's namespace, makes gtest print a table row as its
// name instead of its bytes.
#define CAPCODE_PRINT_ROWS_BY_NAME                                 \
  template <class Row>                                             \
    requires requires(const Row& row) { row.name; }                \
  [[maybe_unused]] void PrintTo(const Row& row, std::ostream* os) { \
    *os << row.name;                                               \
  }
