// Assertions on members of the packed records.
//
// A record member may sit at any byte offset, and the assertion macros bind a reference to
// each value they compare, which must not be bound to a member off its type's alignment. An
// assertion compares a copy of the member: EXPECT_EQ(Value(record.Count), 3).
#pragma once

// `value` itself, taken by value so that no reference is bound to the member it was read from.
template <class T>
T Value(T value) {
  return value;
}
