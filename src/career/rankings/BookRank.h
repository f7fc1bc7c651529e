#pragma once

#include "engine/Engine.h"

// The plain window that ranks the serial among well-known books.
class BookRank : public Component {
public:
    static inline Ref<BookRank> S;
    static constexpr const char* kTemplate = "Windows/Bookrank";

    void Awake() override;
    void Creat();
    void Close();
};
