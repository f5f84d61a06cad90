#pragma once

#include <QImage>

class CExtBitmap;

// The program's bitmap `id` as a QImage; a null image when the program has no such bitmap.
QImage BitmapImage(int id);

// The pixels of a core picture; a null image for an empty one.
QImage ToImage(const CExtBitmap& bitmap);

// The picture with every pixel of its top-left pixel's colour made transparent, the way the
// board pictures leave their surroundings out.
QImage KeyedByTopLeft(const QImage& image);
