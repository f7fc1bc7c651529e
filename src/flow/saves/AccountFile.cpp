#include "flow/saves/AccountFile.h"

#include "app/Version.h"
#include "engine/Engine.h"
#include "flow/saves/ArchiveMgr.h"
#include "records/PublicData.pb.h"
#include "records/RecordFile.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CGameTime.h"
#include "shell/util/PathConstant.h"

namespace AccountFile {
namespace {

bool GamesAreSaved() {
    return ArchiveMgr::S && ArchiveMgr::S->HoldsSavedGames();
}

}  // namespace

State Check() {
    const std::string path = PathConstant::GetPublicDataPath();
    RoleData::PublicData account;
    switch (RecordFile::Read(path, account)) {
        case RecordFile::ReadResult::Failed:
            return State::Damaged;
        case RecordFile::ReadResult::Missing:
            return GamesAreSaved() ? State::Missing : State::Whole;
        case RecordFile::ReadResult::Loaded:
            break;
    }
    return Files::Size(path) == 0 && GamesAreSaved() ? State::Damaged : State::Whole;
}

std::string Fault(State state) {
    return fmt::format("公共数据（成就、金手指等）{}。", state == State::Missing ? "的文件不见了" : "已损坏");
}

// The blank account carries the running version, so that it loads as a missing one would, and is never empty.
bool Reset() {
    const std::string path = PathConstant::GetPublicDataPath();
    if (Files::Exists(path) && !Files::Rename(path, fmt::format("{}.damaged-{}", path, CGameTime::GetTimeStamp()))) {
        return false;
    }
    RoleData::PublicData blank;
    blank.set_lastupgratedversiondata(AppVersion());
    return RecordFile::Write(path, blank);
}

bool Refuse(const std::string& then, engine::Action reset) {
    const State state = Check();
    if (state == State::Whole) return false;
    const auto onReset = [reset = std::move(reset)] {
        const bool done = Reset();
        PanelMgr::Instance().OpenFloatWindow(done ? "公共数据已重置，可以进入游戏了" : "公共数据重置失败！");
        if (done && reset) reset();
    };
    PanelMgr::Instance().OpenCommonHint(Fault(state) + "\n" + then, "警告", onReset, {}, "重置");
    return true;
}

}  // namespace AccountFile
