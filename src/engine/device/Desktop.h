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
// The status the application ends with: 0 unless the game could not keep what it was asked to keep as it ended, so
// that whoever ended it is not told that all went well.
void SetExitStatus(int status);
int ExitStatus();

// Asked from outside to end: the window's close button, or the system (SIGTERM, SIGINT or SIGHUP, as at a logout or a
// shutdown). A request holds for the frame after it came; one that no component takes in that frame ends the
// application, as Quit does. A component that takes it answers it itself, by asking the player or by quitting later.
enum class EndRequest { none, closeButton, system };
EndRequest EndRequested();
// Whether a request has come that is not settled yet: from the moment it is handed in to the end of the frame after.
// The game's clock stands then, so that the hour shown at the press is the hour the game keeps.
bool EndPending();
void TakeEndRequest();
// Where the window and the signal watch hand a request in; the system's outweighs the close button's.
void RequestEnd(EndRequest request);
// Ends the frame of a request: the application ends unless it was taken. Frame::Step calls it.
void SettleEndRequest();

// Digests in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

}  // namespace engine::Desktop
