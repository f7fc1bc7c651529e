/*
 * Queues news lines and moves the leading one across the strip. CreatMessage works out a line's
 * distance and shows it at once if the queue was empty; Update moves it while time flows, then
 * destroys its node, resets the shared travelled counter and shows the next.
 */
#include "shell/notices/MessageText.h"

#include "flow/clock/Main.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(MessageText);

namespace {

constexpr const char* lineTemplate = "Notices/TickerLine";
constexpr float speed = 160;  // Units a second.
constexpr float narrowCharacter = 15;
constexpr float wideCharacter = 25;

// The text's width is estimated, not measured: two ASCII and three wide characters on a strip 600
// wide give 600 + 30 + 75 = 705 units, about 4.4 seconds.
float CrossingDistance(const std::string& text, float stripWidth) {
    float distance = stripWidth;
    for (const char32_t character : Utf8::CodePoints(text))
        distance += character < 128 ? narrowCharacter : wideCharacter;
    return distance;
}

}  // namespace

void MessageText::Awake() {
    S = this;
}

void MessageText::CreatMessage(const std::string& text) {
    lines.push_back({text, CrossingDistance(text, trans_txtParent.Size().x)});
    if (lines.size() == 1) ShowFirst();
}

std::vector<std::string> MessageText::Lines() const {
    std::vector<std::string> texts;
    for (const Line& line : lines) texts.push_back(line.text);
    return texts;
}

void MessageText::ShowFirst() {
    Line& first = lines.front();
    first.node = Node::Instantiate(lineTemplate, trans_txtParent);
    first.node.Stretch();
    Text(first.node.Require("txt_line")).Set(first.text);
}

void MessageText::Update() {
    obj_background.SetActive(!lines.empty());
    if (lines.empty() || !Main::TimeFlow) return;

    travelled += speed * Frame::Delta();
    lines.front().node.Stretch(0, 0, -travelled, travelled);
    if (travelled < lines.front().distance) return;
    lines.front().node.Destroy();
    lines.pop_front();
    travelled = 0;
    if (!lines.empty()) ShowFirst();
}
