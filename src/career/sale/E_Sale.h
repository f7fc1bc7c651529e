#pragma once

#include <cstdint>
#include <vector>

#include "career/sale/SigningGame.h"
#include "career/whispers/IWhisper.h"
#include "shell/notices/E_Base.h"

struct TheUpdateingBookItem;

// The signing sale that launches a printed volume. Closing it starts the volume's run and opens the recap, which pays.
class E_Sale : public E_Base, public IWhisper {
public:
    void Start() override;
    void Update() override;
    // Does nothing until two seconds after the game, so that a late tap cannot close the scene.
    void CloseEvent() override;

private:
    WhisperStage CurrentWhisperStage() const override { return WhisperStage::Sale; }

    void ButtonOnHit();
    void ShowGame();
    void HandOutCopy();
    void OnCloseSale();
    static void StartPrintRun(TheUpdateingBookItem& serial, std::int64_t copies);

    SigningGame game;
    int salebook = 0;             // The expected sales.
    std::vector<Node> _bookList;  // The copies still on the pile; the last leaves first.
    float closableCountDown = 2;

    Text txt_roleName = Bind("txt_roleName");
    Text txt_bookName = Bind("txt_bookName");
    Text expectedSalesTxt = Bind("expectedSalesTxt");
    Text currentSalesTxt = Bind("currentSalesTxt");
    Text timeLeftTxt = Bind("timeLeftTxt");
    Text txt_hint = Bind("txt_hint");
    Image solutionImg = Bind("solutionImg");
    Figure roleSGAnime = Bind("roleSGAnime");
    Particles confetti = Bind("confetti");
    Button hitButton = Bind("hitButton");
    Button btn_skip = Bind("btn_skip");
    Button btn_close = Bind("btn_close");
};
