// The modes in which the test program runs as a child of one of its tests, chosen by its
// first argument:
//   --logging-child <folder> [switch...]: sets up the program's logs as the program does,
//       with <folder> as the program folder and the switches as its command line, writes one
//       line to the debug log and one to the network log, and prints whether the network log
//       is on;
//   --program-child: runs the whole program as a person does (torvi_app_fixture.h): signs
//       on, closes and confirms, and lets the application end the process. It prints the
//       folder of its environment first.

#ifndef TORVI_TORVI_TESTS_CHILD_MODES_H_
#define TORVI_TORVI_TESTS_CHILD_MODES_H_

#include <optional>

namespace torvi_test {

inline constexpr char kLoggingChild[] = "--logging-child";
inline constexpr char kProgramChild[] = "--program-child";
// The debug log line the logging child writes.
inline constexpr char kChildLogLine[] = "a line of the logging child";

// The child's exit code; empty when the arguments name no child mode.
std::optional<int> RunChildMode(int argc, char** argv);

}  // namespace torvi_test

#endif  // TORVI_TORVI_TESTS_CHILD_MODES_H_
