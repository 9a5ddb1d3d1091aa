// BasePushRespond: the base of every push record, deleted through its virtual destructor.
//
// Packed like every push record: a derived record's fields follow Count directly.
// One of the shared protocol headers (torvi_protocol), for the API library and the settings
// store.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_BASE_PUSH_RESPOND_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_BASE_PUSH_RESPOND_H_

#pragma pack(push, 1)

struct BasePushRespond {
  virtual ~BasePushRespond() = default;

  // The broadcast type ID under which subscribers register for the push.
  unsigned char BroadcastType = 0;
  // The number of items of a push that carries a list; 1 for a single record.
  int Count = 0;
};

#pragma pack(pop)

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_BASE_PUSH_RESPOND_H_
