// A list's positions by order number: where each order number's row is in one of the account
// document's order lists. Rebuilt whole with its list, never changed in place. Held as one
// sorted array rather than a hash of nodes: a book of 100,000 orders is rebuilt on the UI
// thread, and a node a row cost more than the rest of the rebuild.
#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_POSITIONS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_POSITIONS_H_

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class COrderPositions {
 public:
  // Empties it for a rebuild: Add each row, then Finish.
  void Clear() { entries_.clear(); }
  void Reserve(std::size_t count) { entries_.reserve(count); }
  void Add(const std::string& order_no, int position) { entries_.emplace_back(order_no, position); }
  // Orders what was added; a number added twice keeps the later position, as when each row's
  // position is written over the one before. Rows added in order-number order, or in two such
  // runs, cost no sort.
  void Finish();

  // Clear, Add every row of `rows` with its position, Finish.
  template <typename Rows, typename NumberOf>
  void Rebuild(const Rows& rows, NumberOf number_of) {
    Clear();
    Reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) Add(number_of(rows[i]), static_cast<int>(i));
    Finish();
  }

  // The position of the order's row, or -1 when the list has none. Only after Finish.
  int Find(const std::string& order_no) const;
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<std::string, int>> entries_;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_POSITIONS_H_
