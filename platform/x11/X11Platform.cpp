#include "platform/x11/X11Platform.h"

#include "platform/SerialPlatform.h"
#include "platform/SteadyClock.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11InputDevice.h"
#include "platform/x11/X11ScreenCapture.h"
#include "platform/x11/X11WindowSystem.h"

std::unique_ptr<X11Platform> X11Platform::Open(const X11PlatformOptions& options,
                                               std::string* error) {
    std::unique_ptr<X11Platform> result(new X11Platform());
    result->connection_ = X11Connection::Open(options.displayName, error);
    if (!result->connection_) {
        return nullptr;
    }
    if (!result->connection_->hasXTest()) {
        *error = "The X display \"" + result->connection_->name() +
                 "\" lacks the XTest extension, which mouse and keyboard input need.";
        return nullptr;
    }
    X11Connection& connection = *result->connection_;
    result->windows_ = std::make_unique<X11WindowSystem>(connection);
    result->screen_ = std::make_unique<X11ScreenCapture>(connection, options.capture);
    result->input_ = std::make_unique<X11InputDevice>(connection);
    result->clock_ = std::make_unique<SteadyClock>();
    result->serialWindows_ =
        std::make_unique<SerialWindowSystem>(*result->windows_, result->mutex_);
    result->serialScreen_ = std::make_unique<SerialScreenCapture>(*result->screen_, result->mutex_);
    result->serialInput_ = std::make_unique<SerialInputDevice>(*result->input_, result->mutex_);
    result->platform_.reset(new Platform{*result->serialWindows_, *result->serialScreen_,
                                         *result->serialInput_, *result->clock_});
    return result;
}

X11Platform::~X11Platform() = default;

CaptureMethod X11Platform::captureMethod() const {
    std::lock_guard lock(mutex_);
    return screen_->method();
}
