/*
 * Turns the program's arguments into words, flags and options, then prepares the data folder and
 * settings they name. Parse fills a CommandLine, and ApplySurroundings reads it through Has and
 * Get, takes the folder lock, tries the folder with a small file, and only then makes it the data
 * folder and loads the settings. Each failure on that road comes back as a Refusal with a line for
 * the terminal and a Chinese notice for the player; three helpers word those about a held lock, a
 * leftover and an unwritable folder.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "platform/services/Settings.h"
#include "shell/startup/AlreadyOpen.h"

namespace Files = engine::Files;

// Stops at the first error, so `words` and `values` may be half filled when `error` is set. A
// repeated option keeps its last value.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, const std::vector<std::string>& options,
                               const std::vector<std::string>& flags) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size() && !line.error; ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            line.words.push_back(argument);
        } else if (std::ranges::count(flags, argument) > 0) {
            // A flag is stored with an empty value, so Has tells that it was given and Get returns
            // the empty string for it, not the fallback.
            line.values[argument] = "";
        } else if (std::ranges::count(options, argument) == 0) {
            line.error = "unknown option " + argument;
        } else if (++i < arguments.size() && !arguments[i].empty()) {
            // The index has already moved on to the value, which is taken whatever it looks like:
            // `--scene --help` sets --scene to "--help". An empty value counts as a missing one.
            line.values[argument] = arguments[i];
        } else {
            line.error = argument + " needs a value";
        }
    }
    return line;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    return Has(name) ? values.at(name) : fallback;
}

namespace {

namespace FolderLock = engine::FolderLock;

Refusal HeldElsewhere(const std::string& folder, const FolderLock::Result& lock) {
    const std::optional<FolderLock::Holder>& holder = lock.holder;
    // A result without a holder counts as a game on this machine, with no process to name. Past
    // this branch the holder must exist, which the notice below relies on for the machine's name.
    if (!holder || holder->thisMachine) {
        const auto process = holder ? std::optional(holder->process) : std::nullopt;
        return Refusal{
            .reason = AlreadyOpen::notice, .alreadyOpen = true, .notice = AlreadyOpen::notice, .holder = process};
    }
    return Refusal{.reason = "the data folder is held on another machine: " + lock.reason,
                   .notice = fmt::format("存档文件夹正被另一台电脑（{}）\n上的笔耕五年使用：\n{}\n请先退出那边的游戏；"
                                         "它已不在运行的话，\n请删除文件夹里的{}后再启动。",
                                         holder->machine, folder, FolderLock::fileName)};
}

Refusal LeftOverLock(const FolderLock::Result& lock, const std::string& folder) {
    const std::string path = folder + "/" + FolderLock::fileName;
    const std::string reason = "cannot take the data folder: " + lock.reason;
    switch (lock.leftOver) {
        case FolderLock::LeftOver::folder:
            return {.reason = reason,
                    .notice = fmt::format("存档文件夹里的{}是一个文件夹，\n不是游戏的锁文件：\n{}\n"
                                          "请把它移走或删除后再启动游戏。",
                                          FolderLock::fileName, path)};
        case FolderLock::LeftOver::danglingLink:
            return {.reason = reason,
                    .notice = fmt::format("存档文件夹里的{}\n是一个指向不存在文件的链接：\n{}\n"
                                          "请删除这个链接后再启动游戏。",
                                          FolderLock::fileName, path)};
        case FolderLock::LeftOver::link:
            return {.reason = reason,
                    .notice = fmt::format("存档文件夹里的{}是一个链接，\n不是游戏的锁文件：\n{}\n"
                                          "请把它移走或删除后再启动游戏。",
                                          FolderLock::fileName, path)};
        // This notice shows lock.place instead of the usual path of the lock file, so the player
        // is sent to the entry that the lock reported.
        case FolderLock::LeftOver::notAFile:
            return {.reason = reason,
                    .notice = fmt::format("存档文件夹里的{}\n不是普通的文件，也不是游戏的锁文件：\n{}\n"
                                          "请把它移走或删除后再启动游戏。",
                                          std::filesystem::path(lock.place).filename().string(), lock.place)};
        case FolderLock::LeftOver::unremovable:
            return {.reason = reason,
                    .notice = fmt::format("存档文件夹里的{}是已不在运行的游戏\n留下的，但没有权限删除它：\n{}\n"
                                          "请用有权限的账户删除它后再启动游戏。",
                                          FolderLock::fileName, path)};
        // Any kind without a case of its own is told as a lock file that cannot be read, so a new
        // LeftOver value needs its own case to get a fitting notice.
        default:
            return {.reason = reason,
                    .notice = fmt::format("存档文件夹里的{}没有权限读取：\n{}\n"
                                          "没有别的笔耕五年在用这个文件夹的话，\n请删除它后再启动游戏。",
                                          FolderLock::fileName, path)};
    }
}

// Tells a full disk and a folder this user may not write from the rest by a trial file of a few bytes, since an empty
// one may still fit.
Refusal CannotWrite(const std::string& folder, const std::string& reason) {
    const std::string trial = folder + "/.writable";
    const bool written = Files::Write(trial, "inkyears", false);
    // The kind of error is asked for only after a failed write, since a write that worked leaves
    // none to ask about.
    const bool full = !written && Files::LastErrorIsDiskFull();
    const bool denied = !written && Files::LastErrorIsPermission();
    // The error is copied before the trial file is removed, because the removal is a file
    // operation too and may change the last error.
    const std::string trialError = Files::LastError();
    Files::Remove(trial);
    const char* why = full ? "磁盘空间不足" : denied ? "没有权限" : "无法写入";
    const char* todo = full     ? "请腾出一些磁盘空间后再启动游戏。"
                       : denied ? "请让这个文件夹可以写入后再启动游戏。"
                                : "请检查这个文件夹所在的磁盘后再启动游戏。";
    // If this trial succeeds, the caller's reason is the only explanation left, and the notice
    // falls back to the general wording.
    return {.reason = "cannot write to the data folder: " + (written ? reason : trialError),
            .notice = fmt::format("存档文件夹{}，游戏无法启动：\n{}\n{}", why, folder, todo)};
}

}  // namespace

std::optional<Refusal> ApplySurroundings(const CommandLine& line, const std::string& defaultDataDir) {
    // An absolute path keeps meaning the same folder if the working directory changes, and gives
    // the player a full path in the notices.
    const std::string folder = std::filesystem::absolute(line.Get("--data-dir", defaultDataDir));
    // The lock comes before the trial file and SetDataDir, so a folder that another game holds
    // gets neither.
    const FolderLock::Result lock = FolderLock::Take(folder);
    switch (lock.outcome) {
        case FolderLock::Outcome::heldElsewhere:
            return HeldElsewhere(folder, lock);
        case FolderLock::Outcome::leftOver:
            return LeftOverLock(lock, folder);
        case FolderLock::Outcome::starting:
            return Refusal{.reason = "the data folder may be taken by a launch starting now: " + lock.reason,
                           .notice = fmt::format("可能有另一个笔耕五年正在启动，\n它在用这个存档文件夹：\n{}\n"
                                                 "请稍等片刻再试。",
                                                 folder)};
        case FolderLock::Outcome::failed:
            return CannotWrite(folder, lock.reason);
        case FolderLock::Outcome::taken:
            break;
    }
    const std::string trial = folder + "/.writable";
    // Creating and deleting an empty file shows that the folder can be changed. LastError is read
    // before CannotWrite starts its own trial, so the reason passed on belongs to this failure.
    if (!Files::Write(trial, "", false) || !Files::Remove(trial)) return CannotWrite(folder, Files::LastError());
    Files::SetDataDir(folder);
    if (!line.Has("--settings")) return std::nullopt;
    const std::string settings = line.Get("--settings");
    // A bad settings file refuses the launch after the folder has been taken and set, and neither
    // is undone here.
    if (auto problem = Settings::Load(settings)) {
        return Refusal{.reason = std::move(*problem),
                       .notice = fmt::format("设置文件无法使用，游戏无法启动：\n{}\n请改正或不用这个文件后再启动游戏。",
                                             std::filesystem::absolute(settings).string())};
    }
    return std::nullopt;
}
