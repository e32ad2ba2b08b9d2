// libFuzzer target: TSPLIB import -> export -> import over arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/tsplib_pruefung.h"

// The text view carries its own length, since the bytes need not end in a null; a broken guarantee
// aborts, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string fehler = tsp_pruefung::PruefeRundreise(text);
  if (!fehler.empty()) {
    std::fprintf(stderr, "TSPLIB round trip broken: %s\n", fehler.c_str());
    std::abort();
  }
  return 0;
}
