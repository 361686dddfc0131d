// The floor for capcode-cli -: a C++ program that reads whitespace-separated
// words from standard input and writes one fixed line for each.

#include <iostream>
#include <string>

int main() {
  std::ios::sync_with_stdio(false);
  std::string word;
  while (std::cin >> word) {
    std::cout << "\u00c9rt\u00e9k: 47.00 nF \n";
  }
  return 0;
}
