// Seeded random mutations of valid and of refused instance files: the
// reader must keep its guarantees on every result (runs in every ctest build,
// the sanitizer build included). A file on disk must read exactly as the same
// bytes in memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <random>
#include <string>
#include <string_view>

#include "tests/fuzz/tspdatei_pruefung.h"
#include "tests/fuzz/tspdatei_saat.h"
#include "tests/fuzz/tsplib_pruefung.h"
#include "workbench/kern/tsplib.h"
#include "tests/modell_dateien.h"

namespace {

using tsp_pruefung::Abbild;

std::string Zufallsbytes(std::mt19937& rng, std::size_t n) {
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

// One random change of the text.
void Mutiere(std::mt19937& rng, std::string& t, const std::vector<std::string>& saat) {
  const auto pos = [&](bool amEnde) {
    const std::size_t n = t.size() + (amEnde ? 1 : 0);
    return n == 0 ? std::size_t{0} : static_cast<std::size_t>(rng() % n);
  };
  static constexpr std::string_view kStuecke[] = {
      "#",  "-",  ".",  "\r", "\n",  "\r\n", " ",    "e",         "-1",        "0",
      "..", "-.", "5.", ".5", "75",  "76",   "999",  "1240",      "28633.114", "28633.115",
      "\x1a", std::string_view("\0", 1)};
  switch (rng() % 9) {
    case 0:  // change one byte
      if (!t.empty()) t[pos(false)] = static_cast<char>(rng() & 0xFF);
      break;
    case 1:  // insert random bytes
      t.insert(pos(true), Zufallsbytes(rng, 1 + rng() % 16));
      break;
    case 2: {  // delete a range
      if (t.empty()) break;
      const std::size_t a = pos(false);
      t.erase(a, 1 + rng() % 40);
      break;
    }
    case 3:  // cut the file
      t.resize(pos(true));
      break;
    case 4: {  // duplicate a range
      if (t.empty()) break;
      const std::size_t a = pos(false);
      const std::string stueck = t.substr(a, 1 + rng() % 200);
      t.insert(pos(true), stueck);
      break;
    }
    case 5: {  // a very long number
      std::string zahl = (rng() % 2) ? "-" : "";
      const std::size_t n = 200 + rng() % 5000;
      zahl += std::string(n, static_cast<char>('0' + rng() % 10));
      if (rng() % 2) zahl.insert(1 + rng() % n, ".");
      t.insert(pos(true), zahl);
      break;
    }
    case 6:  // a token the scanner treats specially
      t.insert(pos(true), kStuecke[rng() % (sizeof kStuecke / sizeof *kStuecke)]);
      break;
    case 7: {  // splice a piece of another file
      const std::string& s = saat[rng() % saat.size()];
      t.insert(pos(true), s.substr(rng() % s.size(), 1 + rng() % 300));
      break;
    }
    default:  // pure junk of any length
      t = Zufallsbytes(rng, rng() % 3000);
      break;
  }
}

// Seed RUNDE (cyclically) with one to HOECHSTENS random changes.
std::string Mutant(std::mt19937& rng, const std::vector<std::string>& saat, int runde, int hoechstens) {
  std::string t = saat[static_cast<std::size_t>(runde) % saat.size()];
  const int schritte = 1 + static_cast<int>(rng() % static_cast<unsigned>(hoechstens));
  for (int k = 0; k < schritte; ++k) Mutiere(rng, t, saat);
  return t;
}

// The valid seed files and the refused ones (not the empty file: a seed
// to splice from has bytes).
std::vector<std::string> Werkbanksaat() {
  std::vector<std::string> saat = tsp_pruefung::Saatdateien();
  for (const tsp_pruefung::Fehldatei& f : tsp_pruefung::Fehldateien())
    if (!f.text.empty()) saat.push_back(f.text);
  return saat;
}

TEST(TspdateiMutation, ReaderKeepsItsGuaranteesOnMutatedFiles) {
  const std::vector<std::string> saat = Werkbanksaat();
  auto a = std::make_unique<Abbild>();
  auto b = std::make_unique<Abbild>();
  auto c = std::make_unique<Abbild>();

  char name[] = "/tmp/tspdatei_mutation.XXXXXX";
  const int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ::close(fd);

  std::mt19937 rng(0x7e57f11e);
  int geladen = 0, abgelehnt = 0;
  for (int runde = 0; runde < 6000; ++runde) {
    const std::string t = Mutant(rng, saat, runde, 4);

    tsp::LADE_BERICHT bericht;
    const tsp::LADE_STATUS s = tsp_test::LADEN_TEXT(t, &bericht);
    (s == tsp::LADE_STATUS::OK ? geladen : abgelehnt)++;
    Abbild* speicher = c.get();
    if (s == tsp::LADE_STATUS::OK) tsp_pruefung::Aufnehmen(*speicher);
    const std::string fehler = tsp_pruefung::PruefeZustand(s, *a, *b, &bericht);
    ASSERT_EQ(fehler, "") << "round " << runde << ", input of " << t.size() << " bytes";

    if (runde % 25 == 0) {
      std::FILE* f = std::fopen(name, "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(t.data(), 1, t.size(), f);
      std::fclose(f);
      tsp::LADE_BERICHT bd;
      const tsp::LADE_STATUS sd = tsp_test::LADEN(name, &bd);
      ASSERT_EQ(sd, s) << "round " << runde;
      EXPECT_EQ(bd.fehler, bericht.fehler) << "round " << runde;
      if (sd == tsp::LADE_STATUS::OK) {
        tsp_pruefung::Aufnehmen(*a);
        EXPECT_TRUE(tsp_pruefung::Gleich(*a, *c)) << "file and memory differ, round " << runde;
      }
    }
  }
  ::unlink(name);
  // Both outcomes must be exercised for the test to mean anything. Loads are
  // the rarer: the reader refuses every damaged number, and most seeds are
  // refused files.
  EXPECT_GT(geladen, 60);
  EXPECT_GT(abgelehnt, 500);
  std::printf("mutated files: %d loaded, %d rejected\n", geladen, abgelehnt);
}

// The public instances and the format fixtures, in name order.
std::vector<std::string> TsplibSaat() {
  namespace fs = std::filesystem;
  std::vector<std::string> saat;
  for (const fs::path& dir : {fs::path(TSPLIB_DIR), fs::path(TSPLIB_DIR) / "formate"}) {
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".tsp") dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& p : dateien) {
      std::ifstream in(p, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      saat.push_back(s.str());
    }
  }
  return saat;
}

// The same guarantees for files read as TSPLIB: mutations of the format
// fixtures and of the public instances, and LADEN on disk agrees with
// LADEN_TEXT, the report included.
TEST(TspdateiMutation, TsplibReaderKeepsTheGuaranteesOnMutatedFiles) {
  const std::vector<std::string> saat = TsplibSaat();
  ASSERT_GT(saat.size(), 60u);
  auto a = std::make_unique<Abbild>();
  auto b = std::make_unique<Abbild>();
  auto c = std::make_unique<Abbild>();

  char name[] = "/tmp/tsplib_mutation.XXXXXX";
  const int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ::close(fd);

  std::mt19937 rng(0x75b11b);
  int geladen = 0, abgelehnt = 0, tsplib = 0;
  for (int runde = 0; runde < 3000; ++runde) {
    const std::string t = Mutant(rng, saat, runde, 2);

    tsp::LADE_BERICHT bericht;
    const tsp::LADE_STATUS s = tsp_test::LADEN_TEXT(t, &bericht);
    if (bericht.tsplib) ++tsplib;
    (s == tsp::LADE_STATUS::OK ? geladen : abgelehnt)++;
    if (s == tsp::LADE_STATUS::OK) tsp_pruefung::Aufnehmen(*c);
    // A refusal names its line, in either format.
    const std::string fehler = tsp_pruefung::PruefeZustand(s, *a, *b, &bericht);
    ASSERT_EQ(fehler, "") << "round " << runde << ", input of " << t.size() << " bytes";

    if (runde % 10 == 0) {
      std::FILE* f = std::fopen(name, "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(t.data(), 1, t.size(), f);
      std::fclose(f);
      tsp::LADE_BERICHT bd;
      const tsp::LADE_STATUS sd = tsp_test::LADEN(name, &bd);
      ASSERT_EQ(sd, s) << "round " << runde;
      EXPECT_EQ(bd.tsplib, bericht.tsplib) << "round " << runde;
      EXPECT_EQ(bd.fehler, bericht.fehler) << "round " << runde;
      EXPECT_EQ(bd.hinweise, bericht.hinweise) << "round " << runde;
      if (sd == tsp::LADE_STATUS::OK) {
        tsp_pruefung::Aufnehmen(*a);
        EXPECT_TRUE(tsp_pruefung::Gleich(*a, *c)) << "file and memory differ, round " << runde;
      }
    }
  }
  ::unlink(name);
  // Most mutations break the strict format; both outcomes must still occur.
  EXPECT_GT(geladen, 80);
  EXPECT_GT(abgelehnt, 300);
  EXPECT_GT(tsplib, 2000);
  std::printf("mutated TSPLIB files: %d loaded, %d rejected, %d read as TSPLIB\n", geladen, abgelehnt, tsplib);
}

// Import -> export -> import on the unchanged and on mutated TSPLIB files:
// the same table, kind and map, or a refusal that names a line of the file.
// The libFuzzer target tsplib_fuzz checks the same over arbitrary bytes.
TEST(TsplibMutation, ExportReadsBackAsTheSameInstanceOrTheFileIsRefusedCleanly) {
  const std::vector<std::string> saat = TsplibSaat();
  ASSERT_GT(saat.size(), 60u);
  for (const std::string& t : saat) {
    bool gelesen = false;
    ASSERT_EQ(tsp_pruefung::PruefeRundreise(t, &gelesen), "") << t.substr(0, 80);
    EXPECT_TRUE(gelesen) << t.substr(0, 80);
  }
  std::mt19937 rng(0x7e5b0c);
  int gelesen = 0, abgelehnt = 0;
  for (int runde = 0; runde < 2000; ++runde) {
    const std::string t = Mutant(rng, saat, runde, 2);
    bool ok = false;
    ASSERT_EQ(tsp_pruefung::PruefeRundreise(t, &ok), "") << "round " << runde;
    (ok ? gelesen : abgelehnt)++;
  }
  EXPECT_GT(gelesen, 50);
  EXPECT_GT(abgelehnt, 200);
  std::printf("mutated TSPLIB files round trip: %d read, %d refused\n", gelesen, abgelehnt);
}

}  // namespace
