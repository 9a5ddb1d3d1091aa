// Where a task or a callback came from: kept with every posted task so that a stuck or
// failing task can be traced back to the code that posted it.
//
// A Location only points at string literals (the function and file names come from the
// compiler), so it is cheap to copy and may be passed between threads freely.

#ifndef PLATFORM_BASE_INCLUDE_BASE_LOCATION_H_
#define PLATFORM_BASE_INCLUDE_BASE_LOCATION_H_

namespace tracked_objects {

class Location {
 public:
  // The strings must outlive the Location; FROM_HERE passes literals.
  constexpr Location(const char* function_name, const char* file_name, int line_number)
      : function_name_(function_name), file_name_(file_name), line_number_(line_number) {}
  constexpr Location() : function_name_("Unknown"), file_name_("Unknown"), line_number_(-1) {}

  const char* function_name() const { return function_name_; }
  const char* file_name() const { return file_name_; }
  int line_number() const { return line_number_; }

 private:
  const char* function_name_;
  const char* file_name_;
  int line_number_;
};

}  // namespace tracked_objects

#define FROM_HERE ::tracked_objects::Location(__func__, __FILE__, __LINE__)

#endif  // PLATFORM_BASE_INCLUDE_BASE_LOCATION_H_
