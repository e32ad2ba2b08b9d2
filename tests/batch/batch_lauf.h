// The fixture of the tsp-batch tests: runs the built program in a temporary
// directory and captures exit status, stdout and stderr.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solver/dispatch.h"
#include "tests/dateien.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::string kDaten = TSP_BATCH_DATEN;

// Status stays -1 unless the command exited normally, so a run ended by a signal can't pass for a
// real exit code.
struct Ergebnis {
  int status = -1;
  std::string aus, fehler;
};

using datei_test::LiesDatei;

// Wraps s in single quotes for the shell. A quote inside closes the string, adds an escaped quote
// and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (const char c : s) {
    if (c == '\'') {
      q += "'\\''";
    } else {
      q += c;
    }
  }
  return q + "'";
}

class Batch : public datei_test::MitOrdner {
 protected:
  Batch() : MitOrdner("tsp_batch_test") {}

  Ergebnis Starte(const std::vector<std::string>& args) const {
    std::string cmd = Quote(TSP_BATCH);
    for (const std::string& a : args) cmd += ' ' + Quote(a);
    // The redirections stay outside Quote so that the shell acts on them. Both files are
    // overwritten by the next run, hence the copies into strings below.
    cmd += " >" + Quote((dir_ / "aus").string()) + " 2>" + Quote((dir_ / "fehler").string());
    const int r = std::system(cmd.c_str());
    Ergebnis e;
    e.status = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    e.aus = LiesDatei(dir_ / "aus");
    e.fehler = LiesDatei(dir_ / "fehler");
    return e;
  }

  // A successful run: exactly one line on stdout, a JSON object.
  Json Loese(const std::vector<std::string>& args) const {
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(std::count(e.aus.begin(), e.aus.end(), '\n'), 1) << e.aus;
    EXPECT_EQ(e.fehler, "");
    // EXPECT does not stop the function, so a failed run returns an empty object here instead of
    // letting parse throw on missing output.
    if (e.status != 0) return Json::object();
    return Json::parse(e.aus);
  }

  // Eight cities with a random asymmetric table of few distinct values (many
  // ties) and the current tour 1 2 ... 8 1.
  std::string Acht() const {
    std::mt19937 rng(31337);
    // Works on the global model of the test process, which keeps the instance afterwards; tests
    // rely on that to measure printed tours with WEGLAENGE.
    tsp::NEUSTART();
    const int n = 8;
    for (int i = 1; i <= n; ++i)
      tsp::NEUE_STADT_MODELL(static_cast<int>(rng() % 1241), static_cast<int>(rng() % 1000));
    tsp::ENTFTABTYP = tsp::ASYMM;
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= n; ++k)
        tsp::ENTFTAB[i][k] = i == k ? 0 : 1000 * static_cast<int>(1 + rng() % 9);
    // Entries are 1000 to 9000 in steps of 1000, drawn separately for each direction, with a zero
    // diagonal.
    tsp::ENTFTABOK = true;
    tsp::NRWEG(tsp::AKTUELL);
    const std::string datei = (dir_ / "acht.tsp").string();
    EXPECT_EQ(tsp_test::SPEICHERN(datei).status, tsp::SPEICHER_STATUS::OK);
    return datei;
  }
};

inline tsp::WEG Weg(const Json& tour) {
  tsp::WEG w;
  for (const int c : tour) w.push_back(static_cast<tsp::STADTNR>(c));
  return w;
}

// Must stay below kDaten: within one source file these strings are initialised in order of
// definition.
const std::string kBeispiel = kDaten + "/beispiel.tsp";

}  // namespace
