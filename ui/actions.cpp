// The two menu items that open web pages; both addresses are set when the program is built.
#include "ui/handlers.h"
#include "ui/web_page.h"

namespace tandrel {
namespace {
constexpr std::string_view kUpdatePage = TANDREL_UPDATE_URL;
constexpr std::string_view kFeedbackPage = TANDREL_FEEDBACK_URL;
}  // namespace

// Every choice opens the page anew; nothing is remembered between choices.
void on_update_selected() {
  open_web_page(kUpdatePage);
}

void on_feedback_selected() {
  open_web_page(kFeedbackPage);
}

}  // namespace tandrel
