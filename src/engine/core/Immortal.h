#pragma once

namespace engine {

// A static value that is never destroyed, so that other statics can still use it while the process ends.
template <class T>
class Immortal {
public:
    Immortal() : value() {}
    ~Immortal() {}

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    union {
        T value;
    };
};

}  // namespace engine
