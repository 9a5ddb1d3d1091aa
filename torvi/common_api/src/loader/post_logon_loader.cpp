/*
 * Loads the reference data needed after a logon and reports when the sign-on is complete.
 * StartLoading begins a numbered run and sends the requests through Send, which drops answers that
 * belong to an earlier run. Four parts complete a run: symbols, order display status, user and
 * titles, in whatever order they arrive. The display status comes last in a chain: symbol list,
 * symbol classes, system clock, then the order list. Handlers of those parts carry on after an
 * error and throw only at their end, so one failed request does not stop the sign-on.
 */
#include "loader/post_logon_loader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "broadcasts.h"
#include "comm_data/record_text.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/module_messages.h"
#include "common_api/order_display_status.h"
#include "config_store/file_database.h"
#include "loader/symbol_file_reader.h"
#include "mfc/string_conversion.h"
#include "mfc/wnd.h"
#include "sign_on/login_event.h"
#include "sign_on/sign_on_messages.h"
#include "symbols/parallel_chunks.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "torviapi/reply_records.h"
#include "torviapi/server_file_folder.h"
#include "torviapi/trade_push_records.h"
#include "win32/crt_time.h"
#include "win32/file.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace {

// Reported when the server supplied no usable symbols and no local symbol database can stand in.
constexpr int kSignOnFailedUnknown = 10;
constexpr char16_t kSymbolFileName[] = u"symbols.dat";
constexpr char kAllSymbols[] = "SELECT * FROM SymbolsDetails";
constexpr char kCountSymbols[] = "SELECT COUNT(*) FROM SymbolsDetails";

// The rows the symbol database holds (0 when it cannot tell): the whole table's list is made
// for them before it is read, instead of for the largest table there may be, which asked
// every sign-on for hundreds of megabytes.
std::size_t StoredSymbolCount() {
  std::vector<std::string> texts;
  int rows = 0;
  int columns = 0;
  // A single count comes back as one row and one column but two texts, and the number is read from
  // the second. Any other shape gives 0, and the list then simply grows as it is read.
  if (!CFileDataBase::GetInstance()->ExecSQL(kCountSymbols, {}, texts, rows, columns) || rows != 1 || columns != 1 ||
      texts.size() != 2) {
    return 0;
  }
  return std::strtoull(texts[1].c_str(), nullptr, 10);
}

void NotifyLoginStatus(int state) {
  if (ILoginEvent* event = ILoginEvent::m_pEvent) event->NotifyLoginStatus(state);
}

// Gives null when there is no main window or its handle no longer exists; the callers test for
// that before they post or send.
HWND MainWindow() {
  CWnd* window = CCommData::GetInstance()->GetMainWnd();
  HWND handle = window ? window->GetSafeHwnd() : nullptr;
  return handle && IsWindow(handle) ? handle : nullptr;
}

std::string AccountID() {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  // The field may be filled to its end without a terminating zero, hence the bounded length.
  return std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
}

using common_api::FieldText;

// The reply record of an answer without an error; an error answer is reported through the
// API thread's catcher (CAPIException) and stores nothing.
template <typename Reply>
const Reply* ReplyOrThrow(const boost::shared_ptr<CAPITrait>& handle) {
  // The exception is thrown as a pointer, so it has to be caught as one. An answer of another type
  // gives null from the cast, which the callers must allow for.
  if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
  return dynamic_cast<const Reply*>(handle->m_pAPIStruct);
}

// The items of a list answer, `count` of them.
template <typename Reply, typename Item, typename Store>
void StoreItems(const Reply* reply, int count, Item* items, Store store) {
  // A missing reply or list stores nothing, and a count of zero or less does the same.
  if (!reply || !items) return;
  for (int i = 0; i < count; ++i) store(&items[i]);
}

// "YYYYMMDDhhmmssmmm" as local time; nothing when the text is not a usable time from 1970
// on.
std::optional<__time64_t> ClockTime(const char* text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
  // Six fields are enough: the milliseconds may be missing, and they are not used even when
  // present.
  if (std::sscanf(text, "%04d%02d%02d%02d%02d%02d%03d", &year, &month, &day, &hour, &minute, &second, &milliseconds) <
      6)
    return std::nullopt;
  const bool in_range = year >= 1970 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 &&
                        minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
  if (!in_range) return std::nullopt;
  // tm counts years from 1900 and months from 0, so both are shifted here.
  struct tm fields = {};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // Lets the C library decide whether daylight saving time applies at that moment.
  fields.tm_isdst = -1;
  // The library also rewrites fields: 31 April comes back as 1 May, so its day no longer equals
  // the 31 that was read. That difference, or a negative time, marks the text as unusable.
  const __time64_t time = _mktime64(&fields);
  // A day beyond its month's end is normalised by the C library into the next month.
  if (time < 0 || fields.tm_mday != day) return std::nullopt;
  return time;
}

