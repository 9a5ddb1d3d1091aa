// CTorviReportSpi: the report API's transport and the receiver of what it parses,
// implemented by the client module over its report session.
//
// SendXml is called on the requesting thread (the REQUEST thread, or the broadcast
// manager's for the push registrations); OnRspHandle and OnPushHandle on the report
// session's receiving thread. Every record handed over becomes the callee's, which frees
// it through its virtual destructor.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPORT_SPI_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPORT_SPI_H_

#include <string>

struct BasePushRespond;
struct _ReferenceNoType;
struct error_rsp;

class CTorviReportSpi {
 public:
  // One finished request document, to be sent as it stands.
  virtual void SendXml(const std::string& xml) = 0;
  // Exactly one of the two is non-null.
  virtual void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) = 0;
  // `type` is 30 (report push) or 32 (report task push).
  virtual void OnPushHandle(unsigned char type, BasePushRespond* push) = 0;

 protected:
  // Not deleted through this interface; the owner keeps it.
  ~CTorviReportSpi() = default;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPORT_SPI_H_
