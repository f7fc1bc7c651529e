#include "engine/core/Files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::string dataDir;
std::string assetDir;
thread_local std::string lastError;
thread_local bool lastErrorIsDiskFull = false;
thread_local bool lastErrorIsPermission = false;
std::mutex gateLock;
std::function<bool(const std::string&)> gate;
std::atomic<int> exchangeFault = 0;  // What renameat2 is taken to answer; 0 where it is asked.
std::atomic<std::chrono::milliseconds> flushWait{};
std::mutex flushWatchLock;
std::function<void(const std::string&)> flushWatch;

// Whether renameat2 failed because the file system (or the kernel) cannot exchange two folders at all, rather than
// for a reason that stepping the old folder aside would run into as well.
bool CannotExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool Fail(const std::string& path, const std::string& reason) {
    lastError = path + ": " + reason;
    lastErrorIsDiskFull = reason == std::strerror(ENOSPC);
    // A read-only file system refuses every user alike, and is told the same way.
    lastErrorIsPermission =
        reason == std::strerror(EACCES) || reason == std::strerror(EPERM) || reason == std::strerror(EROFS);
    return false;
}

void TellFlushed(const std::string& path) {
    const std::scoped_lock lock(flushWatchLock);
    if (flushWatch) flushWatch(path);
}

bool Allowed(const std::string& path) {
    const std::scoped_lock lock(gateLock);
    return !gate || gate(path) || Fail(path, std::strerror(ENOSPC));
}

bool Overlap(const std::string& path, const std::string& folder) {
    const auto within = [](const std::string& inner, const std::string& outer) {
        return inner.starts_with(outer) && (inner.size() == outer.size() || inner[outer.size()] == '/');
    };
    return within(path, folder) || within(folder, path);
}

// The work in the background, done in turn by a worker that lives while there is work.
class Background {
public:
    ~Background() { Finish(); }

    void Start(std::string folder, std::function<void()> work) {
        static const bool waitsBeforeForking = pthread_atfork([] { FinishBackground(); }, nullptr, nullptr) == 0;
        (void)waitsBeforeForking;
        std::unique_lock lock(guard);
        jobs.push_back({std::move(folder), std::move(work)});
        if (running) return;
        running = true;
        lock.unlock();
        const std::scoped_lock joined(joining);
        if (worker.joinable()) worker.join();
        worker = std::thread([this] { Drain(); });
    }

    void Finish() {
        std::unique_lock lock(guard);
        idle.wait(lock, [this] { return !running; });
        lock.unlock();
        const std::scoped_lock joined(joining);
        if (worker.joinable()) worker.join();
    }

    // Before an operation on `path`, which the work may be changing.
    void Before(const std::string& path) {
        if (isWorker) return;
        std::unique_lock lock(guard);
        const bool overlaps = std::ranges::any_of(jobs, [&](const Job& job) { return Overlap(path, job.folder); });
        lock.unlock();
        if (overlaps) Finish();
    }

private:
    struct Job {
        std::string folder;
        std::function<void()> work;
    };

    // A job leaves the queue once it is done, so that its folder is waited for until then.
    void Drain() {
        isWorker = true;
        std::unique_lock lock(guard);
        while (!jobs.empty()) {
            const std::function<void()> work = std::move(jobs.front().work);
            lock.unlock();
            work();
            lock.lock();
            jobs.pop_front();
        }
        running = false;
        idle.notify_all();
    }

    static thread_local bool isWorker;
    std::mutex guard;    // Over the jobs and `running`.
    std::mutex joining;  // Over the worker.
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool running = false;
    std::thread worker;
};

thread_local bool Background::isWorker = false;

Background background;

std::string FindAssetDir() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = program / "assets";
    return fs::weakly_canonical(IsFolder(beside) ? beside : program / "../share/inkyears/assets", error);
}

// `noFolder`, when given, tells whether the file could not be opened for want of its folder.
bool WriteInPlace(const std::string& path, std::string_view bytes, bool flush, bool* noFolder = nullptr) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        const int error = errno;
        if (noFolder) *noFolder = error == ENOENT || error == ENOTDIR;
        return Fail(path, std::strerror(error));
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    bool whole = bytes.empty();
    if (whole && flush) {
        std::this_thread::sleep_for(flushWait.load());
        whole = ::fdatasync(file) == 0;
        if (whole) TellFlushed(path);
    }
    if (!whole) Fail(path, std::strerror(errno));
    return (::close(file) == 0 || Fail(path, std::strerror(errno))) && whole;
}

// Makes a folder that is not there, and those missing on the way to it. The library looks for it first, so a caller
// that has just found it missing looks no more.
bool MakeMissingFolder(const std::string& path) {
    if (!Allowed(path)) return false;
    std::error_code error;
    fs::create_directories(path, error);
    return !error || Fail(path, error.message());
}

}  // namespace

const std::string& DataDir() {
    return dataDir;
}

const std::string& AssetDir() {
    if (assetDir.empty()) assetDir = FindAssetDir();
    return assetDir;
}

void SetDataDir(std::string path) {
    dataDir = std::move(path);
}

void SetAssetDir(std::string path) {
    assetDir = std::move(path);
}

