/*
 * Hides the items that lie under shown covers and gives them back later. HideCovered compares what
 * each cover lies over now with the shared list of holds, lets go of what is no longer beneath and
 * takes what is new. An item has one hold per cover over it, and returns when the last is gone.
 * Changes of visibility must go through SetVisible meanwhile, or they are lost on release.
 */
#include "engine/quick/CoverItem.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/quick/Stage.h"

namespace engine {
namespace {

// An item held hidden, and how it is to be once no cover holds it.
struct Held {
    QPointer<QQuickItem> item;
    // Only compared, never followed; the destructor removes a cover's holds before its address can
    // be used again.
    const CoverItem* cover;
    bool visible;
};

Immortal<std::vector<QPointer<CoverItem>>> covers;
Immortal<std::vector<Held>> held;

bool IsHeld(const QQuickItem* item) {
    return std::ranges::any_of(*held, [item](const Held& each) { return each.item == item; });
}

// The named items drawn before the cover's screen, which it hides while it is shown.
std::vector<QQuickItem*> Beneath(const CoverItem& cover) {
    std::vector<QQuickItem*> beneath;
    QQuickItem* screen = cover.parentItem();
    QQuickItem* layer = screen ? screen->parentItem() : nullptr;
    if (!cover.isVisible() || !layer) return beneath;
    for (QQuickItem* item : ChildrenBackToFront(layer)) {
        if (item == screen) break;
        if (!item->objectName().isEmpty()) beneath.push_back(item);
    }
    return beneath;
}

// Lets go of an item for one cover; the last to let go gives it back the visibility it is meant to have.
void LetGo(std::vector<Held>::iterator hold) {
    // Copied first, since erasing the hold ends it.
    const QPointer<QQuickItem> item = hold->item;
    const bool visible = hold->visible;
    held->erase(hold);
    if (item && !IsHeld(item)) item->setVisible(visible);
}

}  // namespace

CoverItem::CoverItem(QQuickItem* parent) : TouchItem(parent) {
    covers->push_back(this);
}

CoverItem::~CoverItem() {
    Uncover();
}

void CoverItem::HideCovered() {
    std::erase(*covers, nullptr);
    std::erase_if(*held, [](const Held& each) { return !each.item; });
    const std::vector<QPointer<CoverItem>> shown = *covers;  // Showing and hiding may make covers.
    for (const QPointer<CoverItem>& cover : shown) {
        if (!cover) continue;
        const std::vector<QQuickItem*> beneath = Beneath(*cover);
        for (auto hold = held->begin(); hold != held->end();) {
            const bool stays =
                hold->cover != cover.data() || std::ranges::find(beneath, hold->item.data()) != beneath.end();
            if (stays) {
                ++hold;
            } else {
                LetGo(hold);
                // Showing an item can change the list through itemChange, so the search starts
                // over.
                hold = held->begin();
            }
        }
        for (QQuickItem* item : beneath) {
            const auto mine = [&](const Held& each) { return each.item == item && each.cover == cover.data(); };
            if (std::ranges::any_of(*held, mine)) continue;
            const auto other = std::ranges::find_if(*held, [item](const Held& each) { return each.item == item; });
            // An item under two covers is already hidden, so asking it would record false; the
            // other hold knows the visibility it is meant to have.
            const bool visible = other != held->end() ? other->visible : item->isVisible();
            // Recorded before hiding, so that a SetVisible call made in response finds the hold.
            held->push_back({item, cover.data(), visible});
            item->setVisible(false);
        }
    }
}

void CoverItem::SetVisible(QQuickItem* item, bool visible) {
    bool isHeld = false;
    for (Held& each : *held) {
        if (each.item != item) continue;
        // Every hold of the item takes the change, as any of them may be the last to go.
        each.visible = visible;
        isHeld = true;
    }
    if (!isHeld) item->setVisible(visible);
}

void CoverItem::itemChange(ItemChange change, const ItemChangeData& data) {
    TouchItem::itemChange(change, data);
    // Releases at once, without waiting for the next HideCovered.
    if (change == ItemVisibleHasChanged && !data.boolValue) Uncover();
}

void CoverItem::Uncover() {
    for (auto hold = held->begin(); hold != held->end();) {
        if (hold->cover == this) {
            LetGo(hold);
            hold = held->begin();
        } else {
            ++hold;
        }
    }
}

}  // namespace engine
