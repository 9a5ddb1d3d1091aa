// CCashVoucherItem: one cash voucher, a request to move cash into, out of or between a
// client's trading accounts, as a voucher list or a voucher push gives it; CCashVoucherContain,
// the vouchers of one reply in its order.
//
// Codes: voucher type 1 deposit, 2 withdrawal, 3 transfer between two of the client's
// accounts, 11 and 12 deposit and withdrawal by fund transfer; status 1 pending, 2 approved,
// 3 rejected, 5 cancelled, 4, 6 and 12 further server states, 10 a decision on its way (the
// terminal's own); pending action 0 none, 1 approve, 2 reject; account type code texts "FIO",
// "EO", "GFIO" (markets 0, 1, 2; any other text 3).
//
// Held by boost::shared_ptr in the lists and grids; rows are never changed in place: a
// change is made to a Clone and swapped in, so a reader of the old pointer keeps its record.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_ITEM_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_ITEM_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/cash_voucher_replies.h"

struct ClientVoucherPushRsp;
struct VoucherPushRsp;

class CCashVoucherItem {
 public:
  using MarkListItem = tagCLIENT_CASHVOUCHER_MARKLIST_RSP::_ItemDataStream;

  // All texts empty, all numbers 0, the dates zero and valid.
  CCashVoucherItem() = default;

  const CString& GetVoucherNo() const { return m_strVoucherNo; }
  const CString& GetAccountID() const { return m_strAccountID; }
  const CString& GetAccountName() const { return m_strAccountName; }
  const CString& GetCurrency() const { return m_strCurrency; }
  const CString& GetRemark() const { return m_strRemark; }
  const CString& GetRequestBy() const { return m_strRequestBy; }
  const CString& GetApprovalUser() const { return m_strApprovalUser; }
  const CString& GetDetails() const { return m_strDetails; }
  const CString& GetExternalVoucherNo() const { return m_strExternalVoucherNo; }
  const COleDateTime& GetVoucherDate() const { return m_VoucherDate; }
  const COleDateTime& GetInputDateTime() const { return m_InputDateTime; }
  const COleDateTime& GetApprovalDateTime() const { return m_ApprovalDateTime; }
  int GetStatus() const { return m_nStatus; }
  int GetVoucherType() const { return m_nVoucherType; }
  int GetPendingAction() const { return m_nPendingAction; }
  int GetFillType() const { return m_nFillType; }
  int GetVoucherSource() const { return m_nVoucherSrc; }
  int GetExportCount() const { return m_nExportCount; }
  int IsMarkedForExport() const { return m_nMarkExport; }
  int GetArchive() const { return m_nArchive; }
  double GetAmount() const { return m_dAmount; }

  // The from-account type code text; the markets (0-3) of the from- and to-account types.
  const std::string& GetAccountType() const { return m_strFromAccountType; }
  const std::string& GetToAccountTypeCode() const { return m_strToAccountType; }
  int GetFromAccountType() const;
  int GetToAccountType() const;
  CString GetAccountTypeText() const;
  const CString& GetToAccountTypeText() const { return m_strToAccountTypeText; }

  // Texts 13354 (status 1 and 12), 13352 (2), 13353 (3), 13355 (4 and 5), 13356 (6); empty
  // for any other status.
  CString GetStatusText() const;
  CString GetVoucherTypeText() const;
  CString GetVoucherSourceText() const;
  // The amount for a deposit (type 1), minus the amount for every other type.
  double GetSignedAmount() const;
  CString GetSignedAmountText() const;
  // The amount with 2 decimals and grouping: the deposit text for types 1, 3 and 11, the
  // withdrawal text for 2, 3 and 12 (a transfer shows it in both), else empty.
  CString GetDepositText() const;
  CString GetWithdrawalText() const;
  // Empty for 0.
  CString GetExportCountText() const;
  // "X" when marked (archived), else " ".
  CString GetExportMark() const;
  CString GetHistoryMark() const;
  // False for status 4; else whether the user's cash limit covers the signed amount.
  bool IsWithinCashLimit() const;

  bool IsPending() const { return m_nStatus == 1; }
  bool IsApproved() const { return m_nStatus == 2; }
  bool IsRejected() const { return m_nStatus == 3; }
  bool IsStatus4() const { return m_nStatus == 4; }
  bool IsStatus6() const { return m_nStatus == 6; }
  bool IsHandling() const { return m_nStatus == 10; }
  bool IsStatus12() const { return m_nStatus == 12; }
  bool IsApproving() const { return m_nPendingAction == 1; }
  bool IsRejecting() const { return m_nPendingAction == 2; }

  void SetMarkedForExport(int mark) { m_nMarkExport = mark; }
  // Pending (1) to being handled (10) with the action (1 approve, 2 reject): 1; any other
  // status is left as it is: 0.
  int MarkHandling(bool approve);
  // Being handled (10) back to pending (1), the action kept: 1; otherwise 0.
  int RestorePending();
  // Takes the other voucher's account, account types, approval, status, fill type, voucher
  // type, amount and dates; keeps its own number, name, currency, remark, request-by, source,
  // details and export fields. Always 1.
  int Update(const boost::shared_ptr<CCashVoucherItem>& other);
  boost::shared_ptr<CCashVoucherItem> Clone() const;

  // Text 1462 "HK Futures" for "FIO", 1463 "Stock Options" for "EO", 1464 "Global Futures"
  // for "GFIO"; empty for any other text.
  static CString AccountTypeText(const std::string& code);

  void SetFromListItem(const CashVoucherItem& item);
  void SetFromMarkListItem(const MarkListItem& item);
  // The name from the client data cache; empty when the account is not cached.
  void SetFromClientVoucherPush(const ClientVoucherPushRsp& push);
  void SetFromVoucherPush(const VoucherPushRsp& push);
  void SetAccountName(const CString& name) { m_strAccountName = name; }

 private:
  template <class Item>
  void TakeListFields(const Item& item);
  template <class Push>
  void TakePushFields(const Push& push);
  void SetAccountTypes(const std::string& from, const std::string& to);

  COleDateTime m_VoucherDate{0.0};
  COleDateTime m_InputDateTime{0.0};
  CString m_strVoucherNo;
  CString m_strAccountID;
  CString m_strAccountName;
  CString m_strFromAccountTypeText;
  CString m_strToAccountTypeText;
  std::string m_strFromAccountType;
  std::string m_strToAccountType;
  CString m_strDetails;
  CString m_strCurrency;
  CString m_strRemark;
  CString m_strRequestBy;
  CString m_strApprovalUser;
  int m_nVoucherType = 0;
  double m_dAmount = 0;
  int m_nPendingAction = 0;
  int m_nStatus = 0;
  int m_nFillType = 0;
  COleDateTime m_ApprovalDateTime{0.0};
  int m_nVoucherSrc = 0;
  int m_nExportCount = 0;
  int m_nMarkExport = 0;
  int m_nArchive = 0;
  CString m_strExternalVoucherNo;
};

class CCashVoucherContain : public std::vector<boost::shared_ptr<CCashVoucherItem>> {};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_ITEM_H_
