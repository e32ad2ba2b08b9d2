// Writes the first half of an answer, then is killed by a signal before it
// ends (as a crashing solver would be).
#include <csignal>
#include <cstdio>

int main() {
  std::fputs("1\n2\n", stdout);
  std::fflush(stdout);
  std::raise(SIGKILL);
  return 0;
}
