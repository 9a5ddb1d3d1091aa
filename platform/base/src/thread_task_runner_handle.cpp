/*
 * Keeps a per-thread raw pointer to a task runner, which a handle object sets for its own lifetime
 * and clears when destroyed, so code on that thread can fetch the runner without being passed it.
 */
#include "base/thread_task_runner_handle.h"

#include <utility>

#include "base/logging.h"

namespace base {
namespace {

thread_local SingleThreadTaskRunner* t_task_runner = nullptr;

}  // namespace

scoped_refptr<SingleThreadTaskRunner> ThreadTaskRunnerHandle::Get() {
  DCHECK(t_task_runner) << "this thread has no task runner";
  return t_task_runner;
}

bool ThreadTaskRunnerHandle::IsSet() { return t_task_runner != nullptr; }

ThreadTaskRunnerHandle::ThreadTaskRunnerHandle(scoped_refptr<SingleThreadTaskRunner> task_runner)
    : task_runner_(std::move(task_runner)) {
  DCHECK(!t_task_runner);
  // The raw pointer holds no reference; task_runner_ does, and it is released after the destructor
  // body has cleared the pointer.
  t_task_runner = task_runner_.get();
}

ThreadTaskRunnerHandle::~ThreadTaskRunnerHandle() {
  DCHECK_EQ(t_task_runner, task_runner_.get());
  t_task_runner = nullptr;
}

}  // namespace base
