#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game asks of the machine around it.
namespace engine::Desktop {

// Hands an http or https address to the browser; any other is refused. Headless, it is only noted.
bool OpenUrl(const std::string& url);
const std::vector<std::string>& OpenedUrls();

void CopyToClipboard(const std::string& text);

// Ends the application after this frame.
void Quit();
bool QuitRequested();

// Digests in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

}  // namespace engine::Desktop
