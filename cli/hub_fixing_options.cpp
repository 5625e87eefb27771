#include "cli/hub_fixing_options.h"

#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "drawing/number_text.h"
#include "drawing/set_screws.h"
#include "standards/parallel_keys.h"

namespace tandrel::cli {
namespace {

int bad(const std::string& message) {
  return refuse_command_line(message, nullptr);
}

// A count written in plain digits ("2", " 2 "), or nothing; its range is the domain's.
std::optional<int> read_count(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || text.size() > 6) return std::nullopt;
  int count = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + (c - '0');
  }
  return count;
}

}  // namespace

const std::string& hub_fixing_help() {
  using drawing::number_text;
  static const std::string text =
      "  --bore MM          a bore of this diameter at the centre\n"
      "  --key              a hub keyway to DIN 6885-1 for the bore (" +
      number_text(standards::smallest_keyed_shaft) + " to " +
      number_text(standards::largest_keyed_shaft) +
      " mm), its floor\n"
      "                     keeping " +
      number_text(drawing::default_min_wall) +
      " mm of wall to the root circle\n"
      "  --flat F           a D-bore for a motor shaft: F is from the flat to the far side of\n"
      "                     the bore (--bore 5 --flat 4.5), more than half the bore, less than it\n"
      "  --set-screws N     0 to " +
      std::to_string(drawing::most_set_screws) +
      " set screws, evenly round the hub, the first over the keyway\n"
      "                     or flat; two stand 90 degrees apart with a keyway or flat\n";
  return text;
}

std::optional<int> read_hub_fixing(const CommandLine& line, HubFixingOptions& options) {
  std::string error;
  if (const std::string* text = line.value("bore")) {
    const auto bore = read_length(*text, "--bore", error, "8");
    if (!bore) return bad(error);
    options.fixing.bore = *bore;
    options.bore_given = true;
  }
  if (line.has("key") && line.has("flat")) {
    return bad(in_language({MessageId::options_given_together, {"--key", "--flat"}}));
  }
  options.fixing.key = line.has("key");
  if (const std::string* text = line.value("flat")) {
    const auto flat = read_positive(*text, "--flat", "mm", error, "4.5");
    if (!flat) return bad(error);
    options.fixing.flat = *flat;
  }
  if (const std::string* text = line.value("set-screws")) {
    const auto count = read_count(*text);
    if (!count) {
      return bad(refusal_in_language(
          {{MessageId::set_screws_cannot_be_placed, {quoted(*text)}},
           {MessageId::give_set_screws_from_to, {"0", std::to_string(drawing::most_set_screws)}}}));
    }
    options.fixing.set_screws = *count;
    options.set_screws_given = true;
  }
  return std::nullopt;
}

}  // namespace tandrel::cli
