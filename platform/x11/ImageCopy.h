#pragma once

#include "imaging/PixelBuffer.h"

struct _XImage;

// Copies all of `image` into `picture` with its top-left corner at (left, top), counted from the
// top of the picture, as 0x00RRGGBB pixels. The image must fit inside the picture.
void CopyImageInto(const _XImage& image, int left, int top, PixelBuffer& picture);
