// CTorviDFSpi: the data-feed API's callback interface, implemented by the client module over
// its data-feed session and registered on CTorviDFApi by its owner.
//
// It is the API's transport (SendXml) and the receiver of every parsed reply and push. Every
// record handed to it becomes the implementation's, which frees it through the record's
// virtual destructor. SendXml may be called on any thread at once (requests and
// registrations are built on the calling thread); OnRspHandle and OnPushHandle are called on
// the data-feed session's decode thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_DF_SPI_H_
#define TORVIAPI_INCLUDE_TORVIAPI_DF_SPI_H_

#include <string>

struct _ReferenceNoType;
struct error_rsp;
struct BasePushRespond;

class CTorviDFSpi {
 public:
  // Never called by the API; keeps its place ahead of OnDisconnected.
  virtual void OnSpiReserved(int value) = 0;
  // Never called by the API.
  virtual void OnDisconnected() = 0;
  // One parsed reply: exactly one of the two records is non-null.
  virtual void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) = 0;
  // One parsed push with its broadcast type ID.
  virtual void OnPushHandle(unsigned char type, BasePushRespond* push) = 0;
  // One complete document, to be sent on the data-feed session as it stands.
  virtual void SendXml(const std::string& xml) = 0;

 protected:
  // The owner keeps its implementation; the API never deletes it.
  ~CTorviDFSpi() = default;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_DF_SPI_H_
