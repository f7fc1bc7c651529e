#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Centre, Left, Right };

// A label, or any kit widget that has a `text`. A label with `rich: true` understands <color=#RRGGBB>, <size=N>, <b>
// and their closing tags, and nothing else; every other label shows its text as it stands.
class Text : public Node {
public:
    Text() = default;
    Text(Node node);

    void Set(const std::string& text) const;
    std::string Get() const;
    // Makes a text from a player, a save or a server safe to put inside rich text.
    static std::string Escape(std::string_view text);

    // The rest needs a real Label.
    int FontSize() const;
    void SetFontSize(int size) const;
    void SetAlign(Align align) const;
    void SetWrap(bool wrap) const;

    // Answered at once: the width the text takes unwrapped, and its height at the label's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Where each line would start, in characters, if the plain text were laid out at this label's font and width.
    std::vector<int> LineStarts(const std::string& text) const;
};

}  // namespace engine
