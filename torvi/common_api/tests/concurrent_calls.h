// What a getter answers when many threads call it at the same moment.

#ifndef TORVI_COMMON_API_TESTS_CONCURRENT_CALLS_H_
#define TORVI_COMMON_API_TESTS_CONCURRENT_CALLS_H_

#include <future>
#include <set>
#include <vector>

// The distinct answers of `getter` to eight threads released together.
template <class Getter>
std::set<void*> AnswersToConcurrentCalls(Getter getter) {
  std::promise<void> go;
  std::shared_future<void> start = go.get_future().share();
  std::vector<std::future<void*>> answers;
  for (int i = 0; i < 8; ++i) {
    answers.push_back(std::async(std::launch::async, [start, getter] {
      start.wait();
      return static_cast<void*>(getter());
    }));
  }
  go.set_value();
  std::set<void*> distinct;
  for (auto& answer : answers) distinct.insert(answer.get());
  return distinct;
}

#endif  // TORVI_COMMON_API_TESTS_CONCURRENT_CALLS_H_
