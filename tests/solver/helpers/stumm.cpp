// Answers without a single city: a line of text, then ends with the exit
// status given as its first argument (the instance follows and is ignored).
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  std::puts("keine Antwort");
  return argc > 1 ? std::atoi(argv[1]) : 0;
}
