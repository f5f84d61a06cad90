#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Point.h"
#include "platform/WindowHandle.h"
#include "platform/WindowSystem.h"

// The window queries the game window finder is built from.

enum class CaseMatch { kSensitive, kInsensitive };

// Top-level windows that may show the game, front to back: visible, not minimised, titled,
// not a shell window nor one of the known tool, dock and framework windows, and larger than
// 450 x 400 pixels.
std::vector<WindowHandle> ListCandidateWindows(const WindowSystem& windows);

// The first descendant of `parent`, depth first, whose title (or class name) contains every
// include fragment and no exclude fragment; kNoWindow when there is none. Windows with an empty
// text are passed over.
WindowHandle FindChildByTitle(const WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& include,
                              const std::vector<std::string>& exclude = {},
                              CaseMatch match = CaseMatch::kInsensitive);
WindowHandle FindChildByClass(const WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& include,
                              const std::vector<std::string>& exclude = {},
                              CaseMatch match = CaseMatch::kInsensitive);

// The window itself when it is top-level, else its ancestor just below the desktop window.
WindowHandle TopLevelAncestor(const WindowSystem& windows, WindowHandle window);

// Window point (x, y) (from the outer rectangle's top-left corner) on the screen.
Point WindowToScreen(const WindowSystem& windows, WindowHandle window, int x, int y);

// Whether `text` contains `fragment`, comparing letters without regard to case when asked.
bool ContainsText(const std::string& text, const std::string& fragment, CaseMatch match);

// The window's class name as it is compared: cut short like a 100-byte buffer would.
std::string ClassNameOf(const WindowSystem& windows, WindowHandle window);

// Whether `text` contains any of `fragments`, letter case counting.
bool ContainsAny(const std::string& text, std::span<const char* const> fragments);
