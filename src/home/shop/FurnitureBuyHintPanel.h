/*
 * Declares a panel that lives on two pieces of state: a borrowed setting that stays fixed after
 * Init, and a status that messages can change while it is open. What the player can press follows
 * from that status and the delivery queue.
 */
#pragma once

#include <optional>
#include <string>

#include "home/state/JiajuList.h"
#include "shell/panels/PanelBase.h"

// Forward declarations are enough, since this header uses these types only through references and
// pointers.
class SingleLevelFurnitureView;
struct FurnitureBuyHintPanelMessage;
struct FurnitureSetting;

// A piece of furniture in detail, with the offer to order it or to hurry its delivery.
class FurnitureBuyHintPanel : public PanelBase {
public:
    // Why the piece cannot be ordered now; none when it can.
    static std::optional<std::string> FindRefusal(const FurnitureSetting& piece);

    // Has to come before OnOpenIng, which reads the setting without a null check.
    void Init(const SingleLevelFurnitureView& card);
    void OnOpenIng() override;
    void Clear() override;
    void OnHandle(const FurnitureBuyHintPanelMessage& message);
    void OnChangeStatus(FurnitureUnlockStatus status);

private:
    void ShowPiece() const;
    // Only asks; the money is spent in OnBuy.
    void BuyFurniture(bool withAd);
    void OnBuy(bool withAd);
    void Acclelerate();

    Image img_icon = Bind("img_icon");
    Text txt_name = Bind("txt_name");
    Text txt_des = Bind("txt_des");
    Node trans_conditionGrid = Bind("trans_conditionGrid");
    Button btn_buy = Bind("btn_buy");
    Button btn_superBuy = Bind("btn_superBuy");
    Button btn_accelerate = Bind("btn_accelerate");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Node btn_unlock = Bind("btn_unlock");
    Node btn_accelerating = Bind("btn_accelerating");
    Node obj_using = Bind("obj_using");
    Node obj_holding = Bind("obj_holding");
    // For a piece that is queued behind another one.
    Node obj_wait = Bind("obj_wait");
    Text txt_process = Bind("txt_process");
    Text tmp_price = Bind("tmp_price");
    Text tmp_priceOnSuperBuy = Bind("tmp_priceOnSuperBuy");
    Text tmp_priceOnNotUnlock = Bind("tmp_priceOnNotUnlock");

    // Not owned, and null until Init.
    const FurnitureSetting* furnitureSetting = nullptr;
    // With None, OnChangeStatus hides every status node.
    FurnitureUnlockStatus unlockStatus = FurnitureUnlockStatus::None;
};
