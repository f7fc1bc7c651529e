#pragma once

#include <string>
#include <vector>

#include "career/ceremony/AwardPrizes.h"
#include "career/whispers/IWhisper.h"
#include "rules/manager/RankRows.h"
#include "shell/notices/E_Base.h"

struct TheUpdateingBookItem;

// The monthly award ceremony, and the month-ticket rankings that it is held on. The editor reveals the third, second
// and first prize in stages, and the player's prizes are paid on leaving.
class E_Jiang : public E_Base, public IWhisper {
public:
    // At the end of a month, before the calendar moves: this month's ranking becomes last month's, and the new one
    // is taken with its first three places.
    static void RefreshMoonCardRankList();

    // In place order. They last as long as the process and are not saved.
    static inline std::vector<MoonCardRangeData> _MoonCardDataThisMonthList;
    static inline std::vector<MoonCardRangeData> _MoonCardDataLastMonthList;
    static inline MoonCardRangeData firstMoonCardData;
    static inline MoonCardRangeData secondMoonCardData;
    static inline MoonCardRangeData thirdMoonCardData;

    void Start() override;
    void Update() override;
    // Skips to the next stage; after the last, settles and closes.
    void CloseEvent() override;

    WhisperStage CurrentWhisperStage() const override;
    std::string WhisperContentReplace(const std::string& text) const override;

private:
    // The holder of place 1, 2 or 3.
    static MoonCardRangeData& Winner(int place);

    // The show.
    void NextStage();
    void ShowStage();
    void ShowWinnerDetails(bool shown);
    void BeginDraw(int place);
    void RevealWinner(int place);

    // The player's part in it.
    void FindPrizes();
    void OnCloseJiang();
    void CelebrateSerial(TheUpdateingBookItem& serial) const;

    int Shunxu = 0;   // The stage.
    float Tpass = 0;  // The share of it that has passed.
    AwardPrizes prizes;

    Text Jtitle = Bind("Jtitle");
    Node obj_welcome = Bind("obj_welcome");
    Node Jprize = Bind("Jprize");
    Text prizeText = Bind("prizeText");
    Image img_trophy = Bind("img_trophy");
    Node Jauthor = Bind("Jauthor");
    Text authorText = Bind("authorText");
    Node CurMoonCard = Bind("CurMoonCard");
    Text curMoonCardText = Bind("curMoonCardText");
    Text bookNameText = Bind("bookNameText");
    Node obj_ownBook = Bind("obj_ownBook");
    Particles confetti = Bind("confetti");
    Figure bianji = Bind("bianji");
    Node bianjiDialogBubble = Bind("bianjiDialogBubble");
    Text bianjiSpeechText = Bind("bianjiSpeechText");
    Button btn_Close = Bind("btn_Close");
};