// Tells an answer made up of a lost or unsent request from a real error reply of the server; a
// null handle is not a failure.
bool IsConnectionFailure(const boost::shared_ptr<CAPITrait>& handle) {
  const error_rsp* error = handle ? handle->m_pRspError : nullptr;
  return error && (error->ErrNo == kReplyErrNotSent || error->ErrNo == kReplyErrConnectionLost);
}

}  // namespace

CPostLogonLoader* CPostLogonLoader::GetInstance() {
  static CPostLogonLoader instance;
  return &instance;
}

CPostLogonLoader::CPostLogonLoader() = default;
CPostLogonLoader::~CPostLogonLoader() = default;

void CPostLogonLoader::SetAccountID(const std::string& account_id) {
  std::lock_guard<std::mutex> hold(account_lock_);
  account_id_ = account_id;
}

// Ties an answer to the run that asked for it. The reply handler gets the run number, so that it
// can pass it on to SetReady or to further requests, and is not called once a newer run has begun.
void CPostLogonLoader::Send(std::uint64_t run, boost::shared_ptr<CAPITrait> handle, ReplyFunction reply) {
  handle->m_pVistor = this;
  handle->m_fnCallback = [this, run, reply](const boost::shared_ptr<CAPITrait>& answered, Reply*) {
    // A request the lost connection left unanswered tells nothing of the list: the logon
    // after the reconnect runs the loading again and asks anew.
    if (IsConnectionFailure(answered)) return;
    if (readiness_.Current(run)) (this->*reply)(run, answered);
  };
  handle->Request();
}

// Runs after a logon, and again after the logon that follows a reconnect. The requests do not wait
// for each other; only the answers to the symbol list, the symbol classes and the system clock
// start further steps.
void CPostLogonLoader::StartLoading() {
  // Begins the run before anything is sent, so that each request below carries the new number and
  // late answers to the old run are dropped.
  const std::uint64_t run = readiness_.Begin();
  const std::string account = AccountID();
  CCommData* cache = CCommData::GetInstance();

  auto details = CAPI_account_details_list::CreateInstance();
  common_api::StoreText(details->GetData().AccountID, account);
  Send(run, details, &CPostLogonLoader::OnAccountDetails);
  Send(run, CAPI_SymbolClassAllowList::CreateInstance(), &CPostLogonLoader::OnClassAllowList);
  auto symbols = CAPI_load_all_symbols_list_field::CreateInstance();
  // Sends the version of the local symbol database; OnLoadAllSymbolsList compares the answer with
  // it to decide whether a new file must be imported.
  symbols->m_data.DateTime = CFileDataBase::GetInstance()->GetVersion();
  Send(run, symbols, &CPostLogonLoader::OnLoadAllSymbolsList);
  // An account executive's logon answers its own ID, which names no account and trades in no
  // currency: the executive deals in those of all its clients, which no account asks for.
  auto currencies = CAPI_account_currency_list::CreateInstance();
  currencies->SetData(common_api::LogonAccountID() == account ? account : std::string(), std::string());
  Send(run, currencies, &CPostLogonLoader::OnAccountCurrencies);
  Send(run, CAPI_client_notice_list::CreateInstance(), &CPostLogonLoader::OnClientNotice);
  // Given no callback, so this early load does not count towards the run. The display status is
  // marked ready by the second call, made in OnSystemClock.
  COrderDisplayStatus::GetInstance()->Initalize(boost::function<void()>());
  Send(run, CAPI_ExchangeMarketListField::CreateInstance(), &CPostLogonLoader::OnExchangeMarkets);
  auto underlyings = CAPI_Req_Exchange_symbolunderlying_list::CreateInstance();
  common_api::StoreText(underlyings->m_data.Exchange, "HKF");
  Send(run, underlyings, &CPostLogonLoader::OnUnderlyings);
  Send(run, CAPI_error_code_list_field::CreateInstance(), &CPostLogonLoader::OnErrorCodes);
  Send(run, CAPI_system_general_settings_list::CreateInstance(), &CPostLogonLoader::OnGeneralSettings);
  // The rights of the user's title come from these two (UpdateRight).
  auto user = CAPI_user_master_list_field::CreateInstance();
  std::u16string user_name;
  std::u16string password;
  cache->GetLogindata(user_name, password);
  // In the protocol's code page, as the logon named the user, whatever the user's locale.
  common_api::StoreText(user->GetData().UserID, std::string(static_cast<LPSTR>(CW2A(user_name.c_str(), CP_ACP))));
  Send(run, user, &CPostLogonLoader::OnUserMaster);
  Send(run, CAPI_title_master_list_Field::CreateInstance(), &CPostLogonLoader::OnTitleMaster);
  cache->init();
  Send(run, CAPI_others_order_color_list::CreateInstance(), &CPostLogonLoader::OnOtherBrokerColours);
  // These pushes are registered with this object as their owner and reach it outside Send, so they
  // are not tied to a run.
  Broadcasts()->RegExchangeTradeDatePush(this, boost::bind(&CPostLogonLoader::OnExchangeTradeDatePush, this,
                                                           boost::placeholders::_1, boost::placeholders::_2));
  const std::string wide_round_trip(
      static_cast<LPSTR>(CW2A(static_cast<LPWSTR>(CA2W(account.c_str(), CP_ACP)), CP_ACP)));
  Broadcasts()->RegClientOnlinePush(
      wide_round_trip, this,
      boost::bind(&CPostLogonLoader::OnClientOnlinePush, this, boost::placeholders::_1, boost::placeholders::_2));
  if (HWND window = MainWindow()) PostMessage(window, kWmTradeDateChanged, 0, 0);
}

