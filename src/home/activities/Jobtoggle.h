#pragma once

#include <optional>
#include <string>

#include "home/activities/LaS.h"
#include "shell/panels/SingleViewBase.h"

struct ActivitySetting;
struct StudySetting;

namespace RoleData {
class ActivityTimeData;
}

// One row of the activity window: an outing or a study with its gain, its costs, its info button and, for an
// activity with a daily allowance, a live line with its cooldown or the starts left today.
class Jobtoggle : public SingleViewBase {
public:
    // Attach the entry that the row shows.
    void SetLight(const Lights& entry);
    void SetStudy(const Studys& entry);

    // Builds the row anew; MoneyJobView adds its luck gauge and its lock.
    virtual void InitRow();
    virtual void Show();
    void Clear() override;
    void OnCloseIng() override { Clear(); }

    // Not selected is grey.
    void SetBg(bool grey);

    // The allowance line, first from the device clock, then from each answer of the server clock.
    void InitColdDownBySystemTime(const std::string& daytime, const std::string& hourtime, std::int64_t timestamp);
    void RefreshColdDownAndRemainTimes(const ActivityColdDownMessage& message);

    void Update() override;

    std::string Name;
    const ActivitySetting* activitySetting = nullptr;
    const StudySetting* studySetting = nullptr;

protected:
    void ShowAward();
    void ShowConsume();
    void ShowInfoDes();
    void On();

    Text Label = Bind("Label");
    Text txt_detail = Bind("txt_detail");
    Button btn = Bind("btn");
    Node img_bg = Bind("img_bg");
    Node trans_awardGrid = Bind("trans_awardGrid");
    Node trans_consumeGrid = Bind("trans_consumeGrid");
    Button btn_infoDes = Bind("btn_infoDes");
    Node trans_coldDown = Bind("trans_coldDown");
    Text txt_coldDown = Bind("txt_coldDown");

private:
    void ShowAllowance();

    std::optional<Lights> light;
    std::optional<Studys> study;
    float cdTimer = 0;
    bool hasRecord = false;
    bool timeFound = false;
    int remainTimes = 0;
};
