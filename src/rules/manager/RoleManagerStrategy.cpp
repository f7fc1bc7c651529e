/*
 * Keeps the book's strategy and its remaining chapters on the record, from setting the count
 * through running it down to clearing it.
 */
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace RuleContext;

const StrategySetting* RoleManager::CurStrategySetting() {
    const int id = BookRecord().strategyid();
    // The result is null when no strategy is chosen, so callers must check it.
    return id == 0 ? nullptr : DataTable::FindStrategySetting(id);
}

void RoleManager::RefreshCelveChapter(int num) {
    BookRecord().set_remaincelvechapter(num);
    // Remembered as the player's preference too, which the countdown leaves untouched.
    RoleRecord().mutable_recorddata()->mutable_playerpreference()->set_preferstrategycontinuschapternum(num);
}

void RoleManager::DecreaseCelveChapter() {
    BookRecord().set_remaincelvechapter(std::max(0, BookRecord().remaincelvechapter() - 1));
}

void RoleManager::ClearCelveChapter() {
    TheUpdatingBook::S->TypeList.clear();
    BookRecord().clear_strategyidlist();
    BookRecord().set_remaincelvechapter(0);
    // Comes last, so the card is set up from the cleared state.
    if (UploadingShow::S) UploadingShow::S->InitCelveShow();
}

std::string RoleManager::GetCelveName(int type) {
    return type > 0 ? OrBlank(DataTable::FindStrategyFunctionSetting(type)).chineseName : "";
}

void RoleManager::SetCurGouSiTime(int val) {
    BookRecord().set_curgousitime(val);
}
