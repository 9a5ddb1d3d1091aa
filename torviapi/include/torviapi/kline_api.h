// CTorviKLineApi: the object through which the terminal asks the market-data server for
// bar history, one binary request record out and one binary reply back.
//
// QueryKLineData runs on the REQUEST thread; HandleReadStream on the market-data session's
// decode thread, one packet at a time. The two share only the process-wide reference
// counter. A reply is matched to its request handle by reference number in
// CAPITraitManage, which delivers it on the API thread.
//
// Calling order: CreateObject; RegisterTorviSpi; queries and packets; Release once the
// session has stopped calling HandleReadStream.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_KLINE_API_H_
#define TORVIAPI_INCLUDE_TORVIAPI_KLINE_API_H_

#include "torviapi/kline_spi.h"

struct _RVK_Request_KLine;

class CTorviKLineApi {
 public:
  // The implementation, which delivers the parsed replies.
  class Impl;

  CTorviKLineApi(const CTorviKLineApi&) = delete;
  CTorviKLineApi& operator=(const CTorviKLineApi&) = delete;

  // A new object; the caller owns it until Release.
  static CTorviKLineApi* CreateObject();
  // The same over a given implementation (taken over), so that a test can watch what the
  // API delivers.
  static CTorviKLineApi* CreateObjectForTesting(Impl* impl);
  // Destroys the implementation and the object; the pointer is dead afterwards.
  void Release();

  // Stores the transport (not owned); a later call replaces it.
  void RegisterTorviSpi(CTorviKLineSpi* spi);

  // Writes a fresh reference number into the record's first four bytes and sends its 48
  // bytes with packet option 11; returns that number, or -1 (sending nothing) for a null
  // record. Without a transport the request is dropped and the number still returned.
  int QueryKLineData(_RVK_Request_KLine* request);

  // One received packet; `option` is not used. Packets shorter than the 48-byte header,
  // of an unaccepted K type, or arriving before a transport is registered are dropped.
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option);

  // The reference number a request's record, or a reply's header, carries in its first
  // field: what a transport awaits an answer under. 0 for fewer than the record's 48 bytes.
  static int ReferenceOf(const char* data, unsigned int length);

 protected:
  explicit CTorviKLineApi(Impl* impl);
  ~CTorviKLineApi();

 private:
  Impl* impl_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_KLINE_API_H_