void CPostLogonLoader::QuerySystemClock(const CString& query_name) {
  auto handle = CAPI_system_setting_requestqueryField::CreateInstance();
  common_api::StoreText(handle->GetData().QueryName,
                        std::string(static_cast<LPSTR>(CW2A(static_cast<LPCWSTR>(query_name), CP_THREAD_ACP))));
  // Uses the newest run. OnExchangeSymbolClassList gets here only through Send, which has just
  // checked that its own run is the current one.
  Send(readiness_.run(), handle, &CPostLogonLoader::OnSystemClock);
}

// A new run may begin between the check in Send and this call. LoadingReadiness checks the number
// again under its lock, so a late part changes nothing, and only the part that completes the run
// sends kSignOnComplete.
void CPostLogonLoader::SetReady(std::uint64_t run, common_api::LoadingReadiness::Part part) {
  if (readiness_.SetReady(run, part)) NotifyLoginStatus(kSignOnComplete);
}

void CPostLogonLoader::OnOrderDisplayStatusReady(std::uint64_t run) {
  // This call comes from COrderDisplayStatus and not through Send, so the run has to be checked
  // here.
  if (!readiness_.Current(run)) return;
  NotifyLoginStatus(kSignOnLoadStep);
  SetReady(run, common_api::LoadingReadiness::kDisplayStatus);
}

// Reference lists ---------------------------------------------------------------------------

void CPostLogonLoader::OnAccountDetails(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = ReplyOrThrow<tagASSOCIATED_ACCOUNT_LIST_RSP>(handle);
  // The arguments are evaluated before StoreItems can test the list, so a null list must be caught
  // in each of them.
  StoreItems(list, list ? list->TotalItem : 0, list ? list->Items : nullptr,
             [](const AccountCache::AccountRecord* item) { CCommData::GetInstance()->AddSubAccount(item); });
}

void CPostLogonLoader::OnClassAllowList(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = ReplyOrThrow<SymbolClassAllowListRsp>(handle);
  StoreItems(list, list ? list->TotalItem : 0, list ? list->Items : nullptr,
             [](const MarketClassCache::AllowItem* item) { CCommData::GetInstance()->AddClassLevel(item); });
}

void CPostLogonLoader::OnAccountCurrencies(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  auto* list = dynamic_cast<tagACCOUNT_CURRENCY_LIST_RSP*>(handle->m_pAPIStruct);
  // An error is not thrown here; without a list no currencies are added and no rates are followed.
  if (!list || !list->Items) return;
  for (int i = 0; i < list->TotalItem; ++i) {
    // The currency is stored before its rate pushes are asked for, since those end in
    // UpdateForexItem.
    CCommData::GetInstance()->AddCurrencyItem(&list->Items[i]);
    const std::string code = FieldText(list->Items[i].Currency);
    // Each currency is registered once for each of the two exchanges, so three currencies make six
    // registrations.
    for (const char* exchange : {"NHK", "HKF"}) {
      Broadcasts()->RegForexRatePush(
          code, exchange, this,
          boost::bind(&CPostLogonLoader::OnForexRatePush, this, boost::placeholders::_1, boost::placeholders::_2));
    }
  }
}

