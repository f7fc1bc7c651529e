#pragma once

#include <QPointer>
#include <vector>

namespace engine {

// The living items of one kind that the clock moves, in the order they were made.
template <class Item>
class SteppedItems {
public:
    void Add(Item* item) { items.push_back(item); }

    // Visits the visible ones. The visit may make and destroy items.
    template <class Visit>
    void ForEachVisible(Visit visit) {
        std::erase(items, nullptr);
        for (size_t i = 0, count = items.size(); i < count; ++i) {
            if (items[i] && items[i]->isVisible()) visit(*items[i]);
        }
    }

private:
    std::vector<QPointer<Item>> items;
};

}  // namespace engine
