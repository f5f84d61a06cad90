#pragma once

#include <string>
#include <string_view>

// The folder of the running executable (from /proc/self/exe), without a trailing "/"; empty
// when the executable's path cannot be read or has no "/".
std::string GetProgramDir();

// The full path of a file named in the settings. A name starting with "/" is returned unchanged;
// any other is taken relative to `dir`. A backslash in the name, as a file written on Windows
// may hold, is a separator, and runs of separators collapse to one.
std::string ResolvePath(std::string_view dir, std::string_view name);
