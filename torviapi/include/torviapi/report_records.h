// The records of the report conversation: the request records the report API reads, the
// reply records it builds from the report server's answers, and its two push records.
//
// All packed (byte alignment). Texts are narrow, zero-terminated character arrays of the
// width given; the parsers cut a longer text to the width less one and always terminate
// it, and the request builders read a text no further than its first zero byte or its
// width. Numbers are 32-bit signed. Field names are the attribute names that carry them.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPORT_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPORT_RECORDS_H_

#include "torviapi/base_push_respond.h"
#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

// --- Requests ------------------------------------------------------------------------
// A Params array belongs to the record's owner (the request handle frees it); the builders
// read TotalItem entries of it, none when TotalItem is 0 or less.

struct report_param_t {
  int ParamID;
  char Value[255];
};

struct _report_archive_request_create_field_t {
  char ArchiveDate[24];
  int ReportID;
};

struct _download_report_pdf_field_t {
  char ReportNo[21];
};

struct _report_list_update_field_t {
  int ReportID;
  char ReportName[51];
};

struct report_orders_list_field_t {
  int ReportID;
  int Status;
};

struct _report_pdf_request_create_field_t {
  char CreatedBy[255];
  int ReportID;
  int TotalItem;
  report_param_t* Params;
};

struct report_task_list_field {
  int TaskID;
};

struct report_task_insert_field {
  char TaskName[100];
  int TaskDateTime;
  char CreatedBy[64];
};

// UpdateFlag bit 0 sends TaskName, bit 1 TaskDateTime.
struct report_task_update_field {
  int TaskID;
  char TaskName[100];
  int TaskDateTime;
  int UpdateFlag;
};

struct report_task_delete_field {
  int TaskID;
};

struct generate_report_task_list_field {
  int TaskID;
};

struct generate_report_task_insert_field {
  int TaskID;
  char CreatedBy[255];
  int ReportID;
  int TotalItem;
  report_param_t* Params;
};

struct generate_report_task_update_field {
  int TaskID;
  int ReportID;
  int TotalItem;
  report_param_t* Params;
};

struct generate_report_task_delete_field {
  int TaskID;
  int ReportID;
};

// --- Single replies (TotalItem 1) --------------------------------------------------------

struct _request_report_list_update_rsp_t : _ReferenceNoType {
  int ReportID = 0;
  int Result = 0;
};

struct report_task_insert_rsp : _ReferenceNoType {
  int TaskID = 0;
  int Result = 0;
};

// UpdateFlag echoes the request's flags.
struct report_task_update_rsp : _ReferenceNoType {
  int TaskID = 0;
  int UpdateFlag = 0;
};

struct report_task_delete_rsp : _ReferenceNoType {
  int TaskID = 0;
  int Result = 0;
};

struct generate_report_task_insert_rsp : _ReferenceNoType {
  int TaskID = 0;
  int ReportID = 0;
  char CreatedBy[31] = {};
  int Result = 0;
};

struct generate_report_task_update_rsp : _ReferenceNoType {
  int TaskID = 0;
  int ReportID = 0;
  int Result = 0;
};

struct generate_report_task_delete_rsp : _ReferenceNoType {
  int TaskID = 0;
  int ReportID = 0;
  int Result = 0;
};

// Progress: 100 when the server sent the file, -1 when its Result is 0 or missing.
struct _download_report_pdf_rsp_t : _ReferenceNoType {
  char ReportNo[21] = {};
  int Progress = 0;
};

struct _report_pdf_request_create_rsp_t : _ReferenceNoType {
  char ReportNo[21] = {};
  char CreatedBy[255] = {};
  int Status = 0;
};

// Only ReportID is read from the answer; the other two fields stay empty.
struct _report_archive_request_create_rsp_t : _ReferenceNoType {
  char ArchiveDate[24] = {};
  int ReportID = 0;
  int Result = 0;
};

// --- List replies ------------------------------------------------------------------------
// TotalItem is the answer's count; Items holds that many entries (those beyond the last
// child element all zero), or is null when the count is 0 or less. Freed with the record.

template <class Item>
struct ReportListRsp : _ReferenceNoType {
  using _ItemDataStream = Item;
  ReportListRsp() = default;
  ReportListRsp(const ReportListRsp&) = delete;
  ReportListRsp& operator=(const ReportListRsp&) = delete;
  ~ReportListRsp() override { delete[] Items; }

  Item* Items = nullptr;
};

struct report_class_item_t {
  int ReportClassID;
  char ReportClassName[51];
};

struct report_list_item_t {
  int ReportID;
  int ReportClassID;
  char ReportName[51];
  char Parameters[51];
};

struct report_settings_item_t {
  int ParamID;
  char ParamName[31];
  char ParamDesc[100];
  int IsCombo;
  char ValuesList[255];
  char DefaultValue[255];
};

struct report_orders_item_t {
  char ReportNo[21];
  int ReportID;
  int Status;
  char CreatedBy[31];
  char CreatedDateTime[24];
  char RequestDateTime[24];
  char ParamValues[255];
  char ReportPDFFileName[100];
  char PrintReportID[12];
};

struct report_task_item_t {
  int TaskID;
  char TaskName[100];
  int TaskDateTime;
};

struct generate_report_task_item_t {
  int ReportID;
  char ReportName[51];
  int ReportClassID;
  char ReportClassName[51];
  char CreatedBy[31];
  char RequestDateTime[24];
  char ParamValues[255];
};

struct _report_class_list_rsp_t : ReportListRsp<report_class_item_t> {};
struct _report_list_rsp_t : ReportListRsp<report_list_item_t> {};
struct _report_settings_list_rsp_t : ReportListRsp<report_settings_item_t> {};
struct _report_orders_list_rsp_t : ReportListRsp<report_orders_item_t> {};
struct report_task_list_rsp : ReportListRsp<report_task_item_t> {};
struct generate_report_task_list_rsp : ReportListRsp<generate_report_task_item_t> {};

// --- Pushes (Count 1) ---------------------------------------------------------------------

// Broadcast type 30.
struct _report_push_rsp_t : BasePushRespond {
  char TimeStamp[24] = {};
  int ReportID = 0;
  char ReportNo[21] = {};
  char CreatedBy[64] = {};
  int ErrNo = 0;
  int Status = 0;
  char ParamValues[255] = {};
  char ReportPDFFileName[100] = {};
  char PrintReportID[12] = {};
};

// Broadcast type 32.
struct report_task_push_rsp : BasePushRespond {
  char TimeStamp[24] = {};
  int TaskID = 0;
  char TaskName[100] = {};
  char CreatedBy[64] = {};
};

#pragma pack(pop)

static_assert(sizeof(report_class_item_t) == 55);
static_assert(sizeof(report_list_item_t) == 110);
static_assert(sizeof(report_settings_item_t) == 649);
static_assert(sizeof(report_orders_item_t) == 475);
static_assert(sizeof(report_task_item_t) == 108);
static_assert(sizeof(generate_report_task_item_t) == 420);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPORT_RECORDS_H_
