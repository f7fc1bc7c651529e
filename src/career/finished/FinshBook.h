#pragma once

#include <map>
#include <string>
#include <vector>

#include "career/finished/FinshedBooks.h"
#include "engine/Engine.h"

struct TheUpdateingBookItem;

// The list of the books finished in this game, the window that leafs through it, and the old end notice.
// Every save writes the list to the slot's "FinshLits.json", and continuing a slot reads it back.
class FinshBook : public Component {
public:
    static inline Ref<FinshBook> S;
    static constexpr const char* kTemplate = "Windows/FinishBook";

    void Awake() override;

    // Adds a row for the serial being finished.
    void SetFinsh(const TheUpdateingBookItem& book);
    static FinshedBooks RowOf(const TheUpdateingBookItem& book);

    // Replaces the list by the one saved in a slot's folder: empty when the file is missing or unreadable.
    void LoadFinshList(const std::string& folder);
    // The same from a slot's files by name, as continuing read them.
    void LoadFinshList(const std::map<std::string, std::string>& files);
    // The rows in a file's text; none when it is not such a list.
    static std::optional<std::vector<FinshedBooks>> ReadList(const std::string& text);

    // The viewer opens on the newest book; the arrows wrap around.
    void Creat();
    void Show();
    void LastShow();
    void NextShow();

    // The editor's notice that the five years are over, which leads to the old end scene.
    void CreatEE();

    std::vector<FinshedBooks> F_books;  // Oldest first.
    int ShowNum = 0;                    // The row in the viewer.

private:
    Node window;
};
