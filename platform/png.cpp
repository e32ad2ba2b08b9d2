/*
 * Writes palette images, such as the canvas, as PNG files and reads PNG files back as RGB pixels.
 * For writing, Encode has libpng build the whole file in a string, and WritePalettePng passes it
 * to WriteFile only when that succeeded. Reading uses libpng's simplified interface and touches
 * the result only after the whole file was decoded.
 */
#include "platform/png.h"

#include <png.h>

#include <csetjmp>

#include "platform/files.h"

namespace platform {
namespace {

// libpng writes into memory; the file gets the finished bytes through
// WriteFile, so a failed write never leaves half a picture behind.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  // The pointer is the `out` string that Encode registers with png_set_write_fn.
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Given instead of null, for which libpng would flush the string as if it were a FILE.
void NoFlush(png_structp) {}

// The PNG bytes of the image; false when libpng refuses.
bool Encode(const std::uint8_t* indices, int width, int height, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports errors by longjmp; nothing with a destructor is created in
  // between (OUT lives outside).
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, &AppendBytes, &NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color pal[256];
  // Repeats the 16 colours so that every byte is a valid index: 20 is stored as 20 and shown as
  // colour 4.
  for (int i = 0; i < 256; ++i) {
    const Rgb c = kPalette[i & 15];
    pal[i] = {c.r, c.g, c.b};
  }
  png_set_PLTE(png, info, pal, 256);
  // Writes out the header and palette, so both must be set before it.
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(indices + static_cast<std::size_t>(y) * width));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePalettePng(const std::string& path, const std::uint8_t* indices, int width, int height,
                     std::string* reason) {
  std::string bytes;
  if (!Encode(indices, width, height, bytes)) {
    if (reason) *reason = "PNG nicht erzeugbar";
    return false;
  }
  return WriteFile(path, bytes, reason);
}

bool SaveCanvasPng(const std::string& path, std::string* reason) {
  return WritePalettePng(path, CanvasPixels(), CanvasWidth(), CanvasHeight(), reason);
}

bool ReadPngRgb(const std::string& path, RgbImage& image) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format. A 3 x 2 image
  // needs 18 bytes, and its pixel 4 is at bytes 12 to 14.
  img.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> buf(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  image.width = static_cast<int>(img.width);
  image.height = static_cast<int>(img.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = {buf[3 * i], buf[3 * i + 1], buf[3 * i + 2]};
  return true;
}

}  // namespace platform
