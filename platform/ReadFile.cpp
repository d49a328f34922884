/*
 * Reads a regular file, capped at maxBytes, with raw POSIX calls so a failure can report its
 * errno. The full form opens without blocking, refuses anything fstat does not call a regular
 * file, then reads in chunks until end of file or the cap. The short form drops err.
 */
#include "platform/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

TReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& data) {
    int err;
    return ReadRegularFile(path, maxBytes, data, err);
}

TReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& data,
                            int& err) {
    data.clear();
    err = ENOENT;
    if (path.empty()) return rdMissing;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    err = errno;
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? rdMissing : rdCannotOpen;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : 0;
        ::close(fd);
        return rdCannotOpen;
    }
    err = 0;
    char buf[8192];
    while (data.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buf, maxBytes - data.size());
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            // An interrupted read is retried; any other failure also clears the partial data.
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            data.clear();
            return rdReadFailed;
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return rdOk;
}
