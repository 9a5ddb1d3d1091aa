// A ChunkConsumer that calls a function of the test's with each chunk, on the decode thread.

#ifndef KORVANE_TESTS_CALLBACK_CONSUMER_FOR_TESTING_H_
#define KORVANE_TESTS_CALLBACK_CONSUMER_FOR_TESTING_H_

#include <cstdint>
#include <functional>
#include <utility>

#include "korvane/session_io.h"

namespace korvane_test {

class CallbackConsumer : public korvane::net::ChunkConsumer {
 public:
  explicit CallbackConsumer(std::function<void()> on_chunk) : on_chunk_(std::move(on_chunk)) {}
  void ConsumeChunk(const char*, std::uint32_t) override { on_chunk_(); }
  void BeginConnection() override {}

 private:
  std::function<void()> on_chunk_;
};

}  // namespace korvane_test

#endif  // KORVANE_TESTS_CALLBACK_CONSUMER_FOR_TESTING_H_
