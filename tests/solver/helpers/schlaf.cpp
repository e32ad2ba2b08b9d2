// A program that never answers in time: writes its process id into the file
// named by its first argument, then sleeps for an hour. The arguments after
// the first (the instance of method 40) are ignored.
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  std::FILE* f = std::fopen(argv[1], "w");
  if (!f) return 1;
  std::fprintf(f, "%d\n", static_cast<int>(getpid()));
  std::fclose(f);
  sleep(3600);
  return 0;
}
