#pragma once

#include <cstdint>

#include "imaging/PixelBuffer.h"
#include "platform/Point.h"
#include "platform/WindowHandle.h"
#include "vision/InclusiveRect.h"

// Searches bitmap `resourceId` in `area` of the source (see vision/ImageAnalysis.h for what the
// source reads). The template's top-left pixel tries every position of the area, rows from the
// top and each row from the left; a pixel pair is equal when blue, green and red each differ by
// at most the match tolerance. The first position where every pair is equal wins: its centre
// (left + width / 2, top + height / 2, window coordinates) goes to `found` and the result is
// true. Otherwise `found` is left as it was. A missing bitmap is never found. Positions where
// the template covers no pixel that a capture of the whole window holds (vision/Snapshot.h:
// SnapshotWhole) are not tried, so that only the part of a window on the screen is searched.
bool FindTemplate(WindowHandle source, std::uint16_t resourceId, Point& found,
                  const InclusiveRect& area);

// As FindTemplate, but a position passes with up to trunc(allowedPercent / 100 x width x height)
// unequal pairs, computed in single precision (15 % of 23 x 23 allows 79).
bool FindTemplateLoose(WindowHandle source, std::uint16_t resourceId, Point& found,
                       const InclusiveRect& area, float allowedPercent);

// Whether `templ` lies in `picture` with its top-left pixel exactly at `topLeft`: every pixel
// pair equal within `tolerance` on each of blue, green and red. False for an empty template or
// one that does not fit inside the picture there.
bool TemplateShowsAt(const PixelBuffer& picture, const PixelBuffer& templ, Point topLeft,
                     int tolerance);
