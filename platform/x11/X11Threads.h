#pragma once

// Makes Xlib safe for several threads (XInitThreads). The program calls it first thing in
// main, before Xlib or the toolkit opens any display; false when Xlib cannot do so.
bool InitX11Threads();
