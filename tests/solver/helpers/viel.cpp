// Writes about 16 MB of lines that name no city before its answer 1 3 2 1,
// and a line on standard error that would name a city and must not count.
#include <cstdio>
#include <cstring>

int main() {
  char zeile[1025];
  std::memset(zeile, 'x', sizeof zeile - 2);
  zeile[sizeof zeile - 2] = '\n';
  zeile[sizeof zeile - 1] = '\0';
  for (int i = 0; i < 16 * 1024; ++i) {
    std::fputs(zeile, stdout);
    if (i == 8 * 1024) std::fputs("2\n", stderr);
  }
  std::fputs("1\n3\n2\n1\n", stdout);
  return 0;
}
