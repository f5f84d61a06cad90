#include "platform/SerialPlatform.h"

std::vector<WindowHandle> SerialWindowSystem::TopLevelWindows() const {
    std::lock_guard lock(mutex_);
    return inner_.TopLevelWindows();
}

std::vector<WindowHandle> SerialWindowSystem::Descendants(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.Descendants(window);
}

std::string SerialWindowSystem::ClassName(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.ClassName(window);
}

std::string SerialWindowSystem::Title(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.Title(window);
}

bool SerialWindowSystem::OuterRect(WindowHandle window, ScreenRect* rect) const {
    std::lock_guard lock(mutex_);
    return inner_.OuterRect(window, rect);
}

bool SerialWindowSystem::IsValid(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.IsValid(window);
}

bool SerialWindowSystem::IsVisible(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.IsVisible(window);
}

bool SerialWindowSystem::IsMinimised(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.IsMinimised(window);
}

bool SerialWindowSystem::IsShellWindow(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.IsShellWindow(window);
}

WindowHandle SerialWindowSystem::Parent(WindowHandle window) const {
    std::lock_guard lock(mutex_);
    return inner_.Parent(window);
}

WindowHandle SerialWindowSystem::DesktopWindow() const {
    std::lock_guard lock(mutex_);
    return inner_.DesktopWindow();
}

WindowHandle SerialWindowSystem::WindowAt(int x, int y) const {
    std::lock_guard lock(mutex_);
    return inner_.WindowAt(x, y);
}

WindowHandle SerialWindowSystem::ForegroundWindow() const {
    std::lock_guard lock(mutex_);
    return inner_.ForegroundWindow();
}

void SerialWindowSystem::BringToTop(WindowHandle window) {
    std::lock_guard lock(mutex_);
    inner_.BringToTop(window);
}

void SerialWindowSystem::SetForeground(WindowHandle window) {
    std::lock_guard lock(mutex_);
    inner_.SetForeground(window);
}

void SerialWindowSystem::ResizeKeepingPosition(WindowHandle window, int width, int height) {
    std::lock_guard lock(mutex_);
    inner_.ResizeKeepingPosition(window, width, height);
}

bool SerialScreenCapture::Capture(const ScreenRect& rect, PixelBuffer& picture) {
    std::lock_guard lock(mutex_);
    return inner_.Capture(rect, picture);
}

int SerialScreenCapture::BitsPerPixel() const {
    std::lock_guard lock(mutex_);
    return inner_.BitsPerPixel();
}

int SerialScreenCapture::ScreenWidth() const {
    std::lock_guard lock(mutex_);
    return inner_.ScreenWidth();
}

int SerialScreenCapture::ScreenHeight() const {
    std::lock_guard lock(mutex_);
    return inner_.ScreenHeight();
}

void SerialInputDevice::SendMouse(const MouseRecord& record) {
    std::lock_guard lock(mutex_);
    inner_.SendMouse(record);
}

void SerialInputDevice::SendKey(const KeyRecord& record) {
    std::lock_guard lock(mutex_);
    inner_.SendKey(record);
}

bool SerialInputDevice::IsButtonDown(int virtualKey) const {
    std::lock_guard lock(mutex_);
    return inner_.IsButtonDown(virtualKey);
}

bool SerialInputDevice::ButtonsSwapped() const {
    std::lock_guard lock(mutex_);
    return inner_.ButtonsSwapped();
}

CursorPoint SerialInputDevice::CursorPosition() const {
    std::lock_guard lock(mutex_);
    return inner_.CursorPosition();
}
