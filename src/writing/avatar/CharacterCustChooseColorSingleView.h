#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// The last cell of the editor's pictures for a kind that takes a colour: it shows the colour, and a tap asks for
// another.
class CharacterCustChooseColorSingleView : public SingleViewBase {
public:
    void Init(const std::string& colour, Action onTap);
    void OnOpenIng() override;

    void ShowColour(const std::string& colour) const;

private:
    Button btn_color = Bind("btn_color");
    Node img_color = Bind("img_color");
    Action tapped;
    std::string shown;
};
