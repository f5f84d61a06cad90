#pragma once

#include <string>

// Tells that a change of the settings could not be written to `path` (the file is refused,
// read-only, or another copy of the program held its lock for seconds): the change holds until
// the program ends. One line on standard error.
void ReportSettingsNotWritten(const std::string& path);
