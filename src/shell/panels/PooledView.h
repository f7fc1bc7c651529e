#pragma once

#include <vector>

#include "engine/Engine.h"
#include "shell/pools/ObjectPoolSingle.h"

// What dialogs (PanelBase) and list items (SingleViewBase) share. Such an object is not destroyed when it closes but
// serves again, so it sets everything it shows at each opening. One use goes:
//
//     Init(arguments)   the subclass's own, not virtual, with whatever typed parameters it needs
//     OnOpenIng()       bind the buttons, fill the widgets
//     OnCloseIng()      and Clear(): let go of what the next use must not see
class PooledView : public Component {
public:
    void Init() {}
    virtual void OnOpenIng() {}
    virtual void OnCloseIng() {}
    virtual void Clear() {}

    // False from the moment it starts closing, or is destroyed, until it is opened again.
    bool IsOpen() const { return WhileOpen().Alive(); }
    // The owner for event handlers, timers and replies that must not outlive this use. `this` outlives it.
    Lifetime WhileOpen() const;

    // Binds a button for this use: a click runs the listener, the press effect (with `changeScale`) and the click
    // sound. A button that is already bound keeps its first listener.
    void AddBtnListener(Button btn, Action listener, bool changeScale = true);
    // Takes every click listener off the bound buttons. Closing does this.
    void RemoveBtnClick();

    // The pool it returns to; with None, the one it was taken from.
    ObjectPoolSingle ObjectType = ObjectPoolSingle::None;

protected:
    void BeginUse();
    void EndUse();
    // Returns the object to its pool. One that belongs to no pool is only hidden.
    void HideObj();

private:
    struct BoundButton {
        Button button;
        Lifetime use;
    };

    std::vector<BoundButton> boundButtons;
};
