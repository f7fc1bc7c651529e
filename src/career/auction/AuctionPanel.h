#pragma once

#include <array>

#include "career/auction/AuctionGame.h"
#include "shell/panels/PanelBase.h"

// The auction of the serial's television rights, in a sale room: three buyers and the writer bid, the auctioneer
// calls the price and strikes. There is no way out but the hammer; it then opens the recap, which pays.
class AuctionPanel : public PanelBase {
public:
    void Init(int initialPrice);
    void OnOpenIng() override;
    void Update() override;
    void Clear() override;

    const AuctionGame& Game() const { return game; }

private:
    // One of the four places in the room.
    struct SeatView {
        Node root;
        Image portrait;
        Text theName;
        Node trans_grid;
        Node trans_offer;
        Text txt_offer;
        Node img_lead;
        float offerDialogTimer = 0;
        int starsShown = 0;  // Those that are not on their way out.
    };

    void BindSeats();
    void ShowSeat(int seat);
    void Show(const AuctionGame::News& news);
    void LoseStar(int seat);
    void OnPlayerOffer();
    void ChangeSpeed();
    void SetSpeed(int factor);
    void Sell();

    AuctionGame game;
    int initPrice = 0;
    int speedUpTimes = 1;
    bool sold = false;
    std::array<SeatView, AuctionGame::kSeats> seats;

    Text txt_bookName = Bind("txt_bookName");
    Text txt_label = Bind("txt_label");
    Text txt_curPrice = Bind("txt_curPrice");
    Text txt_wait = Bind("txt_wait");
    std::array<Image, 2> img_theme{Bind("img_theme"), Bind("img_theme2")};
    std::array<Image, 2> img_type{Bind("img_type"), Bind("img_type2")};
    Figure ske_auctioneer = Bind("ske_auctioneer");
    Node trans_hostSpeak = Bind("trans_hostSpeak");
    Text txt_hostSpeak = Bind("txt_hostSpeak");
    Node trans_end = Bind("trans_end");
    Button btn_offer = Bind("btn_offer");
    Text txt_offerPrice = Bind("txt_offerPrice");
    Button btn_speed = Bind("btn_speed");
    Image img_speed = Bind("btn_speed");
    Node trans_seats = Bind("trans_seats");
};
