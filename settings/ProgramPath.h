#pragma once

#include <string>
#include <string_view>

// The folder of the running executable (from /proc/self/exe), without a trailing "/"; empty
// when the executable's path cannot be read or has no "/".
std::string GetProgramDir();

// The shared-data folder of a program installed into a prefix: <prefix>/share/tavrelix when
// `programDir` is <prefix>/bin and that folder exists; empty for a program that is not laid out
// so, such as one in its build folder or a portable one with its files beside it.
std::string InstalledDataDir(std::string_view programDir);

// Where the program's own files read at run time (the start-up sound) lie: the installed
// shared-data folder, or else the program's folder.
std::string GetDataDir();

// The full path of a file named in the settings. A name starting with "/" is returned unchanged;
// any other is taken relative to `dir`. A backslash in the name, as a file written on Windows
// may hold, is a separator, and runs of separators collapse to one.
std::string ResolvePath(std::string_view dir, std::string_view name);
