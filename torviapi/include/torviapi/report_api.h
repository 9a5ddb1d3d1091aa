// CTorviReportApi: the client side of the report server conversation. It builds the report
// requests and the two push registrations as XML texts, parses the server's replies and
// pushes into the records of torviapi/report_records.h, and writes downloaded report PDFs
// into its download folder.
//
// Requests run on the calling thread (any thread, each text built in its own document);
// each returns the reference number its text carries. HandleReadXml and HandleReadStream
// are called on the report session's receiving thread, one at a time. The download folder
// may be set from another thread while a download is written.
//
// Calling order: CreateTorviApi; RegisterTorviSpi; requests and received traffic; Release,
// once the session has stopped calling in. Without a registered interface requests have no
// way out (they are dropped) and nothing received is parsed.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPORT_API_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPORT_API_H_

#include <cstdint>
#include <string>

#include "torviapi/report_records.h"

class CTorviReportSpi;

namespace korvane_common {
enum PacketOption : std::uint8_t;
}  // namespace korvane_common

class CTorviReportApi {
 public:
  class Impl;

  CTorviReportApi(const CTorviReportApi&) = delete;
  CTorviReportApi& operator=(const CTorviReportApi&) = delete;

  // A new object with both handler tables filled; the caller owns it until Release.
  static CTorviReportApi* CreateTorviApi();
  // Closes a download left unfinished (its partial file is removed), then destroys the
  // implementation and the object.
  void Release();

  // Stores `spi` (not owned); a later call replaces it.
  void RegisterTorviSpi(CTorviReportSpi* spi);
  // The connection belongs to the session object: no effect, always true.
  bool Disconnect();

  // One received XML text: a reply or a push.
  void HandleReadXml(const std::string& xml);
  // One received binary packet; only file-transfer packets (types 1025 and 1026) are used.
  // `option` is not used; `length` bounds everything read from `data`.
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option);

  // Requests.
  int api_request_report_class_list();
  int api_request_report_list();
  int api_request_report_settings_list();
  int api_request_report_orders_list(report_orders_list_field_t* field);
  int api_request_report_list_update(_report_list_update_field_t* field);
  int api_report_archive_request_create(_report_archive_request_create_field_t* field);
  int report_pdf_request_create(_report_pdf_request_create_field_t* field);
  int api_request_download_report_pdf(_download_report_pdf_field_t* field);
  int api_request_report_task_list(report_task_list_field* field);
  int api_request_report_task_insert(report_task_insert_field* field);
  int api_request_report_task_update(report_task_update_field* field);
  int api_request_report_task_delete(report_task_delete_field* field);
  int api_request_generate_report_task_list(generate_report_task_list_field* field);
  int api_request_generate_report_task_insert(generate_report_task_insert_field* field);
  int api_request_generate_report_task_update(generate_report_task_update_field* field);
  int api_request_generate_report_task_delete(generate_report_task_delete_field* field);

  // Push registration: non-zero registers, zero withdraws.
  int register_report_push(int action);
  int register_report_task_push(int action);

  // The folder downloaded PDFs are written to (a Windows path, "\" or "/" separators). A
  // "\" is appended when it does not end with one; the previous folder is replaced. Until
  // a folder is set, or with an empty one, downloads are dropped.
  void set_download_report_file_directory(const char16_t* folder);

 private:
  CTorviReportApi();
  ~CTorviReportApi();

  Impl* impl_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPORT_API_H_
