// InstrumentVoucher: one instrument voucher, a request to move a quantity of one stock into
// (type 1, a deposit) or out of (type 2, a withdrawal) a client account, as a voucher list,
// the approval history or a voucher push gives it; InstruemtVoucherContain, the vouchers of
// one reply in its order.
//
// Status 1 pending, 2 approved, 3 rejected, 4 cancelled. Action is this terminal's own mark
// of a decision it sent: 0 none, 1 approve, 2 reject.
//
// The record carries its texts ready for the grids. Vouchers are built on the API thread and
// held by boost::shared_ptr from then on; a voucher in a grid is never changed: a Clone is
// changed and swapped in, so a reader of the old pointer keeps its record.
//
// Also here: the status colouring of the instrument voucher lists.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "torviapi/replies/price_alert_voucher_replies.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "win32/types.h"

struct InstrumentVoucherPushFields;

class InstrumentVoucher {
 public:
  using ListItem = instrumentvoucher_list_rsp::_ItemDataStream;
  using ClientListItem = client_instrumentvoucher_list_rsp::_ItemDataStream;
  using HistoryItem = instrumentvoucher_history_list_rsp::_ItemDataStream;

  // Every text empty, type and status 1, no action, amount 0.
  InstrumentVoucher() = default;

  // From a row of the AE's or the client's voucher list, a history row, or a push of type
  // 40 or 41 (which names no account: its name stays empty).
  void FillFromListItem(const ListItem& row);
  void FillFromListItem(const ClientListItem& row);
  void FillFromHistoryItem(const HistoryItem& row);
  void FillFromPush(const InstrumentVoucherPushFields& push);

  // A copy with every field but Action, which is 0 in it.
  boost::shared_ptr<InstrumentVoucher> Clone() const;
  // Takes the status (and its text), the approver and the approval time of the newer copy
  // and clears Action; keeps everything else, the account name among it. True (false only
  // for an empty copy, which changes nothing).
  bool Update(const boost::shared_ptr<InstrumentVoucher>& newer);
  // Marks the decision sent: 1 approve, 2 reject. Answers 1.
  int SetAction(bool approve);

  // Pending and no decision sent: only then are the approve and reject buttons live.
  bool CanHandle() const { return m_nVoucherStatus == 1 && m_nAction == 0; }
  bool IsApproveSent() const { return m_nAction == 1; }
  bool IsRejectSent() const { return m_nAction == 2; }
  bool IsPending() const { return m_nVoucherStatus == 1; }
  int GetStatus() const { return m_nVoucherStatus; }
  int GetVoucherType() const { return m_nVoucherType; }
  int GetAction() const { return m_nAction; }
  double GetAmount() const { return m_dAmount; }
  // The text of the status, loaded anew: 13354 pending, 13352 approved, 13353 rejected,
  // 13355 cancelled, empty for any other.
  CString GetStatusText() const;
  // The text set with the status.
  const CString& GetStoredStatusText() const { return m_strStatusText; }

  const std::string& GetVoucherNo() const { return m_strVoucherNo; }
  const std::string& GetAccountID() const { return m_strAccountID; }
  const std::string& GetAccountName() const { return m_strAccountName; }
  const std::string& GetSymbolNo() const { return m_strSymbolNo; }
  const std::string& GetWithdrawalText() const { return m_strWithdrawalText; }
  const std::string& GetDepositText() const { return m_strDepositText; }
  const std::string& GetRequestBy() const { return m_strRequestBy; }
  const std::string& GetDateText() const { return m_strDateText; }
  const std::string& GetApprovalUserID() const { return m_strApprovalUserID; }
  const std::string& GetApprovalDateText() const { return m_strApprovalDateText; }
  const std::string& GetDetailsText() const { return m_strDetailsText; }
  const CString& GetRemark() const { return m_strRemark; }

  void SetAccountName(const std::string& name) { m_strAccountName = name; }

 private:
  template <class Row>
  void TakeListFields(const Row& row, int status, int quantity);
  void SetStatus(int status);
  void SetQuantity(int quantity);

  std::string m_strVoucherNo;
  CString m_strStatusText;
  std::string m_strAccountID;
  std::string m_strAccountName;
  std::string m_strSymbolNo;
  std::string m_strWithdrawalText;
  std::string m_strDepositText;
  std::string m_strRequestBy;
  std::string m_strDateText;
  std::string m_strApprovalUserID;
  std::string m_strApprovalDateText;
  std::string m_strDetailsText;
  CString m_strRemark;
  int m_nVoucherType = 1;
  int m_nVoucherStatus = 1;
  int m_nAction = 0;
  double m_dAmount = 0;
};

class InstruemtVoucherContain : public std::vector<boost::shared_ptr<InstrumentVoucher>> {};

// The text colour of a status: black pending, blue approved, RGB(123,123,192) rejected, and
// 0xFFFFFFFF (the list's own colour) for cancelled and any other.
COLORREF InstrumentVoucherStatusColour(int status);

// The status colouring of a list whose owner, the pane or view, gives the voucher of a shown
// row through
//   boost::shared_ptr<InstrumentVoucher> GetVoucherAt(int row)
// (empty for none). A null owner, or a row without a voucher, colours nothing; the back
// colour is left alone. UI thread, while the list draws.
template <class Owner>
class InstrumentVoucherStatusColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  explicit InstrumentVoucherStatusColumnStrategy(Owner* owner) : m_pOwner(owner) {}

  void ApplyRowColor(CGridListCtrlEx& /*owner*/, int nRow, int /*nCol*/, COLORREF& text, COLORREF& /*back*/) override {
    if (m_pOwner == nullptr) return;
    const boost::shared_ptr<InstrumentVoucher> voucher = m_pOwner->GetVoucherAt(nRow);
    if (voucher) text = InstrumentVoucherStatusColour(voucher->GetStatus());
  }

 private:
  Owner* m_pOwner;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_H_
