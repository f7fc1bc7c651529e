#pragma once

#include <string_view>

#include "engine/Engine.h"

// The button handlers of the windows that are made from a template rather than opened by PanelMgr. Whoever builds
// such a window binds its buttons to these. Most play the click sound themselves.
class CloseCreat {
public:
    // Destroys the open window of that name, such as "CreatNew(Clone)", if there is one.
    static void Close(std::string_view name);

    // What starting a draft costs.
    static constexpr int kDraftInspiration = 50;

    // The new-book window: confirm, the start of the draft itself, the type picture, close.
    static void Creat();
    static void CreatConfirm();
    static void ChangeBookType();
    static void CloseCreatBook();

    // The draft and the site window.
    static void Creatinfo();
    static void Drafting();
    static void NextBookNet();
    static void LastBookNet();
    static void CloseNet();

    // The serial and its windows.
    static void updateclick();
    static void UpdateNew();
    static void Light_Cancel();
    static void CloseCelue();
    static void Comment();
    static void CloseCom();
    static void CloseShouru();
    static void FinshUpdating();

    // The mailbox and the contract paper.
    static void OpenLetterList(Node parent);
    static void Sign();
    static void CloseHetong();
    static void ColseEmail();
    static void CloseEmailPanel();

    // Finished books, rankings and site information.
    static void CreatFinshedBook();
    static void CloseFinshedBook();
    static void NextShow();
    static void LastShow();
    static void CloseScoer();
    static void CreatBookrank();
    static void CloseBookrank();
    static void CreatNetList();
    static void CloseNetList();
    static void Next();
    static void Last();

    // The home, the shop and activities.
    static void HouseLevelUP();
    static void Jiasu();
    static void CreatBuyWin();
    static void CloseBuyWin();
    static void BuyHouse();
    static void CreatJAS();
    static void CreatWorking();
    static void ADFinsh();
    static void UpdateAfterActivityOrStudy();
    static void UpdateAfterPlayGame();

    // Other windows.
    static void Creatmo();
    static void CloseMo();
    static void CloseRole();
    static void CloseXingxi();
    static void CloseAsk();
    static void SettingOpen();
    // The older settings window's cross: it keeps the volumes that the window was left with.
    static void CloseSetting(Node window);
    static void ShowThanksPanel();
    // A developer's button: ten sample entries in place of the stored high scores.
    static constexpr const char* kSampleHighScores =
        "你好!4334257@Lalala!833346@bnbnb!77634@我我我我我!45435@哈哈哈!435@"
        "嘿嘿!46@呼呼呼!257@贼贼!7@嘟嘟嘟!4396@爸爸!7777@";
    static void AddHighScore();
    // Sends the button's parent behind its siblings.
    static void Change(Node button);

    // Beginning a career, continuing the focused slot, going back to the title, and asking whether to quit. Quitting
    // from the older settings window keeps its volumes as the cross does, and saves the slot in play as the settings'
    // save-and-quit does.
    static void CreatNewRole();
    static void Continue();
    static void Back();
    static void CloseGame(Node settingWindow);

private:
    static void Click();
    static void StoreSetting(Node window);
};
