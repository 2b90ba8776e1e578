#include "output/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rt::inspect {
namespace {

// The folder part of a path ("." for a bare name) and the name in it.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Reason(int error) { return std::strerror(error); }

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string OutputPathProblem(const std::string& path) {
  if (path.empty()) return "the path is empty";
  struct stat st;
  if (path.back() == '/' || (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) return "it names a folder";
  std::string folder = FolderOf(path);
  if (stat(folder.c_str(), &st) != 0) return "its folder " + folder + " does not exist";
  if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
  return "";
}

std::string ReplaceFileContents(const std::string& path, const std::string& bytes) {
  std::string problem = OutputPathProblem(path);
  if (!problem.empty()) return problem;
  // A hidden name beside the target: renaming within one folder is atomic,
  // and the name tells whose file it is.
  std::string pattern = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  int fd = mkstemp(temporary.data());
  if (fd < 0) return "no file can be made in its folder (" + Reason(errno) + ")";
  // mkstemp makes the file its owner's alone; the target gets the
  // permissions a newly created file would have.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  bool written = WriteAll(fd, bytes);
  int error = errno;
  if (close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written || std::rename(temporary.data(), path.c_str()) != 0) {
    if (written) error = errno;
    unlink(temporary.data());
    return "it cannot be written (" + Reason(error) + ")";
  }
  return "";
}

}  // namespace rt::inspect
