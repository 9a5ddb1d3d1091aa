// Where the trade session's received documents leave the API object: the input is one
// text, handed to the API object's dispatch as trade_dispatch does, but with the real exits
// (nothing overridden): replies go to the request-handle registry and pushes to the
// broadcast manager. Before each input a handle of every request type waits under its own
// reference number, so that a reply that names a reference is delivered to a handle of
// whatever type that reference belongs to, as a server may answer one request with
// another's reply; every push type has subscribers for a few keys. Each delivered handle
// must hold exactly one of its records; what was not answered is dropped after the input.
#include <string>
#include <vector>

#include "freeing_torvi_spi.h"
#include "fuzz_support.h"
#include "inline_context_delegate.h"
#include "torvi_api_impl.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/parser_registry.h"
#include "torviapi/server_file_folder.h"

namespace {

using Handle = boost::shared_ptr<CAPITrait>;
using Factory = Handle (*)();

// Every request handle type that can be made without a record or a setting.
#define TORVI_FUZZ_FACTORY(Class) +[]() -> Handle { return Class::CreateInstance(); },
#define TORVI_FUZZ_FACTORY_DEFAULT(Class) TORVI_FUZZ_FACTORY(Class)
#define TORVI_FUZZ_FACTORY_BOTH(Class) TORVI_FUZZ_FACTORY(Class)
#define TORVI_FUZZ_FACTORY_BOTH_MUTABLE(Class) TORVI_FUZZ_FACTORY(Class)
#define TORVI_FUZZ_FACTORY_RECORD(Class)
#define TORVI_FUZZ_FACTORY_POINTER(Class)
#define TORVI_FUZZ_FACTORY_NULLABLE_POINTER(Class)
#define TORVI_HANDLE(Class, Record, Api, Operation, Access, Form) TORVI_FUZZ_FACTORY_##Form(Class)
#define TORVI_HANDLE_NO_RECORD(Class, Api, Operation) TORVI_FUZZ_FACTORY(Class)
const Factory kFactories[] = {
#include "torviapi/api_handles.inc"
    TORVI_FUZZ_FACTORY(CAPI_account_currency_list) TORVI_FUZZ_FACTORY(CAPI_cashvoucher_history_list)
        TORVI_FUZZ_FACTORY(CAPI_split_order_history_list) TORVI_FUZZ_FACTORY(CAPI_credit_orders_history_list)
            TORVI_FUZZ_FACTORY(CAPI_client_allposition_queryvalue) TORVI_FUZZ_FACTORY(CAPI_client_credit_orders_list)
                TORVI_FUZZ_FACTORY(CAPI_client_orderdetails_list) TORVI_FUZZ_FACTORY(CAPI_ae_orderfill_split_list)
                    TORVI_FUZZ_FACTORY(CAPI_symbol_clearingtrade_list)
                        TORVI_FUZZ_FACTORY(CAPI_credit_order_requesthandle)
                            TORVI_FUZZ_FACTORY(CAPI_exchange_symbols_longpricedepth_list)
                                TORVI_FUZZ_FACTORY(CAPI_set_download_report_file_directory)
                                    TORVI_FUZZ_FACTORY(CAPI_cashvouchermethod_list)
                                        TORVI_FUZZ_FACTORY(CAPI_client_cashvoucher_marklist)
                                            TORVI_FUZZ_FACTORY(CAPI_client_orderfill_requestack_field)
                                                TORVI_FUZZ_FACTORY(CAPI_user_master_insert_field)
                                                    TORVI_FUZZ_FACTORY(CAPI_simple_order_detail_list)};
#undef TORVI_HANDLE
#undef TORVI_HANDLE_NO_RECORD

// The subscribers' owner, and the keys they subscribe.
char g_visitor;
const char* const kTexts[] = {"A1", "S1", "HSIZ4"};

void Delivered(const Handle& handle, boost::function<void()>*) {
  FUZZ_CHECK((handle->m_pAPIStruct == nullptr) != (handle->m_pRspError == nullptr));
}

void Pushed(const boost::shared_ptr<BasePushRespond>& record, boost::function<void()>*) {
  FUZZ_CHECK(record != nullptr);
}

// One subscription of every push type per key: the shapes of broadcast_registrations.inc.
void SubscribeEverything(CBroadcastManage& manager) {
  const PushCallback callback = &Pushed;
  const auto margin = static_cast<korvane_common::MarginAccountTypeType>(0);
  for (const char* text : kTexts) {
    const std::string key = text;
    const RegSymbolInfoWarp symbol(text, true);
#define BROADCAST_KEYLESS(reg, unreg, type) manager.reg(&g_visitor, callback);
#define BROADCAST_SYMBOLS(reg, unreg, type) manager.reg(symbol, &g_visitor, callback);
#define BROADCAST_SYMBOL(reg, unreg, type) manager.reg(symbol, &g_visitor, callback);
#define BROADCAST_TEXT(reg, unreg, type) manager.reg(key, &g_visitor, callback);
#define BROADCAST_TEXT_BY_VALUE(reg, unreg, type) manager.reg(key, &g_visitor, callback);
#define BROADCAST_UPPER_TEXT(reg, unreg, type) manager.reg(key, &g_visitor, callback);
#define BROADCAST_TWO_TEXTS(reg, unreg, type) manager.reg(key, "HKD", &g_visitor, callback);
#define BROADCAST_TEXT_MARGIN(reg, unreg, type) manager.reg(key, margin, &g_visitor, callback);
#define BROADCAST_TEXT_MARGIN_TEXT(reg, unreg, type) manager.reg(key, margin, "HKD", &g_visitor, callback);
#define BROADCAST_OPTION_STAT(reg, unreg, type) manager.reg(key, "HKF", "2412", "1", "C", &g_visitor, callback);
#include "torviapi/broadcast_registrations.inc"
  }
}

struct Exits {
  Exits() : delegate(&manager) {
    SetServerFileFolderForTesting(fuzz::FreshFolder("program").string());
    SubscribeEverything(manager);
    api.RegisterTorviSpi(&spi);
  }
  CBroadcastManage manager;
  fuzz::InlineContextDelegate delegate;
  fuzz::FreeingTorviSpi spi;
  CTorviApi::Impl api;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  // The exits end with the process, before the libraries' statics made ahead of them; left
  // alive to the end, the leak check at exit reported the items of the trade-date push that
  // the broadcast manager still kept.
  static Exits exits;
  CAPITraitManage* registry = CAPITraitManage::GetInstance();
  for (int reference = 0; reference < static_cast<int>(std::size(kFactories)); ++reference) {
    Handle handle = kFactories[reference]();
    handle->m_pVistor = &g_visitor;
    handle->m_fnCallback = &Delivered;
    registry->AddAPIReq(reference, handle);
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  exits.api.HandleReadXml(text);
  exits.delegate.RunPosted();
  registry->RemvoeAllAPIReq();
  return 0;
}
