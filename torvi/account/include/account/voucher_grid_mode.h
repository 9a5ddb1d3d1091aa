// CVoucherGridMode<Contain>: the grid mode of the voucher lists (cash and instrument). Beside
// what every mode does, it changes one voucher by number where the mode's work runs (the
// GRID thread with the asynchronous strategy): the row is cloned, the change made to the
// clone, and the clone swapped in when the change took, so a reader holding the old row
// keeps an unchanged record.
//
// Contain is a vector of boost::shared_ptr<Item>; Item has GetVoucherNo(), Clone() and
// Update(newer).

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_VOUCHER_GRID_MODE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_VOUCHER_GRID_MODE_H_

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ui/grid/modes/grid_mode.h"

template <class Contain>
class CVoucherGridMode : public CAsynGridMode<Contain> {
 public:
  using Voucher = typename Contain::value_type;
  using Item = typename Voucher::element_type;
  // Answers non-zero when it changed the voucher.
  using Change = boost::function<int(Item&)>;
  // Whether a pushed voucher of a new number joins the list; asked where the mode's work runs.
  using MayAppend = boost::function<bool(Voucher)>;

  explicit CVoucherGridMode(CGridTaskProcessStrategy* strategy) : CAsynGridMode<Contain>(strategy) {}

  // A complete new list; the mode keeps it and changes it from then on.
  void SetVouchers(boost::shared_ptr<Contain> vouchers) {
    if (!vouchers) return;
    this->GetProcessStrategy().fireGridDataChang([this, vouchers] {
      m_pVouchers = vouchers;
      this->OnDataChanged(vouchers);
    });
  }
  // The first voucher numbered `voucher_no`, changed as `change` does; the rows are then
  // filtered, sorted and shown again. Nothing for a number the list lacks or a change that
  // did not take.
  template <class Key>
  void ChangeVoucher(const Key& voucher_no, Change change) {
    if (!change) return;
    this->GetProcessStrategy().fireUpdateValueIf([this, voucher_no, change] { ChangeNow(voucher_no, change); });
  }
  // A pushed voucher: it replaces the row of its number (Update on a clone of that row); a
  // new number is added at the end when `may_append` allows it or is empty.
  void PutVoucher(Voucher voucher, MayAppend may_append = {}) {
    if (!voucher) return;
    this->GetProcessStrategy().fireUpdateValueIf([this, voucher, may_append] { PutNow(voucher, may_append); });
  }

 private:
  template <class Key>
  void ChangeNow(const Key& voucher_no, const Change& change) {
    if (!m_pVouchers) return;
    for (auto& row : *m_pVouchers) {
      if (!row || !(row->GetVoucherNo() == voucher_no)) continue;
      Voucher copy = row->Clone();
      if (change(*copy) == 0) return;
      row = copy;
      this->OnDataChanged(m_pVouchers);
      return;
    }
  }

  void PutNow(const Voucher& voucher, const MayAppend& may_append) {
    if (!m_pVouchers) m_pVouchers = boost::make_shared<Contain>();
    for (auto& row : *m_pVouchers) {
      if (!row || !(row->GetVoucherNo() == voucher->GetVoucherNo())) continue;
      Voucher copy = row->Clone();
      copy->Update(voucher);
      row = copy;
      this->OnDataChanged(m_pVouchers);
      return;
    }
    if (may_append && !may_append(voucher)) return;
    m_pVouchers->push_back(voucher);
    this->OnDataChanged(m_pVouchers);
  }

  // Touched only where the mode's work runs.
  boost::shared_ptr<Contain> m_pVouchers;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_VOUCHER_GRID_MODE_H_
