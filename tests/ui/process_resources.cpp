#include "tests/ui/process_resources.h"

#include <psapi.h>
#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <sstream>

namespace tandrel::gui_test {
namespace {

// One row of the GDI handle table as the 64-bit PEB's GdiSharedHandleTable lays it out; Type
// is 0 in a free row.
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user_pointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

constexpr std::size_t kGdiTableRows = 0x10000;
constexpr std::size_t kPebGdiTableOffset = 0xF8;

struct WindowCount {
  DWORD process_id;
  long count;
};

BOOL CALLBACK count_child(HWND, LPARAM lparam) {
  ++reinterpret_cast<WindowCount*>(lparam)->count;
  return TRUE;
}

BOOL CALLBACK count_top_level(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<WindowCount*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->process_id) {
    ++search->count;
    EnumChildWindows(window, count_child, lparam);
  }
  return TRUE;
}

struct TopLevelSearch {
  DWORD process_id;
  std::vector<HWND> found;
};

BOOL CALLBACK collect_top_level(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<TopLevelSearch*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->process_id) search->found.push_back(window);
  return TRUE;
}

}  // namespace

std::string ResourceCounts::describe() const {
  std::ostringstream out;
  out << "GetGuiResources GDI " << gdi_objects << ", USER " << user_objects << "; GDI handle table "
      << gdi_table << "; windows " << windows << "; handles " << handles << "; private "
      << private_bytes << " B; working set " << working_set << " B";
  return out.str();
}

ProcessResources::ProcessResources(DWORD process_id)
    : process_id_(process_id),
      process_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id)) {}

ResourceCounts ProcessResources::counts() const {
  ResourceCounts counts;
  if (!process_) return counts;
  counts.gdi_objects = GetGuiResources(process_.get(), GR_GDIOBJECTS);
  counts.user_objects = GetGuiResources(process_.get(), GR_USEROBJECTS);
  counts.gdi_table = gdi_table_entries();
  WindowCount windows{process_id_, 0};
  EnumWindows(count_top_level, reinterpret_cast<LPARAM>(&windows));
  counts.windows = windows.count;
  GetProcessHandleCount(process_.get(), &counts.handles);
  counts.private_bytes = committed_private_bytes();
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(process_.get(), &memory, sizeof memory)) {
    counts.working_set = memory.WorkingSetSize;
  }
  return counts;
}

std::vector<HWND> ProcessResources::top_level_windows() const {
  TopLevelSearch search{process_id_, {}};
  EnumWindows(collect_top_level, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

long ProcessResources::gdi_table_entries() const {
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (NtQueryInformationProcess(process_.get(), ProcessBasicInformation, &basic, sizeof basic,
                                &length) != 0 ||
      !basic.PebBaseAddress) {
    return -1;
  }
  std::uint64_t table = 0;
  SIZE_T read = 0;
  const auto* peb = reinterpret_cast<const std::byte*>(basic.PebBaseAddress);
  if (!ReadProcessMemory(process_.get(), peb + kPebGdiTableOffset, &table, sizeof table, &read) ||
      table == 0) {
    return -1;
  }
  std::vector<GdiHandleEntry> rows(kGdiTableRows);
  if (!ReadProcessMemory(process_.get(), reinterpret_cast<const void*>(table), rows.data(),
                         rows.size() * sizeof(GdiHandleEntry), &read) ||
      read != rows.size() * sizeof(GdiHandleEntry)) {
    return -1;
  }
  // Windows shares the table within the session and marks each row with its process; Wine
  // keeps one table per process and leaves the owner 0, so there every live row counts.
  long live = 0;
  long owned = 0;
  for (const GdiHandleEntry& row : rows) {
    if (row.type == 0) continue;
    ++live;
    if ((row.owner & 0xFFFF) == (process_id_ & 0xFFFF)) ++owned;
  }
  return owned > 0 ? owned : live;
}

SIZE_T ProcessResources::committed_private_bytes() const {
  SIZE_T total = 0;
  const std::byte* address = nullptr;
  MEMORY_BASIC_INFORMATION region{};
  while (VirtualQueryEx(process_.get(), address, &region, sizeof region) == sizeof region) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    const auto* next = static_cast<const std::byte*>(region.BaseAddress) + region.RegionSize;
    if (next <= address) break;
    address = next;
  }
  return total;
}

}  // namespace tandrel::gui_test
