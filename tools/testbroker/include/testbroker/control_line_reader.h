// Reads control lines on a thread of its own and hands each whole line (without its line
// end) to a handler, on that thread, in order. Following a file, it starts at the file's end
// and takes the lines appended to it from then on (a file cut shorter is read again from its
// start); reading a stream such as the standard input, it ends with the stream, whose last
// line needs no line end.
//
// Destroying it stops the thread; a handler running then finishes first.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CONTROL_LINE_READER_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CONTROL_LINE_READER_H_

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testbroker {

class ControlLineReader {
 public:
  using LineHandler = std::function<void(const std::string& line)>;

  // Follows `path` (a file, made empty when missing, or a named pipe); throws
  // std::runtime_error when it cannot be opened.
  static std::unique_ptr<ControlLineReader> FollowFile(const std::string& path, LineHandler handler);
  // Reads `fd` (not owned) to its end.
  static std::unique_ptr<ControlLineReader> ReadStream(int fd, LineHandler handler);

  ControlLineReader(const ControlLineReader&) = delete;
  ControlLineReader& operator=(const ControlLineReader&) = delete;
  ~ControlLineReader();

 private:
  ControlLineReader(int fd, bool owned, bool follow, LineHandler handler);

  void Run();
  // Hands over the whole lines of `pending_`; a line beyond the limit is dropped.
  void TakeLines();
  // Waits a moment unless stopped; false when stopped.
  bool Pause();

  const int fd_;
  const bool owned_;
  const bool follow_;
  const LineHandler handler_;
  std::string pending_;
  bool discarding_ = false;
  std::mutex lock_;
  std::condition_variable stop_changed_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CONTROL_LINE_READER_H_
