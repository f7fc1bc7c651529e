#pragma once

#include <string>

// Pages outside the game. Only http and https addresses open, and nothing does while the settings give no address.
namespace Links {

void Open(const std::string& url);

// This game's pages at the store.
void OpenUpdatePage();
void OpenCommunity();
void OpenDiscussionBoard();

}  // namespace Links
