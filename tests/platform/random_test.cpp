// The program's generator and a thread's own: a run on a worker with its own
// generator draws what it would draw alone after the same seed, and the
// threads that draw from the shared one see nothing of it.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/random.h"

namespace {

std::vector<int> Ziehen(int n) {
  std::vector<int> z;
  for (int i = 0; i < n; ++i) z.push_back(platform::Random(1000));
  return z;
}

TEST(Random, AThreadsOwnGeneratorLeavesTheSharedOneAlone) {
  platform::Randomize(42);
  const std::vector<int> allein = Ziehen(50);
  const std::vector<int> danach = Ziehen(50);

  platform::Randomize(42);
  const std::vector<int> vorher = Ziehen(50);
  std::vector<int> eigen_a, eigen_b;
  {
    // Two workers seeded alike draw alike, however their draws interleave.
    std::jthread a([&] {
      platform::RandomBinding b;
      platform::Randomize(42);
      eigen_a = Ziehen(50);
    });
    std::jthread b([&] {
      platform::RandomBinding g;
      platform::Randomize(42);
      eigen_b = Ziehen(50);
    });
  }
  EXPECT_EQ(vorher, allein);
  EXPECT_EQ(eigen_a, allein);
  EXPECT_EQ(eigen_b, allein);
  // The shared generator goes on where it stood: the workers' seeding and
  // draws did not touch it.
  EXPECT_EQ(Ziehen(50), danach);

  // A binding ends with its scope: the thread draws from the shared one again.
  platform::Randomize(7);
  const std::vector<int> sieben = Ziehen(10);
  platform::Randomize(7);
  {
    platform::RandomBinding b;
    platform::Randomize(99);
    Ziehen(10);
  }
  EXPECT_EQ(Ziehen(10), sieben);
}

}  // namespace
