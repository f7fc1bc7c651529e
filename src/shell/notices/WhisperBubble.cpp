/*
 * Sizes a bubble to its text, shows it and hides it when its timer runs out; a new Whisper
 * replaces both text and time at once.
 */
#include "shell/notices/WhisperBubble.h"

REGISTER_COMPONENT(WhisperBubble);

namespace {

constexpr int bytesPerCharacter = 3;
constexpr int lineSpacing = 3;

}  // namespace

void WhisperBubble::Whisper(float existTime, const std::string& content) {
    timer = existTime;
    fitterText.Set(content);
    const Vec2 box = TextBox(static_cast<int>(content.size()));
    fitterText.SetSize(box);
    fitterImage.SetSize(box + offsetDistance);
    node.MoveToFront();
    node.SetActive(true);
}

Vec2 WhisperBubble::TextBox(int bytes) const {
    const int fontSize = fitterText.FontSize();
    // Bytes stand in for characters at three each, so ASCII text counts as a third of its length.
    const int fitterThreshold = bytesPerCharacter * characterCountThreshold;
    // Rounds up. With a threshold of 10 characters, or 30 bytes, and font size 20, 36 bytes give 2
    // lines, 200 wide and 46 high; empty text still gets one line.
    const int lines = std::max(1, (bytes + fitterThreshold - 1) / fitterThreshold);
    const int width = fontSize * std::min(bytes, fitterThreshold) / bytesPerCharacter;
    if (lines == 1) Log::Info("书名过短，已还原背景高度！字体大小：{}", fontSize);
    return {static_cast<float>(width), static_cast<float>(lines * (fontSize + lineSpacing))};
}

void WhisperBubble::EndWhisper() {
    timer = 0;
    node.SetActive(false);
}

void WhisperBubble::Update() {
    timer -= Frame::Delta();
    if (timer <= 0) EndWhisper();
}
