#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"
#include "rules/role/RoleMod.h"

// The writer's live stats, and the scene script that moves them hour by hour. The static ones outlive the scene.
class Role : public Component {
public:
    static constexpr int skillCount = 4;
    using Skills = std::array<int, skillCount>;

    static constexpr int skillCap = 550;  // Before the treasures' bonus.
    static constexpr int startingSpeed = 700;
    static constexpr int startingAge = 20;

    static inline Ref<Role> S;

    static inline std::string Name;           // The pen name.
    static inline double Fans = 0;            // Changed through RoleManager::AddFans and DeFans, which report it.
    static inline int Speed = startingSpeed;  // Base typing speed, in words per game hour.
    static inline Skills skill{};             // The real skills, which drift toward RoleManager::GetFakeSkillVal.

    void Awake() override;
    void Start() override;
    void Update() override;

    // Energy and inspiration. Setting one clamps it to its cap and stores it in the role record; it does nothing until
    // a role is loaded. Only SetEnegy refreshes its display.
    static int Enegy() { return enegy; }
    static void SetEnegy(int value);
    static int Light() { return light; }
    static void SetLight(int value);

    // The real skills, by index 0 to 3. They stay between 1 and 550 plus the treasures' bonus.
    static void SetSkill(const Skills& skills);  // Reports the statistic too.
    static void AddSkill(int index, int val);
    static void SubSkill(int index, int val);
    // Whether every skill target is at least `val`; true while there are none.
    static bool AllSkillIsGreaterThanVal(int val);

    // Awards won by the finished books and the running serial.
    static int JiangCount();
    // Words per game hour, with tiredness, desk, treasures and strategy counted in.
    static int CurSpeed();

    // Takes energy and inspiration from the role record that was just loaded.
    void Init();
    // Hands a newly made character to the game: builds the house, lets time run and raises InitRole.
    void CreatRole();
    // The hourly chance of inspiration while resting.
    void CreaseLight();

    // Refresh the displays: inspiration; inspiration and fans; energy.
    static void ChangeLight();
    void UpdateSkill();
    void ChangeEnergy();

    int Age = startingAge;
    int HighestDingyue = 0;  // The best subscription count reached.
    RoleMod NowMod;          // Assign Main::Getmod(type) to switch.

private:
    void FindTexts();
    void EnegyChange();
    void OnEnergyExhausted();
    void JiaLight();

    static inline int enegy = 0;
    static inline int light = 0;

    int Tim2 = 0;           // The hour seen in the last frame.
    int Enegyflow = 0;      // What the hour now ending does to the energy.
    float LightCrease = 0;  // Progress toward the next idea, 0 to 1.
    // The scene may lack any of these.
    Text LightShow;
    Text FansShow;
    Text PS;
};
