// The converters of the client information replies.
#include "account/client_info_records.h"

#include <cstring>

#include "account/account_number_texts.h"
#include "account_record_text.h"
#include "base/time.h"
#include "config_store/config_data.h"
#include "module/account_strings.h"
#include "torviapi/packed_fields.h"

namespace {

template <std::size_t N>
CString Narrow(const char (&field)[N]) {
  return account::WideOf(field);
}

template <std::size_t N>
CString Wide(const WCHAR (&field)[N]) {
  return CString(LoadPackedWideText(field, sizeof(field)));
}

// The decimal value of the leading digits of a field's first `width` characters; 0 without
// any.
template <std::size_t N>
int LeadingNumber(const char (&field)[N], std::size_t width) {
  int value = 0;
  for (std::size_t i = 0; i < width && i < N && field[i] >= '0' && field[i] <= '9'; ++i)
    value = value * 10 + (field[i] - '0');
  return value;
}

int CurrentUtcYear() {
  base::Time::Exploded parts{};
  base::Time::Now().UTCExplode(&parts);
  return parts.year;
}

// The items a reply holds: at most its count, none without an item array.
template <class Reply, class Rows, class Convert>
void ForEachItem(const Reply* reply, Rows& rows, Convert convert) {
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return;
  rows.reserve(static_cast<std::size_t>(reply->TotalItem));
  for (int i = 0; i < reply->TotalItem; ++i) rows.push_back(convert(reply->Items[i]));
}

CString Limit(double value) { return CString(FormatDoubleString(value, 2, true, true)); }

CString Percent(double value) { return CString(FormatDoubleString(value, 2, false, false)); }

CString ChannelText(int channel) {
  static const char16_t* const kChannels[] = {u"AE", u"Internet", u"Mobile"};
  return channel >= 0 && channel < 3 ? CString(kChannels[channel]) : CString();
}

CString ServiceTypeText(int service_type, const CApiDataLoginChannel::ServiceTypeMap& service_types) {
  if (service_types.empty()) return account::AccountStringToken(account::kServiceTypeTexts, service_type - 1);
  const auto found = service_types.find(service_type);
  if (found == service_types.end()) return CString();
  switch (CConfigData::GetInstance()->GetLangue()) {
    case 1:
      return Wide(found->second.CDesc);
    case 2:
      return Wide(found->second.GBDesc);
    default:
      return Wide(found->second.EDesc);
  }
}

template <class Item>
ClientRow ClientOf(const Item& item) {
  ClientRow row;
  row.ClientID = Narrow(item.ClientID);
  row.ClientName = Narrow(item.ClientName);
  row.CreateDate = Narrow(item.CreateDate);
  row.ResidentID = Narrow(item.ResidentID);
  row.PassportID = Narrow(item.PassportID);
  row.BRNumber = Narrow(item.BRNumber);
  row.Gender = Narrow(item.Gender);
  row.Nationality = Narrow(item.Nationality);
  row.Birthday = Narrow(item.Birthday);
  row.ClientChineseName = Wide(item.ClientChineseName);
  return row;
}

}  // namespace

void ParseAccountBankList(const tagtagACCOUNT_BANK_LIST_RSP* reply, CApiDataAccountBankList& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    return AccountBankRow{Narrow(item.BankID), Narrow(item.BankAccountID), Narrow(item.Currency), item.IsDefault};
  });
}

void ParseAccountCommissionList(const tagACCOUNT_COMMISSION_LIST_RSP* reply, CApiDataAccountCommissionclass& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    return AccountCommissionRow{item.Channel, Narrow(item.CommissionClassID), ChannelText(item.Channel)};
  });
}

