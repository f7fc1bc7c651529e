/*
 * Lends out objects by kind and template, and takes them back. Waiting objects are inactive
 * children of the manager's node, queued with the time of their return; requests take from the
 * front and returns join the back. LateUpdate trims the queues at intervals, destroying few
 * objects each time.
 */
#include "shell/pools/ObjectPoolManager.h"

#include <algorithm>

#include "shell/pools/PooledObject.h"
#include "shell/util/CGameTime.h"

namespace {

constexpr std::size_t objCount = 100;          // The most that a pool keeps.
constexpr std::int64_t tempObjStoreTime = 60;  // Seconds that a temporary object waits for another use.
constexpr float gcTime = 1.2F;                 // Seconds between two trims.

// The pointer leads into the vector, so it holds only until a pool is added.
auto* FindPool(auto& pools, ObjectPoolSingle kind) {
    const auto found = std::ranges::find_if(pools, [kind](const auto& pool) { return pool.kind == kind; });
    return found == pools.end() ? nullptr : &*found;
}

// Moves one object per call: a pool of 103 needs three trims to come down to 100. A doomed object
// is no longer lent out or counted.
void DoomSurplus(auto* pool) {
    if (!pool || pool->items.size() <= objCount) return;
    pool->doomed.push_back(pool->items.front());
    pool->items.pop_front();
}

// Destroys one object at most: the first that heads one of the pools' queues and is due.
void DestroyFirstDue(auto& pools, auto queueOfPool, auto isDue) {
    for (auto& pool : pools) {
        auto& queue = pool.*queueOfPool;
        // Looking at the head is enough, because the queues run from oldest to newest: if the head
        // is not due, nothing behind it is.
        if (queue.empty() || !isDue(queue.front())) continue;
        const Node obj = queue.front().obj;
        queue.pop_front();
        obj.Destroy();
        return;
    }
}

}  // namespace

ObjectPoolManager& ObjectPoolManager::Instance() {
    static Ref<ObjectPoolManager> instance;
    if (!instance) {
        const Node holder = Node::Create("ObjectPoolManager");
        holder.KeepAcrossScenes();
        instance = holder.Add<ObjectPoolManager>();
    }
    return *instance;
}

Node ObjectPoolManager::GetObjcectFromPool(ObjectPoolSingle objType, const std::string& objectName, bool isTemp,
                                           Node parent) {
    if (Pool* pool = FindPool(isTemp ? tempPools : normalPools, objType)) {
        // Nodes destroyed while waiting must go first, since the search below reads the
        // PooledObject of each item.
        std::erase_if(pool->items, [](const Item& item) { return !item.obj; });
        const auto oldest = std::ranges::find_if(
            pool->items, [&](const Item& item) { return item.obj.Get<PooledObject>()->Fits(objectName); });
        if (oldest != pool->items.end()) {
            const Node obj = oldest->obj;
            pool->items.erase(oldest);
            obj.Get<PooledObject>()->BeginUse();
            obj.SetParent(parent);
            obj.SetActive(true);
            return obj;
        }
    }

    // A new object needs no BeginUse, as its PooledObject starts in use.
    const Node obj = Node::Instantiate(objectName, parent);
    if (!obj) {
        Log::Error("找不到名字为{}的物体", objectName);
        return {};
    }
    PooledObject* pooled = obj.GetOrAdd<PooledObject>();
    // Must run before the caller touches the object: the looks noted now are those restored at
    // every return.
    pooled->Remember(objectName);
    pooled->homeKind = objType;
    pooled->homeIsTemp = isTemp;
    obj.SetActive(true);
    return obj;
}

void ObjectPoolManager::DisappearObjectToPool(ObjectPoolSingle type, Node obj, bool isTempObj) {
    if (!obj) {
        Log::Warning("exist null pool obj!");
        return;
    }
    // Already waiting here. A second entry would let two users be given the same object.
    if (obj.Parent() == node) return;

    // An object made elsewhere gets its record only now. With no path noted, Fits accepts it for
    // any template, and ResetLooks gives it opacity 1 and rotation 0.
    PooledObject* pooled = obj.GetOrAdd<PooledObject>();
    // A view that closed itself has ended its use already; this covers objects returned directly.
    pooled->EndUse();
    obj.SetActive(false);
    obj.SetParent(node);
    pooled->ResetLooks();

    auto& pools = isTempObj ? tempPools : normalPools;
    if (!FindPool(pools, type)) pools.push_back({type, {}, {}});
    FindPool(pools, type)->items.push_back({obj, CGameTime::GetTimeStamp()});
}

int ObjectPoolManager::Count(ObjectPoolSingle type, bool isTemp) const {
    const Pool* pool = FindPool(isTemp ? tempPools : normalPools, type);
    return pool ? static_cast<int>(pool->items.size()) : 0;
}

void ObjectPoolManager::LateUpdate() {
    ticker += Frame::Delta();
    if (ticker <= gcTime) return;
    ticker = 0;
    Trim();
}

void ObjectPoolManager::Trim() {
    for (Pool& pool : normalPools) {
        DoomSurplus(&pool);
        DoomSurplus(FindPool(tempPools, pool.kind));
    }
    const auto isStale = [now = CGameTime::GetTimeStamp()](const Item& item) {
        // Stored at second 100, an object stays at 160 and is due at 161.
        return now - item.storeTime > tempObjStoreTime;
    };
    // One object at most for each of the three calls. Surplus of the normal pools goes whatever
    // its age, while temporary surplus still waits out its time.
    DestroyFirstDue(normalPools, &Pool::doomed, [](const Item&) { return true; });
    DestroyFirstDue(tempPools, &Pool::doomed, isStale);
    DestroyFirstDue(tempPools, &Pool::items, isStale);
}
