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
  bool erstes = true;
};

namespace {

int Schreiben(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
  return n;
}

}  // namespace

GifWriter::GifWriter() : impl_(new Impl) {}

GifWriter::~GifWriter() {
  if (impl_->gif != nullptr) {
    int fehler = 0;
    EGifCloseFile(impl_->gif, &fehler);
  }
  delete impl_;
}

bool GifWriter::Begin(int width, int height) {
  int fehler = 0;
  impl_->gif = EGifOpen(&impl_->bytes, Schreiben, &fehler);
  if (impl_->gif == nullptr) return false;
  EGifSetGifVersion(impl_->gif, true);
  GifColorType farben[16];
  for (int c = 0; c < 16; ++c) farben[c] = {kPalette[c].r, kPalette[c].g, kPalette[c].b};
  ColorMapObject* karte = GifMakeMapObject(16, farben);
  impl_->width = width;
  impl_->height = height;
  impl_->ok = EGifPutScreenDesc(impl_->gif, width, height, 4, 0, karte) == GIF_OK;
  GifFreeMapObject(karte);
  return impl_->ok;
}

bool GifWriter::AddFrame(const std::uint8_t* indices, int hundredths) {
  if (!impl_->ok || impl_->gif == nullptr) return false;
  GifFileType* g = impl_->gif;
  if (impl_->erstes) {
    // Loop for ever (the application extension browsers read).
    const unsigned char netscape[] = "NETSCAPE2.0";
    const unsigned char schleife[] = {1, 0, 0};
    impl_->ok = EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                EGifPutExtensionBlock(g, 11, netscape) == GIF_OK &&
                EGifPutExtensionBlock(g, 3, schleife) == GIF_OK && EGifPutExtensionTrailer(g) == GIF_OK;
    impl_->erstes = false;
  }
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSE_DO_NOT;
  gcb.DelayTime = hundredths;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType steuer[4];
  EGifGCBToExtension(&gcb, steuer);
  impl_->ok = impl_->ok && EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, 4, steuer) == GIF_OK &&
              EGifPutImageDesc(g, 0, 0, impl_->width, impl_->height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> zeile(static_cast<size_t>(impl_->width));
  for (int y = 0; y < impl_->height && impl_->ok; ++y) {
    std::memcpy(zeile.data(), indices + static_cast<size_t>(y) * impl_->width, zeile.size());
    for (GifPixelType& p : zeile) p &= 15;
    impl_->ok = EGifPutLine(g, zeile.data(), impl_->width) == GIF_OK;
  }
  return impl_->ok;
}

bool GifWriter::Finish(std::string& bytes) {
  if (impl_->gif == nullptr) return false;
  int fehler = 0;
  const bool zu = EGifCloseFile(impl_->gif, &fehler) == GIF_OK;
  impl_->gif = nullptr;
  if (!zu || !impl_->ok) return false;
  bytes = std::move(impl_->bytes);
  return true;
}

bool ReadGifFrames(const std::string& path, std::vector<std::vector<std::uint8_t>>& frames, int& width,
                   int& height) {
  int fehler = 0;
  GifFileType* g = DGifOpenFileName(path.c_str(), &fehler);
  if (g == nullptr) return false;
  const bool ok = DGifSlurp(g) == GIF_OK;
  if (ok) {
    width = g->SWidth;
    height = g->SHeight;
    frames.clear();
    std::vector<std::uint8_t> bild(static_cast<size_t>(width) * height, 0);
    for (int i = 0; i < g->ImageCount; ++i) {
      const SavedImage& s = g->SavedImages[i];
      const GifImageDesc& d = s.ImageDesc;
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x)
          bild[static_cast<size_t>(d.Top + y) * width + d.Left + x] = s.RasterBits[y * d.Width + x];
      frames.push_back(bild);
    }
  }
  DGifCloseFile(g, &fehler);
  return ok;
}

}  // namespace platform
