// The client information tab's updates on their way, one store keyed by the request tag.
// Each entry says what it waits for: a limit text shown before the server answers (with the
// text to put back when it refuses), an account information, contact or associated client
// field, the active state, a bank row added or taken away, an associated client taken away,
// a bank cell edited, or a login channel's commission class.
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_PENDING_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_PENDING_H_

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

// The bit of an information update that names no field (UpdateFlag bit 20 chooses none):
// its answer only shows the stored values again.
inline constexpr int kNoFieldBit = 20;

// The account active state sent as `value`.
struct ActiveStateUpdate {
  int value = 0;
};

// A contact field (`bit` of ACCOUNT_CONTACT_UPDATE's flag) of the contact `seq_no`.
struct ContactUpdate {
  int bit = 0;
  int seq_no = 0;
  CString text;
};

// An associated client's field (`bit` of ACCOUNT_ASSOCIATED_CLINET_UPDATE's flag).
struct AssociatedClientUpdate {
  int bit = 0;
  CString client_id;
  CString text;
};

// A bank row added at `row`, shown before the server answers.
struct BankInsert {
  int row = 0;
};

// A bank row taken away from `row`, put back there when the server keeps it.
struct BankDelete {
  CString bank_id;
  CString bank_account_id;
  CString currency;
  int row = 0;
};

// A bank cell edited in place: the row's label, the text shown before, the column and the
// UpdateFlag bit sent (0 when nothing was).
struct BankUpdate {
  CString label;
  CString old_value;
  int column = 0;
  int flag = 0;
};

// An associated client to be taken away once the server has.
struct AssociatedClientDelete {
  CString client_id;
};

// The commission class of a login channel, kept once the server has set it.
struct CommissionUpdate {
  int channel = 0;
  CString commission_class_id;
};

using PendingUpdate = std::variant<LimitUpdate, InfoUpdate, ActiveStateUpdate, ContactUpdate, AssociatedClientUpdate,
                                   BankInsert, BankDelete, BankUpdate, AssociatedClientDelete, CommissionUpdate>;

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

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_PENDING_H_
