/*
 * Collects reset actions and, at an event, runs those whose span covers it, in order of
 * registration.
 */
#include "core/Kept.h"

#include <vector>

namespace {

struct Reset {
  KeptUntil first;
  KeptUntil last;
  std::function<void()> action;
};

// Built on first use, so statics in other files can register during start-up whatever the order of
// initialisation.
std::vector<Reset>& resets() {
  static std::vector<Reset> list;
  return list;
}

}  // namespace

OnReset::OnReset(KeptUntil first, KeptUntil last, std::function<void()> action) {
  resets().push_back({first, last, std::move(action)});
}

void OnReset::runAll(KeptUntil event) {
  for (const Reset& reset : resets()) {
    // Relies on the order of the enumerators: a span from BonusStage to NewGame runs at both but
    // not at Exit.
    if (reset.first <= event && event <= reset.last) reset.action();
  }
}
