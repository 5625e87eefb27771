#include "ui/window_definition.h"

#include <array>

namespace tandrel {
namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kTeal{0, 128, 128};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kYellow{255, 255, 0};

constexpr FontSpec kToothCountFont{L"", 14, 400};
constexpr FontSpec kResultFont{L"", 16, 400};
constexpr FontSpec kCaptionFont{L"", 19, 400};
constexpr FontSpec kGroupFont{L"", 14, 400};
constexpr FontSpec kButtonFont{L"宋体", 16, 700};
constexpr FontSpec kDialogFont{L"", 0, 400};

constexpr unsigned kResultBox = kDisabled | kThinFrame;

using K = ControlKind;
constexpr std::array<ControlDefinition, 17> kControls{{
    {"全齿深框", K::EditBox, L"", 304, 201, 80, 32, "", kResultFont, kBlack, kWhite, kResultBox},
    {"槽底宽框", K::EditBox, L"", 304, 152, 80, 32, "", kResultFont, kBlack, kWhite, kResultBox},
    {"透明标签8", K::TransLabel, L"全齿深hg", 216, 199, 84, 40, "", kCaptionFont, kCyan, {}, 0},
    {"透明标签6", K::TransLabel, L"槽底宽br", 214, 154, 76, 35, "", kCaptionFont, kCyan, {}, 0},
    {"透明标签5", K::TransLabel, L"外径da", 43, 178, 64, 40, "", kCaptionFont, kCyan, {}, 0},
    {"透明标签4", K::TransLabel, L"底径df", 44, 224, 64, 40, "", kCaptionFont, kCyan, {}, 0},
    {"透明标签3", K::TransLabel, L"节径dj", 43, 133, 64, 40, "", kCaptionFont, kCyan, {}, 0},
    {"透明标签2", K::TransLabel, L"齿数", 247, 47, 46, 35, "", kCaptionFont, kCyan, {}, 0},
    {"透明标签1", K::TransLabel, L"节距bp", 14, 19, 64, 40, "分组框2", kCaptionFont, kCyan, {}, 0},
    {"齿数框", K::EditBox, L"", 264, 22, 88, 32, "分组框2", kToothCountFont, kBlack, kWhite,
     kTabStop | kSunkenEdge | kDigitsOnly},
    {"按钮1",
     K::Button,
     L"开始计算",
     433,
     110,
     42,
     94,
     "",
     kButtonFont,
     {},
     {},
     kTabStop | kHandCursor},
    {"节距框", K::ComboBox, L"T2.5", 115, 54, 95, 160, "", kDialogFont, kBlack, kWhite, kTabStop},
    {"外径框", K::EditBox, L"", 115, 184, 80, 32, "", kResultFont, kTeal, kWhite, kResultBox},
    {"底径框", K::EditBox, L"", 115, 230, 80, 32, "", kResultFont, kTeal, kWhite, kResultBox},
    {"节径框", K::EditBox, L"", 115, 139, 80, 32, "", kResultFont, kTeal, kWhite, kResultBox},
    {"分组框1", K::GroupBox, L"结果区", 31, 120, 377, 152, "", kGroupFont, kYellow, kTeal, 0},
    {"分组框2", K::GroupBox, L"设置区", 32, 25, 376, 80, "", kGroupFont, kYellow, kTeal, 0},
}};

constexpr std::array<MenuItemDefinition, 2> kMenuItems{{
    {101, L"版本升级", L"Ctrl+A", 'A'},
    {102, L"问题反馈", L"Ctrl+B", 'B'},
}};

constexpr std::array<std::wstring_view, 4> kProfiles{L"T2.5", L"T5", L"T10", L"T20"};

constexpr std::array<std::string_view, 3> kTabCycle{"节距框", "按钮1", "齿数框"};

constexpr WindowDefinition kMainWindow{L"TandrelV1.0  By Moravin",
                                       504,
                                       340,
                                       kTeal,
                                       L"版本升级/问题反馈",
                                       kMenuItems,
                                       kControls,
                                       kProfiles,
                                       kTabCycle,
                                       "节距框",
                                       "按钮1"};

}  // namespace

const WindowDefinition& main_window_definition() {
  return kMainWindow;
}

std::optional<std::size_t> find_control_row(std::string_view name) {
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    if (kControls[row].name == name) return row;
  }
  return std::nullopt;
}

}  // namespace tandrel
