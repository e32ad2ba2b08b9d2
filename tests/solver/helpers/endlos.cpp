// Never stops writing: the line "1" (which names a city) again and again, as
// a program caught in a loop would.
#include <unistd.h>

#include <cstring>

int main() {
  char block[65536];
  for (std::size_t i = 0; i + 1 < sizeof block; i += 2) {
    block[i] = '1';
    block[i + 1] = '\n';
  }
  for (;;) {
    if (write(STDOUT_FILENO, block, sizeof block) < 0) return 1;
  }
}
