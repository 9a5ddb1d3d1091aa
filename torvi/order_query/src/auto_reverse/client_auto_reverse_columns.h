// The auto-reverse list's own columns: the on/off box of each row's setting, the account
// drawn white on green in bold, and the sorter that orders rows by their switch.

#ifndef TORVI_ORDER_QUERY_SRC_AUTO_REVERSE_CLIENT_AUTO_REVERSE_COLUMNS_H_
#define TORVI_ORDER_QUERY_SRC_AUTO_REVERSE_CLIENT_AUTO_REVERSE_COLUMNS_H_

#include <boost/function.hpp>

#include "order_query/client_auto_reverse_mode.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/modes/grid_adv_sorter.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"

class CClientAutoReversePane;

class CGridColumnTraitClientAutoReverseCheckBox : public CGridColumnTraitCheckBox {
 public:
  // The box reads the pane's rows only once it is attached, after its column is inserted.
  void Attach(const CClientAutoReversePane* pane) {
    m_pPane = pane;
    m_bAttached = true;
  }
  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override;

 private:
  const CClientAutoReversePane* m_pPane = nullptr;
  bool m_bAttached = false;
};

class CGridColumnTraitClientAutoReverseAccountID : public CGridColumnTraitText {
 public:
  CGridColumnTraitClientAutoReverseAccountID() = default;
  CGridColumnTraitClientAutoReverseAccountID(const CGridColumnTraitClientAutoReverseAccountID&) = delete;
  CGridColumnTraitClientAutoReverseAccountID& operator=(const CGridColumnTraitClientAutoReverseAccountID&) = delete;
  ~CGridColumnTraitClientAutoReverseAccountID() override;
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  HFONT m_hFont = nullptr;
};

template <class Item>
class CGridCheckBoxClientAutoReverseAdvSorter : public CGridAdvSorter<Item> {
 public:
  explicit CGridCheckBoxClientAutoReverseAdvSorter(boost::function<int(const Item&)> key) : m_Key(std::move(key)) {}
  bool CompareItem(boost::shared_ptr<Item> left, boost::shared_ptr<Item> right) const override {
    if (!left || !right) return static_cast<bool>(right);
    return m_Key(*left) < m_Key(*right);
  }

 private:
  boost::function<int(const Item&)> m_Key;
};

#endif  // TORVI_ORDER_QUERY_SRC_AUTO_REVERSE_CLIENT_AUTO_REVERSE_COLUMNS_H_