void CPostLogonLoader::OnClientNotice(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* notice = ReplyOrThrow<tag_CLIENT_NOTICE_LIST_RSP>(handle);
  if (!notice) return;
  CCommData::GetInstance()->SetEmailNotification(notice->ExeNotReceive);
  CCommData::GetInstance()->SetEmailNotificationForLogon(notice->LogonNotReceive);
}

void CPostLogonLoader::OnExchangeMarkets(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = ReplyOrThrow<ExchangeMarketListRsp>(handle);
  StoreItems(list, list ? list->TotalItem : 0, list ? list->Items : nullptr,
             [](const MarketClassCache::MarketItem* item) { CCommData::GetInstance()->AddExchangeMarket(item); });
}

void CPostLogonLoader::OnUnderlyings(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = ReplyOrThrow<tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP>(handle);
  StoreItems(list, list ? list->TotalItem : 0, list ? list->Items : nullptr,
             [](const SymbolCache::UnderlyingItem* item) { CCommData::GetInstance()->AddUnderLying(item); });
}

void CPostLogonLoader::OnErrorCodes(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = ReplyOrThrow<tagERROR_CODE_LIST_RSP>(handle);
  StoreItems(list, list ? list->TotalItem : 0, list ? list->Items : nullptr,
             [](const EnumerationTexts::ErrorItem* item) { CCommData::GetInstance()->AddErroItem(item); });
}

void CPostLogonLoader::OnGeneralSettings(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* settings = ReplyOrThrow<system_general_settings_list_t>(handle);
  if (!settings) return;
  CCommData* cache = CCommData::GetInstance();
  cache->AddMaintainMarginPercent(settings->MaintainMarginPercent, settings->MaintainMarginPercent_EO,
                                  settings->MaintainMarginPercent_GFIO);
  cache->SetForceUpgradeFlag(FieldText(settings->TORVIClnt_ForceUpgrade));
  cache->SetForceUpgradeVersion(FieldText(settings->TORVIClnt_ForceVersion));
}

void CPostLogonLoader::OnOtherBrokerColours(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = dynamic_cast<const tagOTHERS_ORDER_COLOR_LIST_RSP*>(handle->m_pAPIStruct);
  // An error is passed over without a throw, because the call at the end has to be reached in any
  // case.
  if (!handle->m_pRspError && list && list->Items) {
    for (int i = 0; i < list->TotalItem; ++i) {
      const auto& item = list->Items[i];
      CCommData::GetInstance()->AddOthersOrderColor(FieldText(item.BrokerID), static_cast<char>(item.Color_R),
                                                    static_cast<char>(item.Color_G), static_cast<char>(item.Color_B));
    }
  }
  // Runs whether or not colours were received, so the symbol search list does not depend on the
  // success of this request.
  CCommData::GetInstance()->PrepareListForSymbolSearch();
}

void CPostLogonLoader::OnSettleClasses(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = dynamic_cast<const tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL_RSP*>(handle->m_pAPIStruct);
  // Errors and empty answers leave the settle classes as they are; nothing waits for this list.
  if (handle->m_pRspError || !list || !list->Items) return;
  for (int i = 0; i < list->ItemCount; ++i) {
    CCommData::GetInstance()->AddSettleSymbolClass(FieldText(list->Items[i].SymbolClass),
                                                   FieldText(list->Items[i].Settle_SymbolClass));
  }
}

// An error leaves the rights closed, but the sign-on does not wait for them.
void CPostLogonLoader::OnUserMaster(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = dynamic_cast<const tagUSER_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  if (!handle->m_pRspError && list && list->Items && list->TotalItem > 0) {
    CCommData::GetInstance()->SetUserMaster(&list->Items[0]);
    // The rights need both the user and the titles, whose answers can come in either order. Both
    // handlers therefore call UpdateRight, and the later one works with both sets of data.
    CCommData::GetInstance()->UpdateRight();
  }
  // Must come before the throw below, which leaves the function; otherwise a failed request would
  // keep the sign-on waiting for this part.
  SetReady(run, common_api::LoadingReadiness::kUser);
  if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
}

