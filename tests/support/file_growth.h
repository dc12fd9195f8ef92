#pragma once

#include <csignal>

#include <sys/resource.h>

namespace test {

/// From here on the first write that makes a file grow kills this process, as SIGXFSZ does unless it is caught, and
/// leaves no core: a kill at a known step of a save. For a child process.
inline void KillAtTheFirstFileGrowth() {
  for (const int resource : {RLIMIT_CORE, RLIMIT_FSIZE}) {
    rlimit limit{};
    getrlimit(resource, &limit);
    limit.rlim_cur = 0;
    setrlimit(resource, &limit);
  }
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace test
