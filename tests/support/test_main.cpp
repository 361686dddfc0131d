#include <clocale>

#include <gtest/gtest.h>

// Every test runs in the "C" locale, so nothing depends on the machine's
// regional settings unless a test sets them itself.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