void CPostLogonLoader::OnTitleMaster(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* list = dynamic_cast<const tagTITLE_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  if (!handle->m_pRspError && list && list->Items) {
    // All titles are stored before the rights are worked out once from the full set.
    for (int i = 0; i < list->TotalItem; ++i) CCommData::GetInstance()->AddTitleMaster(&list->Items[i]);
    CCommData::GetInstance()->UpdateRight();
  }
  // Marked ready even after an error, and before the throw, for the same reason as in
  // OnUserMaster.
  SetReady(run, common_api::LoadingReadiness::kTitles);
  if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
}

// Symbols -----------------------------------------------------------------------------------

void CPostLogonLoader::OnLoadAllSymbolsList(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle) {
  // Both requests go out before the symbols are handled, so they do not depend on how that ends.
  // The class list starts the chain that leads through the system clock to the order display
  // status, without which the run never completes.
  Send(run, CAPI_exchange_symbolclass_list_field::CreateInstance(), &CPostLogonLoader::OnExchangeSymbolClassList);
  Send(run, CAPI_symbolclass_physicalsettle_listall::CreateInstance(), &CPostLogonLoader::OnSettleClasses);
  CFileDataBase* database = CFileDataBase::GetInstance();
  const auto* reply = dynamic_cast<const load_all_symbols_list_rsp*>(handle->m_pAPIStruct);
  // Without a usable answer the stored symbols serve. This is done before the throw, because the
  // run still needs its symbols.
  if (handle->m_pRspError || !reply || reply->Failed) {
    KeepLocalDatabase(run);
    if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
    return;
  }
  // Equal versions mean that the local database is up to date, so it is read and no file is
  // imported.
  if (reply->DateTime == database->GetVersion()) {
    LoadFromLocalDatabase(run);
    return;
  }
  const std::optional<std::u16string> folder = ServerFileFolder();
  if (!folder) {
    KeepLocalDatabase(run);
    return;
  }
  const CString path((*folder + u"/" + kSymbolFileName).c_str());
  const bool imported = ImportSymbolsFile(path);
  // The file is removed whether or not the import worked. Its reader was local to
  // ImportSymbolsFile and is gone by now.
  DeleteFileW(path);
  if (!imported) {
    KeepLocalDatabase(run);
    return;
  }
  // Only the import path marks the symbols here; on the other paths LoadFromLocalDatabase does it.
  SetReady(run, common_api::LoadingReadiness::kSymbols);
}

// Replaces the symbol table with the contents of the file and fills the cache from the same
// records. Returns false only when the file cannot be opened, which is found out before the old
// table is touched.
bool CPostLogonLoader::ImportSymbolsFile(const CString& path) {
  common_api::SymbolFileReader file;
  if (!file.Open(std::u16string(static_cast<LPCWSTR>(path)))) {
    LOG(ERROR) << "The symbol file is missing or not whole; the symbol database is kept";
    return false;
  }
  CFileDataBase* database = CFileDataBase::GetInstance();
  database->ReOpenSymbolsDetailsDBFile();
  // The order matters: the old table goes, the new one is created, and only then can the insert be
  // prepared for it.
  database->DropDataBaseTable(u"SymbolsDetails");
  database->CreateTable();
  database->SetupBindingValueForInsert();
  database->BeginTrans();
  // Stands between BeginTrans and EndTrans along with the inserts, so the new version number and
  // its rows are written together.
  database->UpdateVersion(file.version());
  CCommData* cache = CCommData::GetInstance();
  // Done before the worker starts to add its records, as the number of records is already known
  // from the file.
  cache->MakeRoomForSymbolDetails(static_cast<std::size_t>(file.count()));
  // The cache takes its copies meanwhile on a worker, in the file's order as before, so that
  // of two records of one symbol the later is kept; the database takes its rows here.
  common_api::BackgroundWork cache_fill([&file, cache] {
    // The worker has a record buffer of its own, because the loop below reads the same file into
    // another one at the same time.
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
    for (int i = 0; i < file.count(); ++i) {
      file.Read(i, &record);
      cache->AddToSymbolDetailTempMap(FieldText(record.Symbol), &record);
    }
  });
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  for (int i = 0; i < file.count(); ++i) {
    file.Read(i, &record);
    database->BindValue(&record);
  }
  // The worker refers to the local file reader, so it must finish before this function returns.
  // The caller then marks the symbols ready with the cache completely filled.
  cache_fill.Wait();
  database->EndTrans();
  database->FinalizeBindingValueForInsert();
  return true;
}

