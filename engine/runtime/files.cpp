/*
 * Finds, reads and writes files through POSIX calls. A name goes through fullPath, which tries the
 * search paths in order and then the asset root, and readBytes hands the path it finds to
 * readFile. Writing takes a plain path instead: writeAtomic makes the parent folders, fills a
 * temporary file and renames it into place. The one shared instance holds the asset root, the
 * search paths and the writable folder, which is created when its name is first asked for.
 */
#include "engine/runtime/files.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

namespace vx {
namespace {

// An empty path stays empty; adding a slash would turn it into the file system root.
std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}

bool isAbsolute(const std::string& p) {
    return !p.empty() && p[0] == '/';
}

bool isRegularFile(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file counts as one, while a folder does
    // not.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool writeAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was taken. A signal
        // that interrupts it before any byte is written only causes another try.
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// The folder part of `path` ("" when it has none).
std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    // "/a" has the parent "/", which the plain substr would turn into an empty string; "a/b/c"
    // gives "a/b".
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

Files& Files::instance() {
    static Files f = [] {
        Files made;
        // The per-user data folder; it is only created when something is written there.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative XDG_DATA_HOME is ignored and HOME is tried next.
        if (xdg && *xdg == '/')
            made.writableDir_ = withSlash(xdg) + "vexa/";
        else if (home && *home)
            made.writableDir_ = withSlash(home) + ".local/share/vexa/";
        else
            made.writableDir_ = "/tmp/vexa/";
        return made;
    }();
    return f;
}

void Files::setAssetRoot(const std::string& dir) {
    // Kept absolute, so full paths handed out stay valid whatever the working folder.
    std::error_code ec;
    // Normalizing also folds ".." away: "assets/../data" with the working folder /game becomes
    // /game/data/. If the absolute path cannot be formed, the folder is kept as it was given.
    std::string abs = dir.empty() ? dir : std::filesystem::absolute(dir, ec).lexically_normal().string();
    assetRoot_ = withSlash(ec ? dir : abs);
}

// Done at lookup time, so relative search paths follow a later setAssetRoot without being added
// again.
std::string Files::resolve(const std::string& searchPath) const {
    if (isAbsolute(searchPath)) return searchPath;
    return assetRoot_ + searchPath;
}

// A path given twice keeps its last place, because addSearchPathBack removes the earlier entry: a,
// b, a ends as b/, a/.
void Files::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const auto& p : paths) addSearchPathBack(p);
}

// Adding a path that is already listed moves it to the front instead of listing it twice. The
// slash is added before comparing, so "hd" and "hd/" are the same entry.
void Files::addSearchPathFront(const std::string& path) {
    std::string p = withSlash(path);
    removeSearchPath(p);
    searchPaths_.insert(searchPaths_.begin(), p);
}

void Files::addSearchPathBack(const std::string& path) {
    std::string p = withSlash(path);
    removeSearchPath(p);
    searchPaths_.push_back(p);
}

void Files::removeSearchPath(const std::string& path) {
    std::string p = withSlash(path);
    searchPaths_.erase(std::remove(searchPaths_.begin(), searchPaths_.end(), p), searchPaths_.end());
}

// With the root /game/ and the search paths hd/ and sd/, "bird.png" is tried as /game/hd/bird.png,
// /game/sd/bird.png and last /game/bird.png. An absolute name skips the search altogether.
std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    for (const auto& sp : searchPaths_) {
        std::string candidate = resolve(sp) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    // Names that carry their folder ("sheets/birds.plist") are found from the asset root itself.
    if (!assetRoot_.empty()) {
        std::string candidate = assetRoot_ + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool Files::readBytes(const std::string& name, std::vector<uint8_t>& out) const {
    std::string path = fullPath(name);
    if (path.empty()) {
        log("files: %s not found in the search paths", name.c_str());
        out.clear();
        return false;
    }
    return readFile(path, out);
}

// A missing file and an empty one both give "", so a caller that must tell them apart needs
// readBytes or exists.
std::string Files::readText(const std::string& name) const {
    std::vector<uint8_t> bytes;
    if (!readBytes(name, bytes)) return {};
    return std::string(bytes.begin(), bytes.end());
}

void Files::setWritableDir(const std::string& dir) {
    writableDir_ = withSlash(dir);
    // A new folder gets its own try, made right here by the call below.
    writableTried_ = false;
    writableDir();
}

const std::string& Files::writableDir() const {
    // One try per folder: a folder that cannot be made is reported once, and
    // writes into it then fail on their own.
    if (!writableTried_ && !writableDir_.empty()) {
        writableTried_ = true;
        if (!makeDirs(writableDir_)) log("files: cannot create the writable folder %s", writableDir_.c_str());
    }
    return writableDir_;
}

bool Files::writeAtomic(const std::string& path, const void* data, size_t size) {
    if (path.empty()) return false;
    std::string parent = parentOf(path);
    if (!parent.empty() && !makeDirs(parent)) {
        log("files: cannot create %s", parent.c_str());
        return false;
    }
    // The temporary file sits beside the target because rename cannot cross file systems. Its name
    // is fixed, so the same path must not be written by two callers at once.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("files: cannot write %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the new name on a
    // file whose contents never arrived.
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    int err = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        log("files: writing %s failed: %s", tmp.c_str(), std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        log("files: cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself must reach the disk too, or a crash can bring back the old file.
    int dfd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened or synced does not turn
    // the result into a failure.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::readFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log("files: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st;
    // Opening a folder for reading succeeds, so it has to be refused here. Asking the open
    // descriptor checks the very file that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log("files: %s is not a file", path.c_str());
        ::close(fd);
        return false;
    }
    // The size is only a hint for the allocation; the loop reads until read returns 0, so a file
    // that changes length meanwhile is still read to its end.
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            log("files: reading %s failed: %s", path.c_str(), std::strerror(errno));
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return true;
}

bool Files::fileExists(const std::string& path) {
    return isRegularFile(path);
}

bool Files::makeDir(const std::string& path) {
    if (path.empty()) return false;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    struct stat st;
    // errno is tested before stat can change it. An existing folder counts as success, but a file
    // of that name does not.
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Builds the path level by level: "/a//b/./c" makes /a, /a/b and /a/b/c, skipping empty and "."
// parts. It stops at the first level that fails and leaves those already made.
bool Files::makeDirs(const std::string& path) {
    if (path.empty()) return false;
    std::string acc;
    size_t i = 0;
    if (path[0] == '/') {
        acc = "/";
        i = 1;
    }
    while (i <= path.size()) {
        size_t next = path.find('/', i);
        if (next == std::string::npos) next = path.size();
        std::string part = path.substr(i, next - i);
        if (!part.empty() && part != ".") {
            acc += part;
            if (!makeDir(acc)) return false;
            acc += '/';
        }
        i = next + 1;
    }
    return true;
}

}  // namespace vx
