// CAPIKLineRequest: the request handle of the binary K-line session, which asks for the bar
// history of one symbol. Its answer is a KLineDataRsp (torviapi/kline_records.h) in
// m_pAPIStruct; it comes with no error record.
//
// Made by CreateInstance, or by new and then a boost::shared_ptr; given a visitor and a
// callback like every handle (torviapi/api_trait.h), then sent with the four-argument
// Request below, which fills its 48-byte request record. The reference number is the one
// the K-line API writes into the record's first field.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_KLINE_REQUEST_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_KLINE_REQUEST_H_

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/api_trait.h"
#include "torviapi/kline_records.h"

class CAPIKLineRequest : public CAPITrait {
 public:
  static boost::shared_ptr<CAPIKLineRequest> CreateInstance();

  CAPIKLineRequest() = default;
  CAPIKLineRequest(const CAPIKLineRequest& other) = default;
  CAPIKLineRequest& operator=(const CAPIKLineRequest& other) = default;
  ~CAPIKLineRequest() override;

  // Takes the symbol up to its first zero character, at most 29 characters of it, the K-line
  // type and the first and last trade dates wanted (yyyymmdd), and sends (CAPITrait::Request).
  void Request(const std::string& symbol, _RVK_KLineType type, std::uint32_t from, std::uint32_t to);

 private:
  // REQUEST thread: sends through the host's K-line API; -1 when the host has none.
  int DoRequest() override;

  _RVK_Request_KLine request_{};
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_KLINE_REQUEST_H_
