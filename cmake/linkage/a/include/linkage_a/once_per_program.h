// Objects that exist once in a program however many libraries inline the code that reaches
// them, and the probes each library answers them with.

#ifndef CMAKE_LINKAGE_A_INCLUDE_LINKAGE_A_ONCE_PER_PROGRAM_H_
#define CMAKE_LINKAGE_A_INCLUDE_LINKAGE_A_ONCE_PER_PROGRAM_H_

#include <typeinfo>

namespace linkage {

// How many Registry objects were ever made, counted out of line in linkage_a.
int RegistriesMade();
void CountRegistryMade();

// A singleton as the platform writes them: a function-local static of an inline member
// function, the kind -fvisibility-inlines-hidden hides; the static itself, and the guard
// that makes it once, must stay shared.
class Registry {
 public:
  static Registry& Instance() {
    static Registry registry;
    return registry;
  }
  // A static inside a lambda inside an inline member function, and one in a member
  // function template: each library that calls them emits its own hidden copy of the code.
  static int& LambdaLocal() {
    return []() -> int& {
      static int local = 0;
      return local;
    }();
  }
  template <typename T>
  static T& Slot() {
    static T slot{};
    return slot;
  }
  int entries = 0;

 private:
  Registry() { CountRegistryMade(); }
};

inline int& Counter() {
  static int counter = 0;
  return counter;
}

template <typename T>
struct PerType {
  static inline int value = 0;
  static T& Local() {
    static T local{};
    return local;
  }
};

// A class whose virtual functions are all inline: every library that uses it emits its
// virtual table and type information.
struct Shape {
  virtual ~Shape() = default;
  virtual int Corners() const { return 0; }
};
struct Square : Shape {
  int Corners() const override { return 4; }
};

// What one library sees of the objects above.
struct Seen {
  const Registry* registry;
  const int* counter;
  const int* per_type_value;
  const double* per_type_local;
  const std::type_info* square_type;
  const int* lambda_local;
  const long* slot;
};

}  // namespace linkage

// What linkage_a sees, and a Square it makes (the caller deletes it).
linkage::Seen SeenByLibraryA();
linkage::Shape* SquareFromLibraryA();

#endif  // CMAKE_LINKAGE_A_INCLUDE_LINKAGE_A_ONCE_PER_PROGRAM_H_
