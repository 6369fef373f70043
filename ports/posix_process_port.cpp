/*
 * Starts a program with posix_spawn from its path and argument list, then waits for it with
 * waitpid, either blocking or polling with a callback and a pause between polls. Spawn builds argv
 * and the working-folder action, and RunAndWait turns the errno or the wait status into a
 * ProgramEnd.
 */
#include "ports/posix_process_port.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ports {

namespace {

// Starts the program; why it could not (an errno) otherwise. posix_spawn
// reports a failed chdir or exec as its result, so no child is left behind
// then.
int Spawn(const ProgramRun& run, pid_t& pid) {
  // argv[0] is the program path itself; posix_spawn, unlike posix_spawnp, does not search PATH.
  // The char pointers point into words, so words must stay alive and unresized until the spawn
  // returns.
  std::vector<std::string> words{run.program.string()};
  words.insert(words.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  int rc = posix_spawn_file_actions_init(&actions);
  if (rc != 0) return rc;
  if (!run.folder.empty()) rc = posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
  if (rc == 0) rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc;
}

std::optional<int> ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return std::nullopt;
}

}  // namespace

PosixProcessPort::PosixProcessPort(std::function<void()> between_polls,
                                   std::chrono::milliseconds poll_interval)
    : between_polls_(std::move(between_polls)), poll_interval_(poll_interval) {}

ProgramEnd PosixProcessPort::RunAndWait(const ProgramRun& run) {
  pid_t pid = 0;
  if (const int error = Spawn(run, pid)) return {std::nullopt, error};
  int status = 0;
  for (;;) {
    // With a callback, WNOHANG returns 0 while the child runs. An EINTR failure just retries, and
    // any other failure returns an end with no exit code and start_error 0.
    const pid_t ended = waitpid(pid, &status, between_polls_ ? WNOHANG : 0);
    if (ended == pid) return {ExitCode(status)};
    if (ended < 0 && errno != EINTR) return {};
    if (ended == 0) {
      between_polls_();
      std::this_thread::sleep_for(poll_interval_);
    }
  }
}

}  // namespace ports
