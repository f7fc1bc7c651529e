#pragma once

#include "shell/panels/PanelBase.h"

// The settings: seven switches, the way to the volume sliders, save and quit, gift codes, the credits and the
// clearing of advert downloads. Each switch shows its state by an on and an off picture. It does not stop game time.
class SetUpPanel : public PanelBase {
public:
    static constexpr const char* rdmEncounterKey = "RdmE";  // Written for older builds; the role's flag decides.
    static constexpr const char* clearAskText = "确定要清除广告下载的Apk安装包吗？";

    void OnOpenIng() override;

private:
    // One switch: its button, its two pictures, how to read its state and how to flip it.
    struct Switch {
        const char* name;
        bool (*isOn)();
        void (*flip)();
    };
    static const Switch switches[];

    void ShowSwitch(const Switch& item);
    static void ClearAdApk();
    static void OpenVolumes();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_quitGame = Bind("btn_quitGame");
    Button btn_clearAdApk = Bind("btn_clearAdApk");
    Button btn_giftCode = Bind("btn_giftCode");
    Button btn_thanks = Bind("btn_thanks");
    Button btn_volume = Bind("btn_volume");
};
