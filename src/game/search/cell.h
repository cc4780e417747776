// Places on a board. Columns count from the left and rows from the top; column 0 and row 0 are the border ring.
#pragma once

#include "engine/base/geometry.h"

namespace Zelmor::Glinterra
{
struct Cell
{
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    constexpr Cell operator-(Cell step) const { return {column - step.column, row - step.row}; }
};

/// The size of the playing field, without the border ring.
struct GridSize
{
    static constexpr int MAX_SIDE = 30;

    int columns = 0;
    int rows = 0;

    constexpr int CellCount() const { return columns * rows; }
    constexpr bool IsInner(Cell cell) const
    {
        return cell.column >= 1 && cell.column <= columns && cell.row >= 1 && cell.row <= rows;
    }
    /// The inner cells in reading order, from 0.
    constexpr Cell InnerCell(int number) const { return {number % columns + 1, number / columns + 1}; }
    /// The centre of a cell in the board's own plane: a cell is one unit wide, and the origin is the board's middle.
    constexpr Vec2 PositionOf(Cell cell) const
    {
        return {static_cast<float>(2 * cell.column - columns - 1) / 2, static_cast<float>(rows + 1 - 2 * cell.row) / 2};
    }

    bool operator==(const GridSize&) const = default;
};
} // namespace Zelmor::Glinterra
