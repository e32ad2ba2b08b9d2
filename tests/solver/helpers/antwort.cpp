// Answers a fixed kind of round trip: the start city (the last argument),
// then every other city in ascending order, then the start city again. The
// first argument is the number of cities.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const int n = std::atoi(argv[1]);
  const int start = std::atoi(argv[argc - 1]);
  std::printf("%d\n", start);
  for (int c = 1; c <= n; ++c) {
    if (c != start) std::printf("%d\n", c);
  }
  std::printf("%d\n", start);
  return 0;
}
