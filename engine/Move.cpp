#include "engine/Move.h"

#include "engine/BoardGeometry.h"

Move MakeHintMove(int row, int col) {
    const Point view = ViewHintPoint(row, col);
    const Point click = ClickPoint(row, col);
    return Move{view.x, view.y, click.x, click.y, row, col, false, 1};
}
