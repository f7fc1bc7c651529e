#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

struct Book_Ms {
    std::string name;
    int scoer = 0;
};

// The plain window that lists the best-known books.
class BookRank : public Component {
public:
    static inline Ref<BookRank> S;
    static constexpr const char* kTemplate = "Windows/Bookrank";

    void Awake() override;
    // Does nothing while the window is open.
    void Creat();
    void Close();

private:
    std::vector<Book_Ms> BookRankList;
    Node window;
};