void ParseAccountInformationList(const tagACCOUNT_INFORMATION_LIST_RSP* reply, CApiDataAccountInfo& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    AccountInfoRow row;
    row.AccountType = Narrow(item.AccountType);
    row.AccountName = Narrow(item.AccountName);
    row.AccountChineseName = Wide(item.AccountChineseName);
    row.AccountNature = item.AccountNature;
    row.HandlingAE = Narrow(item.HandlingAE);
    row.AccountControl = item.AccountControl;
    row.Status = item.Status;
    row.ServiceType = item.ServiceType;
    row.FIFO = item.FIFO;
    row.MarginClassID = Narrow(item.MarginClassID);
    row.CommissionClassID = Narrow(item.CommissionClassID);
    row.MaxMarginLimitText = Limit(item.MaxMarginLimit);
    row.CreditLimitText = Limit(item.CreditLimit);
    row.PositionLimitText = Limit(item.PositionLimit);
    row.OrderLimitText = Limit(item.OrderLimit);
    row.TradeLotLimitText = Limit(static_cast<double>(item.TradeLotLimit));
    row.Comment = Wide(item.Comment);
    row.ShortKey = Narrow(item.ShortKey);
    row.FIFOText = account::AccountStringToken(account::kNoYesText, item.FIFO);
    row.PositionClassID = Narrow(item.PositionClassID);
    row.MonthLimitType = item.MonthLimitType;
    row.StrategyType = item.StrategyType;
    row.BullBearType = item.BullBearType;
    row.PriceDepthType = item.PriceDepthType;
    row.SymbolClassAllowID = Narrow(item.SymbolClassAllowID);
    row.RoutingClassID = Narrow(item.RoutingClassID);
    row.AllInOneMarginRights = item.AllInOneMarginRights;
    row.AllInOneMargin = item.AllInOneMargin;
    row.AccountOpenDate = Narrow(item.AccountOpenDate);
    row.AccountClosedDate = Narrow(item.AccountClosedDate);
    row.PingPongType = item.PingPongType;
    row.MMOrderType = item.MMOrderType;
    row.PingPong_2Type = item.PingPong_2Type;
    row.Currency = Narrow(item.Currency);
    row.EOS_MarginType = item.EOS_MarginType;
    row.AutoReverseType = item.AutoReverseType;
    row.AutoRearrangeCoverCallType = item.AutoRearrangeCoverCallType;
    row.TOPasCoverCallType = item.KVNasCoverCallType;
    row.ClientFeeType = item.ClientFeeType;
    return row;
  });
}

void ParseAccountTypeList(const tagACCOUNT_TYPE_LIST_RSP* reply, CApiDataAccountTypeList& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    return AccountTypeRow{Narrow(item.AccountID), Narrow(item.AccountType), Narrow(item.MarginableAccount),
                          Narrow(item.OpenDate),  Narrow(item.ClosedDate),  item.AccountVIP};
  });
}

void ParseAssociatedClientList(const tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP* reply, CApiDataAssClient& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    ClientRow row = ClientOf(item);
    row.Initial = Narrow(item.Initial);
    row.BirthYear = LeadingNumber(item.Birthday, 4);
    return row;
  });
}

void ParseClientsList(const tagCLIENTS_LIST_RSP* reply, CApiDataClientsList& rows) {
  if (reply != nullptr) rows.TableTotalItem = reply->TableTotalItem;
  ForEachItem(reply, rows, [](const auto& item) { return ClientOf(item); });
}

void ParseBankList(const tagtagBANK_LIST_RSP* reply, CApiDataBankList& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    BankRow row;
    std::memcpy(row.BankID, item.BankID, sizeof(row.BankID));
    row.BankName = Wide(item.BankName);
    return row;
  });
}

void ParseCommissionClassList(const tagCOMMISSINOCLASS_LIST_RSP* reply, CApiDataCommissionclass& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    return CommissionClassRow{Narrow(item.CommissionClassID), Narrow(item.Description)};
  });
}

void ParseContactList(const tagACCOUNT_CONTACT_LIST_RSP* reply, CApiDataContactInfo& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    return ContactRow{Narrow(item.AccountID),  item.SeqNo,          Wide(item.Attendee),
                      Wide(item.Address),      Narrow(item.HomeNo), Narrow(item.MobileNo),
                      Narrow(item.BusinessNo), Narrow(item.Email),  Narrow(item.FaxNo)};
  });
}

void ParseHandlingAEList(const tagHANDLING_AE_LIST_RSP* reply, CApiDataHandlingAEList& rows) {
  ForEachItem(reply, rows, [](const auto& item) { return HandlingAERow{Narrow(item.UserID), Narrow(item.UserName)}; });
}

