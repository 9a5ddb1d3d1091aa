// The client information tab's updates on their way, one store keyed by the request tag.
// Each entry says what it waits for: a limit text shown before the server answers (with the
// text to put back when it refuses), an account information field, or the active state.
// UI thread.
#ifndef ACCOUNT_CLIENT_INFO_CLIENT_INFO_PENDING_H_
#define ACCOUNT_CLIENT_INFO_CLIENT_INFO_PENDING_H_

#include <map>
#include <optional>
#include <variant>

#include "mfc/c_string.h"

namespace client_info {

// A margin (flag 1024) or credit (2048) limit shown at once; `old_text` comes back when the
// status update is refused.
struct LimitUpdate {
  int flag = 0;
  int market = 0;
  CString text;
  CString old_text;
};

// One field of ACCOUNT_INFORMATION_UPDATE: `bit` of its UpdateFlag, the market it was made
// in and the new text.
struct InfoUpdate {
  int bit = 0;
  int market = 0;
  CString text;
};

// The account active state sent as `value`.
struct ActiveStateUpdate {
  int value = 0;
};

using PendingUpdate = std::variant<LimitUpdate, InfoUpdate, ActiveStateUpdate>;

class PendingUpdates {
 public:
  void Add(int tag, PendingUpdate update) { entries_[tag] = std::move(update); }
  bool Holds(int tag) const { return entries_.count(tag) != 0; }
  template <class Entry>
  const Entry* Find(int tag) const {
    auto found = entries_.find(tag);
    return found == entries_.end() ? nullptr : std::get_if<Entry>(&found->second);
  }
  // The entry of `tag` when it is an `Entry`, removed from the store.
  template <class Entry>
  std::optional<Entry> Take(int tag) {
    auto found = entries_.find(tag);
    if (found == entries_.end()) return std::nullopt;
    const Entry* entry = std::get_if<Entry>(&found->second);
    if (entry == nullptr) return std::nullopt;
    std::optional<Entry> taken(*entry);
    entries_.erase(found);
    return taken;
  }
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::map<int, PendingUpdate> entries_;
};

}  // namespace client_info

#endif  // ACCOUNT_CLIENT_INFO_CLIENT_INFO_PENDING_H_
