#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access to the packaged assets and the writable data folder. Nothing here throws: an operation that
// fails answers false or none, and LastError says why, to the thread that asked.
namespace engine::Files {

// The two roots, without a trailing slash.
const std::string& DataDir();
const std::string& AssetDir();
void SetDataDir(std::string path);
void SetAssetDir(std::string path);

// Reading.
bool Exists(const std::string& path);
// When the file was last written, in Unix seconds; none for a missing one.
std::optional<std::int64_t> ModifiedSeconds(const std::string& path);
bool IsFolder(const std::string& path);
std::optional<std::string> Read(const std::string& path);
std::vector<std::string> List(const std::string& folder);  // Entry names, sorted; LastError says why none could be.
// Whether the path is there, or may be, but this user may not read it: a file that cannot be opened, a folder that
// cannot be listed or entered, or a folder on the way to it that cannot be entered. LastError then says why. A missing
// path is not unreadable.
bool IsUnreadable(const std::string& path);
// Whether the path is a folder that this user may not enter, so that nothing below it can be reached even by name.
// LastError then says why.
bool IsUnenterable(const std::string& folder);
std::int64_t Size(const std::string& path);  // A file, or a folder with all it holds.

// Writing. Write creates missing folders and replaces atomically: the file is wholly old or wholly new, whatever
// happens. `flush` waits for the disk, which only a file that is rewritten at every start can do without.
bool Write(const std::string& path, std::string_view bytes, bool flush = true);
bool Copy(const std::string& from, const std::string& to);
bool MakeFolder(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
// Puts the folder `fresh` in the place of `target` in one atomic step and deletes what stood there. Where the file
// system cannot exchange two folders, `target` steps aside as `target.old` while `fresh` moves in; a kill between
// the two leaves the old folder there, which this refuses to replace, so that its owner can put it back.
bool ReplaceFolder(const std::string& fresh, const std::string& target);
// Deletes a file or a whole folder, never following symbolic links. A missing path counts as removed.
bool Remove(const std::string& path);

const std::string& LastError();
// Whether that failure was a full disk; and whether it was the rights of this user, or a file system nobody may write.
bool LastErrorIsDiskFull();
bool LastErrorIsPermission();

// Whether a name from outside is safe as one path segment: not empty, "." or "..", no separator or control character.
bool IsPlainName(std::string_view name);

// Writing in the background. `work` runs on a thread of its own after the work handed over before, and may use the
// operations above. Until it is done, any of them on a path in `folder` (or around it) waits for all the work first,
// so that the folder is seen as it was before or as the work leaves it, never half way. A fork and the program's end
// wait for the work too.
void InBackground(const std::string& folder, std::function<void()> work);
void FinishBackground();

// For tests: asked before every changing operation, which fails when the answer is false. Setting one waits for the
// background.
void SetGate(std::function<bool(const std::string& path)> gate);
// For tests: told of each file that Write has flushed to the disk, by the name it is written under before it takes its
// own (the path with ".part" after it). None stops the telling.
void WatchFlushes(std::function<void(const std::string& path)> watch);
// For tests: ReplaceFolder behaves as on a file system that cannot exchange two folders.
void PretendExchangeUnsupported(bool pretend);
// For tests: ReplaceFolder takes it that exchanging the two folders failed with this error number, as renameat2 answers
// on some file systems (EINVAL where the file system lacks the flag, EOPNOTSUPP, ENOSYS); 0 exchanges as usual.
void PretendExchangeFails(int error);
// For tests: every flush waits this long first, as on a slow disk; zero flushes at the disk's own pace.
void PretendSlowFlush(std::chrono::milliseconds wait);

}  // namespace engine::Files
