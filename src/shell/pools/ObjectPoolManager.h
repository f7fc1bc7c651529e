#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/pools/ObjectPoolSingle.h"

// Keeps dialogs, rows, icons and effects that left the screen for their next use, and trims its stock a little at a
// time. Each kind has a normal pool and a temporary one, whose objects go after a minute unused. Dialogs and list
// items are better opened and closed through PanelMgr.
class ObjectPoolManager : public Component {
public:
    static ObjectPoolManager& Instance();

    // An active object of the template at `objectName`: the oldest such one in the pool, else a new one. It is
    // appended to `parent`, or stands on top of the scene without one. A missing template gives no node.
    Node GetObjcectFromPool(ObjectPoolSingle objType, const std::string& objectName, bool isTemp, Node parent = {});

    // Takes an object off the screen. Its tweens stop, and its scales, opacity and rotation are the template's again;
    // texts, pictures, positions and active flags stay for the next user to set. Returning it twice is harmless.
    void DisappearObjectToPool(ObjectPoolSingle type, Node obj, bool isTempObj);

    // How many objects wait in a pool.
    int Count(ObjectPoolSingle type, bool isTemp) const;

    void LateUpdate() override;

private:
    struct Item {
        Node obj;
        std::int64_t storeTime = 0;
    };
    struct Pool {
        ObjectPoolSingle kind;
        std::deque<Item> items;   // Oldest first.
        std::deque<Item> doomed;  // Over the limit, and waiting to be destroyed.
    };

    void Trim();

    std::vector<Pool> normalPools;
    std::vector<Pool> tempPools;
    float ticker = 0;
};
