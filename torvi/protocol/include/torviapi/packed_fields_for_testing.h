// Assertions on members of the packed records.
//
// A record member may sit at any byte offset, and the assertion macros bind a reference to
// each value they compare, which must not be bound to a member off its type's alignment. An
// assertion compares a copy of the member, EXPECT_EQ(Value(record.Count), 3), and a wide text
// as the text of its bytes, EXPECT_EQ(WIDE_TEXT(record.Name), u"x").

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_PACKED_FIELDS_FOR_TESTING_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_PACKED_FIELDS_FOR_TESTING_H_

#include "torviapi/packed_fields.h"

// `value` itself, taken by value so that no reference is bound to the member it was read from.
template <class T>
T Value(T value) {
  return value;
}

// The text of a wide text member: its bytes up to the terminator, never beyond the member. A
// macro, so that the member's size is taken from the member itself.
#define WIDE_TEXT(member) LoadPackedWideText((member), sizeof(member))

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_PACKED_FIELDS_FOR_TESTING_H_
