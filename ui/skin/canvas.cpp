#include "ui/skin/canvas.h"

namespace tandrel::skin {

Canvas::Canvas(HDC target, const RECT& area)
    : target_(target),
      origin_{area.left, area.top},
      width_(area.right - area.left),
      height_(area.bottom - area.top),
      dc_(CreateCompatibleDC(target)),
      bitmap_(make_dib_section(width_, height_)),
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
