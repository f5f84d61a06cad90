#pragma once

#include <string>

// Appends one line, formatted as by printf (at most 65,535 characters), to the debug log. The
// first line written to a log in a run deletes what the file held before. When the file cannot
// be opened, the line is lost.
[[gnu::format(printf, 1, 2)]] void DebugLog(const char* format, ...);

// Moves the debug log, by default Tavrel-debug.log beside the settings file. The next line
// written to it clears it first.
void SetDebugLogPath(std::string path);
