/*
 * Starts the running executable again with its own arguments and a changed copy of the
 * environment, and collects what it printed. A second thread waits for the child, so the caller
 * can give up at the limit and kill it. Both output files are read only after the child has ended.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <future>

#include "testsupport/temp_folder_for_testing.h"

extern char** environ;

namespace torvi_test {

namespace {

// The check for '=' keeps a name from matching a longer one: "HOME" does not match "HOMEDIR=/x".
bool NameIs(const char* entry, const std::string& name) {
  return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
}

}  // namespace

ChildOutcome RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                      const std::vector<std::string>& unset, const std::string& folder, std::chrono::seconds limit) {
  std::vector<std::string> argv_text = {"/proc/self/exe"};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : argv_text) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_text;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    bool removed = false;
    for (const std::string& name : unset) removed = removed || NameIs(*entry, name);
    if (!removed) env_text.emplace_back(*entry);
  }
  // Added entries follow the inherited ones and replace none, so a variable to be changed belongs
  // in `unset` too.
  env_text.insert(env_text.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (std::string& entry : env_text) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::string out_file = folder + "/child.out";
  const std::string err_file = folder + "/child.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ChildOutcome outcome;
  if (spawned != 0) return outcome;

  auto waited = std::async(std::launch::async, [pid] {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  });
  // After the kill, get() still waits until the child is reaped. A child ended by a signal has not
  // exited, so exit_code stays empty.
  if (waited.wait_for(limit) != std::future_status::ready) kill(pid, SIGKILL);
  const int status = waited.get();
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  outcome.out = testsupport::ReadTextFile(out_file);
  outcome.err = testsupport::ReadTextFile(err_file);
  return outcome;
}

}  // namespace torvi_test
