// Directory search: wildcards, attributes, order and error codes.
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

// The process id in the directory name keeps test programs running at the same time apart. SetUp
// removes leftovers under that name before creating the entries, because the tests count them
// exactly.
class DirSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) / ("dirsearch_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "sub.tsp");
    for (const char* name : {"b.tsp", "a.tsp", "C.TSP", "notes.txt", ".hidden.tsp", "grüße.tsp", "x.tspx"})
      std::ofstream(dir_ / name) << "1";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::vector<std::string> List(const std::string& pattern, std::uint8_t attr) {
    std::vector<std::string> names;
    SearchRec rec;
    FindFirst((dir_ / pattern).string(), attr, rec);
    // DosError is read here and once more after the loop, so reading it must not reset it. The
    // code that ended the search is kept in last_error_, which tells an exhausted search from a
    // missing directory.
    while (DosError() == kDosOk) {
      names.push_back(rec.Name);
      FindNext(rec);
    }
    last_error_ = DosError();
    return names;
  }

  std::filesystem::path dir_;
  int last_error_ = -1;
};

TEST_F(DirSearch, WildcardsMatchAnyCaseAndComeSorted) {
  // Order goes by character code, so capital C comes before a. Names arrive in code page 437, and
  // the literal is split because the e after \xE1 would otherwise count as another hex digit.
  EXPECT_EQ(List("*.tsp", faReadOnly),
            (std::vector<std::string>{"C.TSP", "a.tsp", "b.tsp", "gr\x81\xE1" "e.tsp"}));
  EXPECT_EQ(last_error_, kDosNoMoreFiles);
  EXPECT_EQ(List("?.tsp", faReadOnly), (std::vector<std::string>{"C.TSP", "a.tsp", "b.tsp"}));
  // Of the seven files only the hidden one is left out; the directory is not asked for either.
  EXPECT_EQ(List("*.*", faReadOnly).size(), 6u);
}

TEST_F(DirSearch, DirectoriesAndHiddenEntriesOnlyOnRequest) {
  const auto with_dirs = List("*.tsp", faReadOnly | faDirectory);
  EXPECT_EQ(with_dirs.size(), 5u);
  EXPECT_EQ(with_dirs.back(), "sub.tsp");
  EXPECT_EQ(List("*.tsp", faReadOnly | faHidden).front(), ".hidden.tsp");
  SearchRec rec;
  // A pattern without wildcards finds the directory itself, not its contents.
  FindFirst((dir_ / "sub.tsp").string(), faDirectory, rec);
  EXPECT_EQ(DosError(), kDosOk);
  EXPECT_EQ(rec.Attr & faDirectory, faDirectory);
}

TEST_F(DirSearch, NoMatchAndMissingDirectoryAreDistinct) {
  EXPECT_TRUE(List("*.abc", faAnyFile).empty());
  EXPECT_EQ(last_error_, kDosNoMoreFiles);
  EXPECT_TRUE(List("nowhere/*.tsp", faAnyFile).empty());
  EXPECT_EQ(last_error_, kDosPathNotFound);
}

TEST(Wildcard, Patterns) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // A star also matches nothing, so "t*s*p" takes "tsp", and "*.*" takes names without a dot, as
  // in DOS.
  const Case cases[] = {
      {"*", "abc", true},        {"a*c", "abbbc", true},   {"a*c", "abcd", false},
      {"?b?", "abc", true},      {"?b?", "ab", false},     {"*.tsp", "x.TSP", true},
      {"*.tsp", "x.tspx", false}, {"*.*", "noext", true},  {"t*s*p", "tsp", true},
      {"", "", true},            {"a", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
