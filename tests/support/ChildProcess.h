#pragma once
// Runs code or a program in a child process, with its output captured and a time limit, so a
// test can watch a crash, a hang or a kill at any instant without being taken down by it.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

struct ChildOutcome {
  bool timedOut = false;  // still running at the limit, and killed then
  bool exited = false;    // ended through exit (else by a signal)
  int exitCode = -1;
  int signal = 0;
  std::string out, err;

  bool exitedWith(int code) const { return exited && exitCode == code; }
  // Everything worth showing when a check fails.
  std::string describe() const;
};

struct ProgramEnvironment {
  std::vector<std::string> unset;
  std::vector<std::pair<std::string, std::string>> set;
};

class ChildProcess {
 public:
  // `body` runs in a fork of this process; its result is the exit status. The child ends with
  // _exit, so nothing of the parent's (test framework, open files) is flushed or torn down twice.
  static ChildProcess fork(const std::function<int()>& body);
  // The program at argv[0] with the given arguments and changes to the environment.
  static ChildProcess exec(const std::vector<std::string>& argv, const ProgramEnvironment& environment = {});

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ~ChildProcess();

  // Ends it at once, as a power cut or the task manager would.
  void kill();
  // Waits for it to end, killing it when `limit` passes first; collects what it wrote.
  ChildOutcome wait(std::chrono::milliseconds limit);

 private:
  ChildProcess(pid_t pid, int outFd, int errFd) : pid_(pid), outFd_(outFd), errFd_(errFd) {}
  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
};

}  // namespace test_support