// Falls back on the symbols stored earlier. A version of -1 means there are none: the failure is
// reported, the symbols are not marked ready, and this run never reports completion.
void CPostLogonLoader::KeepLocalDatabase(std::uint64_t run) {
  if (CFileDataBase::GetInstance()->GetVersion() != -1) {
    LoadFromLocalDatabase(run);
    return;
  }
  NotifyLoginStatus(kSignOnFailedUnknown);
}

void CPostLogonLoader::LoadFromLocalDatabase(std::uint64_t run) {
  std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> records;
  // Reserves for the counted rows; a count of 0 only means that the vector grows while it is read.
  records.reserve(StoredSymbolCount());
  CFileDataBase::GetInstance()->GetSymbolsBySql(kAllSymbols, {}, records);
  CCommData::GetInstance()->LoadSymbolDetailIntoTempMap(records);
  // Comes last, since it may complete the run and report the sign-on, and the cache must hold the
  // symbols by then.
  SetReady(run, common_api::LoadingReadiness::kSymbols);
}

void CPostLogonLoader::OnExchangeSymbolClassList(std::uint64_t, const boost::shared_ptr<CAPITrait>& handle) {
  // Asked for before the answer is examined, because ReplyOrThrow may leave the function and the
  // chain to the order display status has to go on regardless.
  QuerySystemClock(u"Clock");
  const auto* list = ReplyOrThrow<ExchangeSymbolClassListRsp>(handle);
  StoreItems(list, list ? list->TotalItem : 0, list ? list->Items : nullptr,
             [](const MarketClassCache::ClassItem* item) { CCommData::GetInstance()->AddSymbolClass(item); });
  NotifyLoginStatus(kSignOnLoadStep);
}

void CPostLogonLoader::OnSystemClock(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle) {
  const auto* reply = dynamic_cast<const tagSYSTEM_SETTING_REQUESTQUERY_RSP*>(handle->m_pAPIStruct);
  std::optional<__time64_t> time;
  if (!handle->m_pRspError && reply) {
    // One byte longer than the field and filled with zeros, so the text is terminated even when
    // the server uses the full length.
    char clock[sizeof(reply->Clock) + 1] = {};
    std::memcpy(clock, reply->Clock, strnlen(reply->Clock, sizeof(reply->Clock)));
    time = ClockTime(clock);
    if (!time) LOG(WARNING) << "The server's clock text \"" << clock << "\" is no time; the local time serves";
  }
  // An error, a missing reply or an unusable text leaves time empty, and the local clock is taken
  // instead.
  CCommData::GetInstance()->SetServerTime(CTime(time ? *time : _time64(nullptr)));
  // Started after a failed clock request too. The run number is bound into the callback, so an
  // answer that arrives after a new run has begun is ignored.
  COrderDisplayStatus::GetInstance()->Initalize(boost::bind(&CPostLogonLoader::OnOrderDisplayStatusReady, this, run));
  if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
}

// Pushes ------------------------------------------------------------------------------------

void CPostLogonLoader::OnExchangeTradeDatePush(const boost::shared_ptr<BasePushRespond>& push, Reply* closure) {
  // The work is not done here but handed back in closure for the caller to run; without a closure
  // there is nowhere to put it. The function captures the shared pointer, which keeps the record
  // alive until then.
  if (!closure) return;
  *closure = [this, push] {
    const auto* dates = dynamic_cast<const ExchangeTradeDatePushRsp*>(push.get());
    CCommData::GetInstance()->UpdateTradeDate(dates);
    // The first two pushes after the program starts only fill the table.
    const int seen = trade_date_pushes_.fetch_add(1);
    // seen is the count before this push: 0 and 1 for the first two, so the third is the first
    // that can notify the window. The counter is not reset when a new run starts, and pushes
    // without dates are counted as well.
    if (seen >= 2 && dates && dates->Count != 0) {
      if (HWND window = MainWindow()) PostMessage(window, kWmTradeDateChanged, 0, 0);
    }
  };
}

void CPostLogonLoader::OnClientOnlinePush(const boost::shared_ptr<BasePushRespond>& push, Reply*) {
  if (!push) return;
  // The window gets a bare pointer to the record. SendMessage waits for the window to handle it
  // while push still holds the record; a posted message could arrive after the record was freed.
  if (HWND window = MainWindow()) SendMessage(window, kWmClientNotice, reinterpret_cast<WPARAM>(push.get()), 0);
}

void CPostLogonLoader::OnForexRatePush(const boost::shared_ptr<BasePushRespond>& push, Reply*) {
  CCommData::GetInstance()->UpdateForexItem(dynamic_cast<const tagFOREX_RATE_PUSH_RSP*>(push.get()));
}
