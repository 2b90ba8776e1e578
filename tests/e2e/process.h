// Starting the built executable from a test: a child process with
// variables set or removed, its standard error kept, and its end awaited.
#pragma once

#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// Starts argv[0] with `env` applied ("NAME=value" sets, "NAME=" removes);
// with `errorFile`, its standard error goes to that file.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::string& errorFile = "") {
  pid_t pid = fork();
  if (pid == 0) {
    if (!errorFile.empty()) {
      int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) dup2(fd, 2);
    }
    for (const std::string& e : env) {
      if (e.back() == '=')
        unsetenv(e.substr(0, e.size() - 1).c_str());
      else
        putenv(strdup(e.c_str()));
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// Waits for the child to end; returns its exit status or -1 on time-out.
inline int WaitForExit(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

}  // namespace e2e
