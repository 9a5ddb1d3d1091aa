// CCashVoucherGridMode: the grid mode of the cash voucher lists. Beside what every mode does,
// it changes one voucher by number where the mode's work runs (the GRID thread with the
// asynchronous strategy): the row is cloned, the change made to the clone, and the clone
// swapped in when the change took, so a reader holding the old row keeps an unchanged record.
#ifndef ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_GRID_MODE_H_
#define ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_GRID_MODE_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "ui/grid/modes/grid_mode.h"

class CCashVoucherGridMode : public CAsynGridMode<CCashVoucherContain> {
 public:
  // Answers non-zero when it changed the voucher.
  using Change = boost::function<int(CCashVoucherItem&)>;

  explicit CCashVoucherGridMode(CGridTaskProcessStrategy* strategy) : CAsynGridMode<CCashVoucherContain>(strategy) {}

  // A complete new list; the mode keeps it and changes it from then on.
  void SetVouchers(boost::shared_ptr<CCashVoucherContain> vouchers);
  // The first voucher numbered `voucher_no`, changed as `change` does; the rows are then
  // filtered, sorted and shown again. Nothing for a number the list lacks or a change that
  // did not take.
  void ChangeVoucher(const CString& voucher_no, Change change);
  // A pushed voucher: it replaces the row of its number in place (Update on a clone of it);
  // a new number is added at the end when `may_append` (asked where the mode's work runs)
  // allows it or is empty.
  using MayAppend = boost::function<bool(boost::shared_ptr<CCashVoucherItem>)>;
  void PutVoucher(boost::shared_ptr<CCashVoucherItem> voucher, MayAppend may_append = {});

 private:
  void ChangeNow(const CString& voucher_no, const Change& change);
  void PutNow(const boost::shared_ptr<CCashVoucherItem>& voucher, const MayAppend& may_append);

  // Touched only where the mode's work runs.
  boost::shared_ptr<CCashVoucherContain> m_pVouchers;
};

#endif  // ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_GRID_MODE_H_
