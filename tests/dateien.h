// Files as the tests use them: a whole file's bytes, and a fresh directory
// for each test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace datei_test {

inline std::string LiesDatei(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A test with a fresh directory /tmp/PRAEFIX.XXXXXX in dir_, removed after it.
class MitOrdner : public ::testing::Test {
 protected:
  explicit MitOrdner(const char* praefix) : praefix_(praefix) {}
  void SetUp() override {
    std::string muster = std::string("/tmp/") + praefix_ + ".XXXXXX";
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    dir_ = muster;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;

 private:
  const char* praefix_;
};

}  // namespace datei_test
