// Directory listing: wildcards, what is listed, order, and a missing directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dirsearch.h"

using namespace platform;

namespace {

// Builds a real directory of awkward entries for each fixture test and checks what ListDirectory
// returns for it. List joins a pattern to that directory, keeps in found_ whether a result came
// back at all, and turns a missing result into an empty vector. So found_ describes the latest
// List call and must be read before the next one. The Wildcard test needs no files and checks the
// matcher alone.
class DirSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) / ("dirsearch_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "sub.tsp");
    for (const char* name : {"b.tsp", "a.tsp", "C.TSP", "notes.txt", ".hidden.tsp", "grüße.tsp", "x.tspx"})
      std::ofstream(dir_ / name) << "1";
    // Neither can be loaded: never listed.
    ::mkfifo((dir_ / "rohr.tsp").c_str(), 0600);
    std::filesystem::create_symlink(dir_ / "fehlt", dir_ / "tot.tsp");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::vector<std::string> List(const std::string& pattern) {
    const auto names = ListDirectory((dir_ / pattern).string());
    found_ = names.has_value();
    return names.value_or(std::vector<std::string>{});
  }

  std::filesystem::path dir_;
  bool found_ = false;
};

TEST_F(DirSearch, WildcardsMatchAnyCaseAndComeSorted) {
  // Order is by byte, so "C" precedes "a"; ü and ß come back as the code page 437 bytes 81 and E1.
  // The literal is split because the hex escape would otherwise swallow the "e".
  EXPECT_EQ(List("*.tsp"),
            (std::vector<std::string>{"C.TSP", "a.tsp", "b.tsp", "gr\x81\xE1" "e.tsp", "sub.tsp"}));
  EXPECT_TRUE(found_);
  EXPECT_EQ(List("?.tsp"), (std::vector<std::string>{"C.TSP", "a.tsp", "b.tsp"}));
  // Six visible regular files plus sub.tsp; the fifo and the dangling link don't count.
  EXPECT_EQ(List("*.*").size(), 7u);
}

TEST_F(DirSearch, DirectoriesListedHiddenEntriesNot) {
  const auto with_dirs = List("*.tsp");
  EXPECT_EQ(with_dirs.size(), 5u);
  EXPECT_EQ(with_dirs.back(), "sub.tsp");
  EXPECT_EQ(List(".*"), std::vector<std::string>{});
  // Without a wildcard the directory's own entry is returned, not its contents.
  EXPECT_EQ(List("sub.tsp"), std::vector<std::string>{"sub.tsp"});
}

TEST_F(DirSearch, NoMatchAndMissingDirectoryAreDistinct) {
  EXPECT_TRUE(List("*.abc").empty());
  EXPECT_TRUE(found_);
  EXPECT_TRUE(List("nowhere/*.tsp").empty());
  EXPECT_FALSE(found_);
}

TEST(Wildcard, Patterns) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // The whole name must match, so "a*c" rejects "abcd"; "*.*" accepts even a name without a dot.
  const Case cases[] = {
      {"*", "abc", true},        {"a*c", "abbbc", true},   {"a*c", "abcd", false},
      {"?b?", "abc", true},      {"?b?", "ab", false},     {"*.tsp", "x.TSP", true},
      {"*.tsp", "x.tspx", false}, {"*.*", "noext", true},  {"t*s*p", "tsp", true},
      {"", "", true},            {"a", "", false},
      // No bracket expressions: "[" and "]" are letters of the name.
      {"[ab].tsp", "[ab].tsp", true}, {"[ab].tsp", "a.tsp", false}, {"\\*", "\\x", true},
  };
  for (const Case& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
