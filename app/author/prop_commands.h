#pragma once
// taletown-author prop ...: making object templates from pictures and checking a room's
// starting layout.
#include <string>
#include <vector>

// Runs one prop command; `args` are the words after "prop". Returns the exit status: 0 done,
// 1 a room check found problems, 2 bad input (each message names the file and what is wrong).
int RunPropCommand(const std::vector<std::string>& args);

// The usage text of the prop commands.
std::string PropUsage();
