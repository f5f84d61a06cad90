#pragma once

#include <QImage>

// The program's bitmap `id` as a QImage; a null image when the program has no such bitmap.
QImage BitmapImage(int id);
