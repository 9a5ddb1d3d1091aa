// A CTorviSpi that keeps what the engine hands it, for the API object's tests.

#ifndef TORVIAPI_TESTS_RECORDING_SPI_FOR_TESTING_H_
#define TORVIAPI_TESTS_RECORDING_SPI_FOR_TESTING_H_

#include <memory>
#include <string>
#include <vector>

#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/torvi_spi.h"
#include "torviapi/trade_push_records.h"

// Takes ownership of the logon, logoff, status and new-symbols records by moving the raw pointers
// into unique_ptr members, so a test can inspect them later and they are freed with this object.
// Logon and logoff keep only the latest answer beside a call counter, while pushes, sent XML and
// handled errors are appended in arrival order.
class RecordingSpi : public CTorviSpi {
 public:
  void OnRtn_system_status_push(system_status_push_rsp* rsp) override { system_statuses.emplace_back(rsp); }
  void OnRtn_ae_status_push(ae_status_push_rsp* rsp) override { ae_statuses.emplace_back(rsp); }
  void OnRsp_Logon(const std::string& session_code, logon_rsp* rsp, error_rsp* error) override {
    logon_session_code = session_code;
    // A second logon answer frees and replaces the first, so logon_calls is what tells one answer
    // from two.
    logon.reset(rsp);
    logon_error.reset(error);
    ++logon_calls;
  }
  void OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) override {
    logoff.reset(rsp);
    logoff_error.reset(error);
    ++logoff_calls;
  }
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp*) override { ++unexpected_calls; }
  void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp*, error_rsp*) override { ++unexpected_calls; }
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) override {
    // A null rsp is appended as well, so the size of new_symbols counts the calls, with or without
    // an error.
    new_symbols.emplace_back(rsp);
    new_symbols_errors += error != nullptr;
  }
  void SendXml(const std::string& xml) override { sent.push_back(xml); }
  void OnRsp_HandleError(korvane::net::Error code) override { handled_errors.push_back(code); }
  void Disconnect() override { ++unexpected_calls; }

  std::vector<std::string> sent;
  std::string logon_session_code;
  std::unique_ptr<logon_rsp> logon;
  std::unique_ptr<error_rsp> logon_error;
  int logon_calls = 0;
  std::unique_ptr<logoff_rsp> logoff;
  std::unique_ptr<error_rsp> logoff_error;
  int logoff_calls = 0;
  std::vector<int> handled_errors;
  std::vector<std::unique_ptr<system_status_push_rsp>> system_statuses;
  std::vector<std::unique_ptr<ae_status_push_rsp>> ae_statuses;
  std::vector<std::unique_ptr<tagNEW_SYMBOLS_LIST_RSP>> new_symbols;
  int new_symbols_errors = 0;
  // Stays 0 unless one of the three callbacks that keep nothing is called.
  int unexpected_calls = 0;
};

#endif  // TORVIAPI_TESTS_RECORDING_SPI_FOR_TESTING_H_
