// Writes lines of which only some name a city, ignoring its arguments. With
// four cities the counted lines are 3, 1, 2, 2, 4, 3 and 1.
#include <cstdio>

int main() {
  std::fputs(
      "Tour:\n"
      "\n"
      "3\n"
      "0\n"
      "-2\n"
      "5\n"
      " 2\n"
      "2 \n"
      "1\r\n"
      "2.0\n"
      "0x2\n"
      "99999999999999999999999\n"
      "+2\n"
      "002\n"
      "2x\n"
      "-\n"
      "4\n"
      "3\n"
      "1",
      stdout);
  std::fputs("2\n3\n", stderr);
  return 3;
}
