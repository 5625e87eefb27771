#include "cli/file_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/platform.h"

namespace tandrel::cli {
namespace {

// The C library's text for the error, as std::generic_category() would give it.
std::string reason(int error_number) {
  return std::strerror(error_number);
}

// A new file under a name of its own beside the target; removed unless kept.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    for (int attempt = 1; attempt <= 100 && !file_; ++attempt) {
      path_ = target + ".tandrel-" + std::to_string(attempt) + ".tmp";
      errno = 0;
      file_ = create_new_file(path_);
      if (!file_ && errno != EEXIST) break;
    }
    created_ = file_ != nullptr;
    error_number_ = errno;
  }
  ~TemporaryFile() {
    if (file_) std::fclose(file_);
    if (created_ && !kept_) remove_file(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return created_; }
  // Why it could not be created.
  int error_number() const { return error_number_; }

  // Writes, flushes and closes; false (errno set) on any failure.
  bool write_and_close(std::string_view contents) {
    errno = 0;
    const bool written =
        std::fwrite(contents.data(), 1, contents.size(), file_) == contents.size() &&
        std::fflush(file_) == 0;
    const int write_errno = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written) errno = write_errno != 0 ? write_errno : EIO;
    return written && closed;
  }

  bool rename_to(const std::string& target) {
    kept_ = replace_file(path_, target);
    return kept_;
  }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  bool created_ = false;
  bool kept_ = false;
  int error_number_ = 0;
};

}  // namespace

std::optional<std::string> write_file_in_one_piece(const std::string& path,
                                                   std::string_view contents) {
  TemporaryFile temporary(path);
  if (!temporary.created()) {
    return "cannot create a file beside '" + path + "' (" + reason(temporary.error_number()) +
           "): check that the folder exists and can be written";
  }
  if (!temporary.write_and_close(contents)) {
    return "cannot write '" + path + "' (" + reason(errno) +
           "): free some space or choose another place";
  }
  if (!temporary.rename_to(path)) {
    return "cannot put the file in place as '" + path + "' (" + reason(errno) +
           "): check that it is not a folder and is not open in another program";
  }
  return std::nullopt;
}

std::optional<std::string> write_standard_output(std::string_view contents) {
  errno = 0;
  const bool written =
      std::fwrite(contents.data(), 1, contents.size(), stdout) == contents.size() &&
      std::fflush(stdout) == 0;
  if (written) return std::nullopt;
  const int error_number = errno != 0 ? errno : EIO;
  return "cannot write to standard output (" + reason(error_number) +
         "): give -o FILE or check where the output goes";
}

}  // namespace tandrel::cli
