#pragma once

#include <string>
#include <vector>

#include "career/finished/FinshedBooks.h"
#include "engine/Engine.h"

struct TheUpdateingBookItem;

// The list of finished books and the window that leafs through it.
class FinshBook : public Component {
public:
    static inline Ref<FinshBook> S;
    static constexpr const char* kTemplate = "Windows/FinishBook";

    void Awake() override;

    // Adds a row for the serial being finished.
    void SetFinsh(const TheUpdateingBookItem& book);

    // The viewer opens on the newest book.
    void Creat();
    void LastShow();
    void NextShow();

    // The editor's notice that the five years are over.
    void CreatEE();

    std::vector<FinshedBooks> F_books;  // Oldest first. Every save writes it to "FinshLits.json".
};
