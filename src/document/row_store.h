// One per-row array of the object table, allocated as rows are written: a row never
// written reads as a blank value, so a small page costs what it holds, not the capacity.
#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>

namespace varn3d {

template <typename T>
class RowStore {
  public:
    // Writing a row allocates it and every row before it. A deque grows at its end without
    // moving what it holds, so references to rows stay valid while later rows are added.
    T& operator[](size_t row) {
        if (row >= rows_.size()) {
            // A negative row arrives here as a huge one; growing to it would wrap around.
            if (row >= rows_.max_size()) throw std::out_of_range("no such row");
            rows_.resize(row + 1);
        }
        return rows_[row];
    }
    const T& operator[](size_t row) const {
        static const T blank{};
        return row < rows_.size() ? rows_[row] : blank;
    }

    // A row becomes blank again; a row never written is blank already.
    void Blank(size_t row) {
        if (row < rows_.size()) rows_[row] = T{};
    }

    // Rows from `first` on become blank again and give their memory back.
    void ReleaseFrom(size_t first) {
        if (first < rows_.size()) rows_.resize(first);
    }

    // The rows allocated so far; every row after them is blank.
    size_t Allocated() const { return rows_.size(); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

  private:
    std::deque<T> rows_;
};

}  // namespace varn3d
