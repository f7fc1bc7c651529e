#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"

// A small bus keyed by text, through which the save slots' confirm dialog answers. It lives and dies with its scene.
class EventMgr : public Component {
public:
    using EventFun = std::function<void(int)>;

    // The scene's bus, made on first use when the scene has none.
    static EventMgr& Instance();

    // The first registration of a name wins, for as long as its owner exists.
    void AddOneEvent(const std::string& eventName, Lifetime owner, EventFun fun);
    void DelOneEvent(const std::string& eventName);
    // An unknown name does nothing; a failure of the callback is logged.
    void DoEvent(const std::string& eventName, int arg);

    void Awake() override;

private:
    struct Entry {
        Lifetime owner;
        EventFun fun;
    };

    static inline Ref<EventMgr> current;

    std::map<std::string, Entry> funs;
};