void ParseAccountLoginChannelList(const tagACCOUNT_LOGIN_CHANNEL_LIST_RSP* reply,
                                  const CApiDataLoginChannel::ServiceTypeMap& service_types,
                                  CApiDataLoginChannel& rows) {
  ForEachItem(reply, rows, [&service_types](const auto& item) {
    LoginChannelRow row;
    row.AccountID = Narrow(item.AccountID);
    row.ClientID = Narrow(item.ClientID);
    row.ServiceType = item.ServiceType;
    row.CreateDateTime = Narrow(item.CreateDateTime);
    row.LastPasswordChangeDateTime = Narrow(item.LastPasswordChangeDateTime);
    row.LastLogonDateTime = Narrow(item.LastLogonDateTime);
    row.FailCountText.Format(u"%d", item.FailCount);
    row.FailLogonDateTime = Narrow(item.FailLogonDateTime);
    row.ServiceTypeText = ServiceTypeText(item.ServiceType, service_types);
    row.Status = item.Status;
    return row;
  });
}

void ParseMarginClassList(const tagMARGINCLASS_LIST_RSP* reply, CApiDataMarginclass& rows) {
  ForEachItem(reply, rows, [](const auto& item) {
    return MarginClassRow{Narrow(item.MarginClassID), Percent(item.DayMarginPercent), Percent(item.NightMarginPercent)};
  });
}

void ParseSystemSettingRequestQuery(const tagSYSTEM_SETTING_REQUESTQUERY_RSP* reply, CApiDataSystemClock& clock) {
  clock.ClockYear = reply != nullptr && reply->TotalItem > 0 ? LeadingNumber(reply->Clock, 4) : 0;
  if (clock.ClockYear == 0) clock.ClockYear = CurrentUtcYear();
}

CApiDataAccountBankList::CApiDataAccountBankList(const tagtagACCOUNT_BANK_LIST_RSP* reply) {
  ParseAccountBankList(reply, *this);
}
CApiDataAccountCommissionclass::CApiDataAccountCommissionclass(const tagACCOUNT_COMMISSION_LIST_RSP* reply) {
  ParseAccountCommissionList(reply, *this);
}
CApiDataAccountInfo::CApiDataAccountInfo(const tagACCOUNT_INFORMATION_LIST_RSP* reply) {
  ParseAccountInformationList(reply, *this);
}
CApiDataAccountTypeList::CApiDataAccountTypeList(const tagACCOUNT_TYPE_LIST_RSP* reply) {
  ParseAccountTypeList(reply, *this);
}
CApiDataAssClient::CApiDataAssClient(const tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP* reply) {
  ParseAssociatedClientList(reply, *this);
}
CApiDataClientsList::CApiDataClientsList(const tagCLIENTS_LIST_RSP* reply) { ParseClientsList(reply, *this); }
CApiDataBankList::CApiDataBankList(const tagtagBANK_LIST_RSP* reply) { ParseBankList(reply, *this); }
CApiDataCommissionclass::CApiDataCommissionclass(const tagCOMMISSINOCLASS_LIST_RSP* reply) {
  ParseCommissionClassList(reply, *this);
}
CApiDataContactInfo::CApiDataContactInfo(const tagACCOUNT_CONTACT_LIST_RSP* reply) { ParseContactList(reply, *this); }
CApiDataHandlingAEList::CApiDataHandlingAEList(const tagHANDLING_AE_LIST_RSP* reply) {
  ParseHandlingAEList(reply, *this);
}
CApiDataLoginChannel::CApiDataLoginChannel(const tagACCOUNT_LOGIN_CHANNEL_LIST_RSP* reply,
                                           const ServiceTypeMap& service_types) {
  ParseAccountLoginChannelList(reply, service_types, *this);
}
CApiDataMarginclass::CApiDataMarginclass(const tagMARGINCLASS_LIST_RSP* reply) { ParseMarginClassList(reply, *this); }
CApiDataSystemClock::CApiDataSystemClock(const tagSYSTEM_SETTING_REQUESTQUERY_RSP* reply) {
  ParseSystemSettingRequestQuery(reply, *this);
}
