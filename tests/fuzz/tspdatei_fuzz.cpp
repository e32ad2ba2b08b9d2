// libFuzzer target: the file reader over arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/fuzz/tspdatei_pruefung.h"
#include "tests/modell_dateien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so both buffers are allocated on the first call and reused for later inputs.
  static auto a = std::make_unique<tsp_pruefung::Abbild>();
  static auto b = std::make_unique<tsp_pruefung::Abbild>();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tsp::LADE_BERICHT bericht;
  const tsp::LADE_STATUS s = tsp_test::LADEN_TEXT(text, &bericht);
  const std::string fehler = tsp_pruefung::PruefeZustand(s, *a, *b, &bericht);
  // A refused input is no failure in itself; only a non-empty text from PruefeZustand is, and
  // abort makes libFuzzer report it as a crash.
  if (!fehler.empty()) {
    std::fprintf(stderr, "reader invariant broken: %s\n", fehler.c_str());
    std::abort();
  }
  return 0;
}
