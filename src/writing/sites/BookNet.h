#pragma once

#include <string>

#include "engine/Engine.h"

struct BookNetSetting;

// The window that chooses a site for a finished draft, and the facts about sites that the rules use.
class BookNet : public Component {
public:
    static inline Ref<BookNet> S;
    static constexpr const char* kTemplate = "Windows/UploadEvent";

    void Awake() override;
    // Tells the writing loop how long a chapter is on each site.
    void Start() override;

    // Opens the window on the highest level unlocked.
    void Creat();
    // Pages one level up or down, wrapping round.
    void ChangeNet(bool next);
    // Uploads the book to the chosen site and starts the serial.
    void CloseNet();

    // By site id; each is 0 for an unknown site.
    static int HigestUser(int id);                 // The reader ceiling.
    static int Money(int id);                      // The contract fee for a chapter.
    static int LightNeed(int id);                  // The inspiration a chapter needs.
    static double Hotdes(int id);                  // The daily loss of heat.
    static float GetScoer(int id, float natures);  // The base score that a skill sum earns there.
    static int GetNetSkillStarCount(int id);       // The skill stars it asks for at this difficulty.
    static int GetNetFitStarCount(int id);         // The fit stars it asks for.
    static float GetMoonCardPay(int id);
    // The types that a site welcomes, as rich text that marks the given one.
    static std::string RecommendedTypes(const BookNetSetting& site, int ownTypeId);

    int NetSettingId = 0;  // The site shown and chosen.
    int Num = 0;           // The level shown.
    int maxNetIndex = 0;   // The highest level the role may upload to.

private:
    void BindButtons();
    void ShowDraftedPair();
    void ShowGroupNetByLevel(int level);
    void ShowNetContent(const BookNetSetting& site);
    void InitRedPoint(const BookNetSetting& site);
    void SetText(const char* name, const std::string& text) const;

    Node U_load;  // The open window.
};