bool Exists(const std::string& path) {
    background.Before(path);
    std::error_code error;
    return fs::exists(path, error);
}

bool IsFolder(const std::string& path) {
    background.Before(path);
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> Read(const std::string& path) {
    background.Before(path);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        Fail(path, error.message());
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return bytes;
    Fail(path, std::strerror(errno));
    return std::nullopt;
}

std::vector<std::string> List(const std::string& folder) {
    background.Before(folder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail(folder, error.message());
    std::ranges::sort(names);
    return names;
}

bool IsUnreadable(const std::string& path) {
    background.Before(path);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return errno != ENOENT && errno != ENOTDIR && !Fail(path, std::strerror(errno));
    }
    // A folder is read by listing it and entering it.
    const int needed = S_ISDIR(status.st_mode) ? R_OK | X_OK : R_OK;
    return ::faccessat(AT_FDCWD, path.c_str(), needed, AT_EACCESS) != 0 && !Fail(path, std::strerror(errno));
}

bool IsUnenterable(const std::string& folder) {
    return IsFolder(folder) && ::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0 &&
           !Fail(folder, std::strerror(errno));
}

std::int64_t Size(const std::string& path) {
    background.Before(path);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_regular_file(status)) {
        const auto size = fs::file_size(path, error);
        return error ? 0 : static_cast<std::int64_t>(size);
    }
    std::int64_t total = 0;
    if (fs::is_directory(status)) {
        for (const std::string& name : List(path)) total += Size(path + "/" + name);
    }
    return total;
}

std::optional<std::int64_t> ModifiedSeconds(const std::string& path) {
    background.Before(path);
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    const auto since1970 = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since1970).count();
}

bool Write(const std::string& path, std::string_view bytes, bool flush) {
    background.Before(path);
    if (!Allowed(path)) return false;
    const std::string temporary = path + ".part";
    // The folder is looked at, and made, only when the file could not be opened in it: nearly always it is there.
    bool noFolder = false;
    bool written = WriteInPlace(temporary, bytes, flush, &noFolder);
    if (noFolder) {
        const std::string folder = fs::path(path).parent_path();
        if (!folder.empty() && !MakeMissingFolder(folder)) return false;
        written = WriteInPlace(temporary, bytes, flush);
    }
    if (written && Rename(temporary, path)) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool Copy(const std::string& from, const std::string& to) {
    const auto bytes = Read(from);
    return bytes && Write(to, *bytes);
}

bool MakeFolder(const std::string& path) {
    background.Before(path);
    return IsFolder(path) || MakeMissingFolder(path);
}

bool Rename(const std::string& from, const std::string& to) {
    background.Before(from);
    background.Before(to);
    return Allowed(to) && (std::rename(from.c_str(), to.c_str()) == 0 || Fail(to, std::strerror(errno)));
}

bool ReplaceFolder(const std::string& fresh, const std::string& target) {
    background.Before(fresh);
    background.Before(target);
    if (!Exists(target)) return Rename(fresh, target);
    if (!Allowed(target)) return false;
    const int pretended = exchangeFault;
    if (pretended == 0 && ::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        Remove(fresh);
        return true;
    }
    if (const int error = pretended != 0 ? pretended : errno; !CannotExchange(error)) {
        return Fail(target, std::strerror(error));
    }
    // This file system cannot exchange: the old folder steps aside, and back again if the new one does not arrive.
    // What stands aside already is a folder that such a step left, which only its owner may judge and clear.
    const std::string aside = target + ".old";
    if (Exists(aside)) return Fail(aside, std::strerror(EEXIST));
    if (!Rename(target, aside)) return false;
    if (!Rename(fresh, target)) {
        std::rename(aside.c_str(), target.c_str());
        return false;
    }
    Remove(aside);
    return true;
}

bool Remove(const std::string& path) {
    background.Before(path);
    if (!Allowed(path)) return false;
    // A link is removed itself, and one within the folder too, never what it leads to.
    std::error_code error;
    fs::remove_all(path, error);
    return !error || Fail(path, error.message());
}

const std::string& LastError() {
    return lastError;
}

bool LastErrorIsDiskFull() {
    return lastErrorIsDiskFull;
}

bool LastErrorIsPermission() {
    return lastErrorIsPermission;
}

bool IsPlainName(std::string_view name) {
    const auto unsafe = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, unsafe);
}

void InBackground(const std::string& folder, std::function<void()> work) {
    background.Start(folder, std::move(work));
}

void FinishBackground() {
    background.Finish();
}

void PretendExchangeUnsupported(bool pretend) {
    PretendExchangeFails(pretend ? EOPNOTSUPP : 0);
}

void PretendExchangeFails(int error) {
    exchangeFault = error;
}

void PretendSlowFlush(std::chrono::milliseconds wait) {
    flushWait = wait;
}

void WatchFlushes(std::function<void(const std::string&)> watch) {
    const std::scoped_lock lock(flushWatchLock);
    flushWatch = std::move(watch);
}

void SetGate(std::function<bool(const std::string&)> newGate) {
    FinishBackground();
    const std::scoped_lock lock(gateLock);
    gate = std::move(newGate);
}

}  // namespace engine::Files
