/*
 * Turns frames of palette indices into an animated GIF in memory, and reads a GIF file back into
 * whole frames. Begin writes the header and colour map, AddFrame one picture with its delay, and
 * Finish closes the stream and hands over the bytes, in that order. giflib pushes its output
 * through AppendBytes into the writer's string. The first error sticks in `ok`, so later frames
 * and Finish return false.
 */
#include "platform/gif.h"

#include <gif_lib.h>

#include <cstring>

#include "platform/graphics.h"

namespace platform {

struct GifWriter::Impl {
  GifFileType* gif = nullptr;
  std::string bytes;
  int width = 0;
  int height = 0;
  bool ok = true;
  bool first_frame = true;
};

namespace {

int AppendBytes(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
  return n;
}

}  // namespace

GifWriter::GifWriter() : impl_(new Impl) {}

GifWriter::~GifWriter() {
  // Still set when Begin ran without Finish. Closing may append to `bytes`, so impl_ is deleted
  // last.
  if (impl_->gif != nullptr) {
    int error = 0;
    EGifCloseFile(impl_->gif, &error);
  }
  delete impl_;
}

bool GifWriter::Begin(int width, int height) {
  int error = 0;
  impl_->gif = EGifOpen(&impl_->bytes, AppendBytes, &error);
  if (impl_->gif == nullptr) return false;
  EGifSetGifVersion(impl_->gif, true);
  GifColorType colors[16];
  for (int c = 0; c < 16; ++c) colors[c] = {kPalette[c].r, kPalette[c].g, kPalette[c].b};
  ColorMapObject* color_map = GifMakeMapObject(16, colors);
  impl_->width = width;
  impl_->height = height;
  // 4 bits give the 16 colours. giflib copies the map, so it can be freed right after.
  impl_->ok = EGifPutScreenDesc(impl_->gif, width, height, 4, 0, color_map) == GIF_OK;
  GifFreeMapObject(color_map);
  return impl_->ok;
}

bool GifWriter::AddFrame(const std::uint8_t* indices, int hundredths) {
  if (!impl_->ok || impl_->gif == nullptr) return false;
  GifFileType* g = impl_->gif;
  if (impl_->first_frame) {
    // Loop for ever (the application extension browsers read).
    const unsigned char netscape[] = "NETSCAPE2.0";
    const unsigned char loop[] = {1, 0, 0};
    impl_->ok = EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                EGifPutExtensionBlock(g, 11, netscape) == GIF_OK &&
                EGifPutExtensionBlock(g, 3, loop) == GIF_OK && EGifPutExtensionTrailer(g) == GIF_OK;
    impl_->first_frame = false;
  }
  // The control block applies to the image after it, so it goes before the image descriptor.
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSE_DO_NOT;
  gcb.DelayTime = hundredths;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType control[4];
  EGifGCBToExtension(&gcb, control);
  impl_->ok = impl_->ok && EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK &&
              EGifPutImageDesc(g, 0, 0, impl_->width, impl_->height, false, nullptr) == GIF_OK;
  // EGifPutLine may change the line it gets, so each row is copied. The mask maps any index to the
  // 16 entries: 19 becomes 3.
  std::vector<GifPixelType> row(static_cast<size_t>(impl_->width));
  for (int y = 0; y < impl_->height && impl_->ok; ++y) {
    std::memcpy(row.data(), indices + static_cast<size_t>(y) * impl_->width, row.size());
    for (GifPixelType& p : row) p &= 15;
    impl_->ok = EGifPutLine(g, row.data(), impl_->width) == GIF_OK;
  }
  return impl_->ok;
}

bool GifWriter::Finish(std::string& bytes) {
  if (impl_->gif == nullptr) return false;
  int error = 0;
  const bool closed = EGifCloseFile(impl_->gif, &error) == GIF_OK;
  // Cleared on failure too, or the destructor would close the handle again.
  impl_->gif = nullptr;
  if (!closed || !impl_->ok) return false;
  bytes = std::move(impl_->bytes);
  return true;
}

bool ReadGifFrames(const std::string& path, std::vector<std::vector<std::uint8_t>>& frames, int& width,
                   int& height) {
  int error = 0;
  GifFileType* g = DGifOpenFileName(path.c_str(), &error);
  if (g == nullptr) return false;
  const bool ok = DGifSlurp(g) == GIF_OK;
  if (ok) {
    width = g->SWidth;
    height = g->SHeight;
    frames.clear();
    // Kept across images, so one that covers part of the screen is drawn over the frame before it.
    // With width 800, Top 2 and Left 5, its pixel x 3, y 1 goes to 3 * 800 + 8 = 2408.
    std::vector<std::uint8_t> image(static_cast<size_t>(width) * height, 0);
    for (int i = 0; i < g->ImageCount; ++i) {
      const SavedImage& s = g->SavedImages[i];
      const GifImageDesc& d = s.ImageDesc;
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x)
          image[static_cast<size_t>(d.Top + y) * width + d.Left + x] = s.RasterBits[y * d.Width + x];
      frames.push_back(image);
    }
  }
  DGifCloseFile(g, &error);
  return ok;
}

}  // namespace platform
