/*
 * Holds the grid's vouchers and passes each change, as a closure, to the process strategy, which
 * applies it. A row is changed by cloning it, altering the clone and putting that in its place, so
 * whoever holds the old pointer keeps the old values.
 */
#include "account/cash_voucher/cash_voucher_grid_mode.h"

#include <boost/make_shared.hpp>

void CCashVoucherGridMode::SetVouchers(boost::shared_ptr<CCashVoucherContain> vouchers) {
  if (!vouchers) return;
  GetProcessStrategy().fireGridDataChang([this, vouchers] {
    m_pVouchers = vouchers;
    OnDataChanged(vouchers);
  });
}

void CCashVoucherGridMode::ChangeVoucher(const CString& voucher_no, Change change) {
  if (!change) return;
  GetProcessStrategy().fireUpdateValueIf([this, voucher_no, change] { ChangeNow(voucher_no, change); });
}

void CCashVoucherGridMode::PutVoucher(boost::shared_ptr<CCashVoucherItem> voucher, MayAppend may_append) {
  if (!voucher) return;
  GetProcessStrategy().fireUpdateValueIf([this, voucher, may_append] { PutNow(voucher, may_append); });
}

void CCashVoucherGridMode::ChangeNow(const CString& voucher_no, const Change& change) {
  if (!m_pVouchers) return;
  for (auto& row : *m_pVouchers) {
    if (!row || row->GetVoucherNo().Compare(voucher_no.GetString()) != 0) continue;
    boost::shared_ptr<CCashVoucherItem> copy = row->Clone();
    // A change that returns 0 drops the clone and raises no notification.
    if (change(*copy) == 0) return;
    row = copy;
    OnDataChanged(m_pVouchers);
    return;
  }
}

void CCashVoucherGridMode::PutNow(const boost::shared_ptr<CCashVoucherItem>& voucher, const MayAppend& may_append) {
  // A push may come before the first list.
  if (!m_pVouchers) m_pVouchers = boost::make_shared<CCashVoucherContain>();
  for (auto& row : *m_pVouchers) {
    if (!row || row->GetVoucherNo().Compare(voucher->GetVoucherNo().GetString()) != 0) continue;
    boost::shared_ptr<CCashVoucherItem> copy = row->Clone();
    // Update copies selected fields, so the row keeps the rest of its own.
    copy->Update(voucher);
    row = copy;
    OnDataChanged(m_pVouchers);
    return;
  }
  // Only new numbers are put to `may_append`; an empty one admits them all.
  if (may_append && !may_append(voucher)) return;
  m_pVouchers->push_back(voucher);
  OnDataChanged(m_pVouchers);
}
