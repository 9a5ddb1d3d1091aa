// _ReferenceNoType: the polymorphic base of every reply record (and of a few request
// records). Records handed on are freed through its virtual destructor.
//
// Records are packed: fields follow one another without gaps, the derived record's fields
// directly after TotalItem. One of the shared protocol headers (torvi_protocol), so that the
// API library and the settings store share it without linking each other.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_REFERENCE_NO_TYPE_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_REFERENCE_NO_TYPE_H_

#pragma pack(push, 1)

struct _ReferenceNoType {
  virtual ~_ReferenceNoType() = default;

  // The reference number of the request that the reply answers.
  int Reference = 0;
  // The row count of a list answer; 1 for a single answer.
  int TotalItem = 0;
};

#pragma pack(pop)

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_REFERENCE_NO_TYPE_H_
