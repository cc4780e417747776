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
    /// The side of a cell in the board's own plane, whose origin is the board's middle.
    static constexpr float CELL_SIZE = 100;

    int columns = 0;
    int rows = 0;

    constexpr int CellCount() const { return columns * rows; }
    constexpr bool IsInner(Cell cell) const
    {
        return cell.column >= 1 && cell.column <= columns && cell.row >= 1 && cell.row <= rows;
    }
    /// The inner cells in reading order, from 0.
    constexpr Cell InnerCell(int number) const { return {number % columns + 1, number / columns + 1}; }
    constexpr Vec2 PositionOf(Cell cell) const
    {
        const Vec2 halfCells{static_cast<float>(2 * cell.column - columns - 1),
                             static_cast<float>(rows + 1 - 2 * cell.row)};
        return halfCells * (CELL_SIZE / 2);
    }
    constexpr Vec2 Extent() const { return Vec2{static_cast<float>(columns), static_cast<float>(rows)} * CELL_SIZE; }

    bool operator==(const GridSize&) const = default;
};
} // namespace Zelmor::Glinterra
