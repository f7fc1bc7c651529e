#pragma once

#include <optional>
#include <string>

// Pages outside the game. Only http and https addresses open, and nothing does while the settings give no address.
namespace Links {

void Open(const std::string& url);

// The name of the file that an address ends in; none when that is not safe to use as a file name.
std::optional<std::string> FileName(const std::string& url);

// Any game's page at the store; empty while the settings give no address.
std::string StorePage(const std::string& appId);
// This game's pages at the store.
void OpenUpdatePage();
void OpenCommunity();
void OpenDiscussionBoard();

}  // namespace Links
