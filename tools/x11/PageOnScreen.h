#pragma once

#include <optional>

#include "imaging/PixelBuffer.h"
#include "platform/Point.h"

// Where `page` lies pixel for pixel inside `picture` (its top-left corner), searched near the
// top-left corner where a browser puts its page area; nothing when it is not there.
std::optional<::Point> FindPage(const PixelBuffer& picture, const PixelBuffer& page);
