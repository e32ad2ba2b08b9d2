// Animated GIF files of the canvas (giflib): frames of palette indices with
// the 16 colours of the palette, looping. Also reads GIFs back, for tests
// that compare frames.
//
// Usage:
//   platform::GifWriter gif;
//   gif.Begin(800, 600);
//   gif.AddFrame(pixels, 20);     // hundredths of a second
//   std::string bytes;
//   if (!gif.Finish(bytes)) ...   // then write `bytes` to the file
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class GifWriter {
 public:
  GifWriter();
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // False when the encoder cannot start.
  bool Begin(int width, int height);
  // width x height palette indices (colour c shown as kPalette[c & 15]).
  bool AddFrame(const std::uint8_t* indices, int hundredths);
  // The whole file; the writer is done afterwards.
  bool Finish(std::string& bytes);

 private:
  struct Impl;
  Impl* impl_;
};

// The frames of a GIF file as palette indices of its global colour map;
// false when the file is missing or not a GIF.
bool ReadGifFrames(const std::string& path, std::vector<std::vector<std::uint8_t>>& frames, int& width,
                   int& height);

}  // namespace platform
