#pragma once

#include "engine/quick/TouchItem.h"

namespace engine {

// A Blocker for a screen that hides all of its layer beneath it. While the cover is shown, the named items that lie
// before its parent in their layer are left out of drawing, so that the renderer neither paints nor visits them. Their
// nodes stay active and their components go on; what moves only for the eye (figures, particles) rests until the
// cover goes, and a probe of the screen no longer sees them.
class CoverItem : public engine::TouchItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Cover)

public:
    explicit CoverItem(QQuickItem* parent = nullptr);
    ~CoverItem() override;

    // Hides what the shown covers lie over, before a frame is drawn or the screen is probed.
    static void HideCovered();
    // Shows or hides an item; one that a cover holds hidden takes the change when it is uncovered.
    static void SetVisible(QQuickItem* item, bool visible);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Uncover();
};

}  // namespace engine
