// The floor for capcode-cli --all: an empty C++ program that prints 297 lines.

#include <iostream>

int main() {
  std::ios::sync_with_stdio(false);
  for (int i = 0; i < 297; ++i) {
    std::cout << "Z9\tErtek: 9.10 mF = 9100.00 uF \n";
  }
  return 0;
}
