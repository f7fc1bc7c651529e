#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

struct CareerSetting;

// The character-creation screen. Its choices stay in the static fields, where the new role's set-up reads them.
// No role is loaded yet, so it reads and writes the account file itself.
class RoleCreat : public Component {
public:
    static constexpr const char* templatePath = "RoleCreat";
    static constexpr int noGender = -1;
    static constexpr int male = 0;
    static constexpr int female = 1;

    static inline int curGender = noGender;
    static inline int curDifficulty = 0;  // A position in the difficulty table.
    static inline const CareerSetting* curCareer = nullptr;

    void OnEnable() override;
    void Start() override;

    // Leaves for the title screen.
    void BackToMenu();

private:
    // One of the two writers who wait to be chosen.
    struct Candidate {
        explicit Candidate(Node root) : button(root), figure(root.Require("figure")), mark(root.Require("chosen")) {}
        void SetChosen(bool chosen) const;

        Button button;
        Figure figure;
        Node mark;
    };

    void BindControls();
    // Choosing the chosen gender again clears the choice.
    void ChooseGender(int gender);
    void TurnCareerPage(int step);
    void ShowCareer();
    // A locked difficulty leads back to the first.
    void SwitchToDiff(int newDiff);
    void CreatNewRole();

    static void ReadPublicData();
    static void SavePublicData();

    std::array<Candidate, 2> candidates{Candidate(Bind("btn_male")), Candidate(Bind("btn_female"))};
    Input nameField = Bind("Pname");
    Node careerCard = Bind("careerCard");
    Text txt_career = Bind("txt_career");
    Text txt_theme = Bind("txt_theme");
    Image img_type = Bind("img_type");
    Node famousBooks = Bind("famousBooks");
    Node careerRedPoint = Bind("careerRedPoint");
    Button btn_difficulty = Bind("btn_difficulty");
    Text txt_difficulty = Bind("txt_difficulty");
    Node difficultyRedPoint = Bind("difficultyRedPoint");
    int careerIndex = 0;
};
