/*
 * Forks a child whose stdout and stderr run into two pipes, reads both under a deadline and turns
 * the wait status into a ChildOutcome. Running a program is the same fork with a body that adjusts
 * the environment and replaces the process image. The parent's object owns the pid and both read
 * ends; -1 marks one as given up, so moving, waiting and destruction do not release it twice.
 */
#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace test_support {

namespace {

struct Pipes {
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
};

Pipes openPipes() {
  Pipes p;
  if (::pipe(p.out) != 0 || ::pipe(p.err) != 0) throw std::runtime_error("pipe failed");
  return p;
}

// In the child: its stdout and stderr go to the pipes.
void becomeChild(const Pipes& p) {
  ::dup2(p.out[1], STDOUT_FILENO);
  ::dup2(p.err[1], STDERR_FILENO);
  // The duplicates on stdout and stderr stay open; leftover write ends are not needed.
  for (int fd : {p.out[0], p.out[1], p.err[0], p.err[1]}) ::close(fd);
}

void closeQuietly(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

std::string ChildOutcome::describe() const {
  std::string s = timedOut ? "timed out" : exited ? "exit " + std::to_string(exitCode) : "signal " + std::to_string(signal);
  return s + "\n--- stdout\n" + out + "--- stderr\n" + err;
}

ChildProcess ChildProcess::fork(const std::function<int()>& body) {
  // Output still buffered here would be copied into the child and written a second time by its own
  // flush.
  std::fflush(nullptr);
  const Pipes p = openPipes();
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    becomeChild(p);
    const int code = body();
    std::fflush(nullptr);
    ::_exit(code);
  }
  ::close(p.out[1]);
  ::close(p.err[1]);
  // The parent has closed its write ends by now; otherwise reading would never reach end of file.
  return ChildProcess(pid, p.out[0], p.err[0]);
}

ChildProcess ChildProcess::exec(const std::vector<std::string>& argv, const ProgramEnvironment& environment) {
  return fork([&]() -> int {
    for (const std::string& name : environment.unset) ::unsetenv(name.c_str());
    for (const auto& [name, value] : environment.set) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    // Reached only when execv fails, since success does not return. 127 is the shell's status for
    // a command not found.
    std::perror("execv");
    return 127;
  });
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), outFd_(other.outFd_), errFd_(other.errFd_) {
  other.pid_ = -1;
  other.outFd_ = other.errFd_ = -1;
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    // Without the kill, waitpid would block until the child ended by itself.
    kill();
    ::waitpid(pid_, nullptr, 0);
  }
  closeQuietly(outFd_);
  closeQuietly(errFd_);
}

void ChildProcess::kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

ChildOutcome ChildProcess::wait(std::chrono::milliseconds limit) {
  ChildOutcome o;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Read until both pipes close, which happens when the child ends (or is killed).
  while (outFd_ >= 0 || errFd_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 && !o.timedOut) {
      o.timedOut = true;
      kill();
    }
    // poll skips negative descriptors and reports no events for them, so a closed pipe can keep
    // its slot.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    // After a kill the loop goes on in rounds of up to a second, to collect what is left in the
    // pipes.
    const int ready = ::poll(fds, 2, o.timedOut ? 1000 : static_cast<int>(std::max<long long>(left.count(), 1)));
    if (ready < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? o.out : o.err).append(buffer, static_cast<std::size_t>(n));
      } else {
        closeQuietly(i == 0 ? outFd_ : errFd_);
      }
    }
  }
  int status = 0;
  if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
    // A child killed at the limit gives exited false, exitCode -1 and signal 9.
    o.exited = WIFEXITED(status);
    o.exitCode = o.exited ? WEXITSTATUS(status) : -1;
    o.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  // The child is reaped and its pid may be reused, so the destructor must not signal it.
  pid_ = -1;
  return o;
}

}  // namespace test_support
