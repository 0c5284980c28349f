#pragma once
// taletown-author icon: the desktop icon, an SVG picture, rasterised as a square PNG of a size.
#include <string>
#include <vector>

// Runs "icon SVG SIZE OUT": writes OUT, SIZE pixels on a side; returns the exit status (2 with a
// one-line reason on bad arguments, 1 when the picture cannot be made or written).
int RunIconCommand(const std::vector<std::string>& args);

// The command's usage lines.
std::string IconUsage();
