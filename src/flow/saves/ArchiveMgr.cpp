#include "flow/saves/ArchiveMgr.h"

REGISTER_COMPONENT(ArchiveMgr);

bool ArchiveMgr::SaveArchive(int, const std::string&, bool) {
    engine::NotBuilt();
    return false;
}

void ArchiveMgr::AutoSave(const std::string& savePlace) {
    SaveArchive(OpenArchiveNum, savePlace, true);
}

void ArchiveMgr::QuitAndSave() {
    engine::NotBuilt();
}

void ArchiveMgr::SaveRestoredArchive() {
    engine::NotBuilt();
}

void ArchiveMgr::FocusArchive(int) {
    engine::NotBuilt();
}

void ArchiveMgr::DeltArchive(int) {
    engine::NotBuilt();
}

void ArchiveMgr::Awake() {
    S = this;
}
