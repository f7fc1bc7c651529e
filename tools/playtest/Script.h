#pragma once

#include <string>

// Tap scripts: one command a line, `#` for comments. The commands are listed in docs/TESTING.md.
// A line that fails throws Player::Failure, naming the file and the line.
namespace Script {

void RunFile(const std::string& file);
// `file` names the script in messages, and is where its includes are looked for.
void Run(const std::string& script, const std::string& file = "script");

}  // namespace Script
