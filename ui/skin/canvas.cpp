#include "ui/skin/canvas.h"

namespace tandrel::skin {
namespace {

// A 32-bit bitmap of its own format: unlike a bitmap compatible with a display DC, making one
// needs no question about the display (a round trip to the window server under Wine).
HBITMAP make_bitmap(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top-down rows
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
}

}  // namespace

Canvas::Canvas(HDC target, const RECT& area)
    : target_(target),
      origin_{area.left, area.top},
      width_(area.right - area.left),
      height_(area.bottom - area.top),
      dc_(CreateCompatibleDC(target)),
      bitmap_(make_bitmap(width_, height_)),
      selection_(dc_.get(), bitmap_.get()) {
  if (!dc_) bitmap_.reset();
  if (!bitmap_) return;
  BitBlt(dc_.get(), 0, 0, width_, height_, target_, origin_.x, origin_.y, SRCCOPY);
}

void Canvas::copy_out(HRGN clip) const {
  if (!bitmap_) return;
  ScopedSaveDC saved(target_);
  if (clip) {
    // Clip regions are in device units: move ours to where the canvas lands on the device.
    POINT device = origin_;
    LPtoDP(target_, &device, 1);
    ScopedRegion moved(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(moved.get(), clip, nullptr, RGN_COPY);
    OffsetRgn(moved.get(), device.x, device.y);
    ExtSelectClipRgn(target_, moved.get(), RGN_AND);
  }
  BitBlt(target_, origin_.x, origin_.y, width_, height_, dc_.get(), 0, 0, SRCCOPY);
}

}  // namespace tandrel::skin
