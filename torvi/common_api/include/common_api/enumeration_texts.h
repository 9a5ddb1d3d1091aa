// EnumerationTexts: the display texts of the server's codes (buy or sell, open or close,
// order and acknowledgement status, call or put, client information, input channel,
// validity, office and voucher types) in the user-interface language or a given one, and
// the server's error-code table with its texts in three languages. Part of the data cache
// (CCommData).
//
// A value outside a table gives the text its function names ("-", "Waiting", an empty
// text or text 13342), never a read outside the table.
//
// Wide texts are WCHAR (UTF-16) throughout, as everywhere in the terminal.
//
// Threads: every operation may be called from any thread; the error table has its own
// lock, and its items stay in place for the cache's life.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ENUMERATION_TEXTS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ENUMERATION_TEXTS_H_

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "korvane/packet_option.h"
#include "mfc/c_string.h"
#include "torviapi/replies/system_user_replies.h"
#include "win32/types.h"

// The codes as the server sends them; the texts below name the values.
namespace korvane_common {
enum BuySellType : std::int32_t;
enum OpenCloseType : std::int32_t;
enum OrderStatusType : std::int32_t;
enum AckStatusType : std::int32_t;
enum ClientInfoType : std::int32_t;
enum InputChannelType : std::int32_t;
enum OVType : std::int32_t;
enum VouCherTypeType : std::int32_t;
enum VoucherSrcType : std::int32_t;
}  // namespace korvane_common

class EnumerationTexts {
 public:
  using ErrorItem = tagERROR_CODE_LIST_RSP::_ItemDataStream;

  EnumerationTexts();
  EnumerationTexts(const EnumerationTexts&) = delete;
  EnumerationTexts& operator=(const EnumerationTexts&) = delete;
  ~EnumerationTexts();

  // Texts 13249 (buy) and 13250 (sell); empty for another value.
  CString GetBuyStr(korvane_common::BuySellType type);
  CString GetSellStr(korvane_common::BuySellType type);
  CString GetBuyOrSellStr(korvane_common::BuySellType type);
  // "Open" for 1, "Close" for 2, else empty; a language outside 0..2 reads as English.
  CString GetOpenCloseStr(korvane_common::OpenCloseType type);
  CString ChangeOpenCloseLan(korvane_common::OpenCloseType type, int language);
  // The status's name in the user-interface language (English for a language outside
  // 0..2), or in `language`; empty for a status without one. Nothing is changed.
  CString GetOrderStatusStr(korvane_common::OrderStatusType status) const;
  CString SetOrderStatusLang(korvane_common::OrderStatusType status, int language) const;
  // English only.
  CString GetAckStatusStr(korvane_common::AckStatusType status) const;
  CString GetCallOrPutStr(korvane_common::CallPutType type);
  // Text 13342 + value for 0..9, else text 13342.
  CString GetClientInfoTypeStr(korvane_common::ClientInfoType type);
  // How `account` trades `symbol`: 0 when the symbol is not in the local database, 1 when
  // the account is unknown; 6 or 8 for a stock option, 3, 2 or 1 on HKF, else 1.
  korvane_common::ClientInfoType GetClientInfoType(const WCHAR* symbol, const WCHAR* account);
  // Texts 13302, 13303 and 13304 for channels 0, 1 and 5, else empty.
  CString GetFromStr(korvane_common::InputChannelType channel);
  // "-" outside 1..5.
  CString GetOVTypeString(korvane_common::OVType type, int language);
  CString GetOfficeTypeStr(korvane_common::OfficeTypeType type);
  CString GetVouCherTypeStr(korvane_common::VouCherTypeType type) const;
  // Texts 13275-13277 for sources 1-3, else empty.
  CString GetVoucherSrcStr(korvane_common::VoucherSrcType source) const;
  // "from->to" for voucher types 3 and 12, else empty; the source is not read.
  CString GetVoucherSrcStr(korvane_common::VoucherSrcType source, korvane_common::VouCherTypeType type, CString& from,
                           CString& to) const;

  // Error texts: the first item of a number is kept -------------------------------------
  void AddErroItem(const ErrorItem* item);
  // Null when unknown.
  ErrorItem* GetErroItem(int error_code);
  // The text in the user-interface language; empty for an unknown number or a language
  // outside 0..2.
  std::u16string GetErroMsg(int error_code);

 private:
  std::mutex error_lock_;
  std::map<int, ErrorItem> errors_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ENUMERATION_TEXTS_H_
