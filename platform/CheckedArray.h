#pragma once
// Arrays with fixed, inclusive bounds, as the programs' shared state declares them: an array
// with bound N has the entries 0..N. An index outside the bounds never touches memory; it
// raises IndexError, which the callers' own error handling reports as a message box.

#include <QString>

#include <stdexcept>
#include <vector>

namespace platform {

class IndexError : public std::out_of_range
{
public:
    explicit IndexError(const QString &what) : std::out_of_range(what.toStdString()) {}
};

namespace detail {
// One slot per entry, so that Array<bool> hands out real references (std::vector<bool> cannot).
template <typename T>
struct Slot
{
    T value{};
    bool operator==(const Slot &) const = default;
};

[[noreturn]] void throwIndexError(int index, int upperBound);
[[noreturn]] void throwGridIndexError(int a, int b, int upperA, int upperB);
} // namespace detail

// A one-dimensional array with entries 0..ubound(). A growable array starts with no entries
// (ubound() -1) and is resized by its users with redim().
template <typename T>
class Array
{
public:
    Array() = default;
    explicit Array(int upperBound) { redim(upperBound); }

    T &operator()(int i) { return items_[checked(i)].value; }
    const T &operator()(int i) const { return items_[checked(i)].value; }
    T &operator[](int i) { return (*this)(i); }
    const T &operator[](int i) const { return (*this)(i); }

    int ubound() const { return upper_; }
    int count() const { return upper_ + 1; }
    bool isEmpty() const { return upper_ < 0; }

    // Changes the upper bound, keeping the entries that remain; new entries are empty.
    void redim(int upperBound)
    {
        upper_ = upperBound < -1 ? -1 : upperBound;
        items_.resize(static_cast<size_t>(upper_ + 1));
    }
    void append(const T &value)
    {
        items_.push_back(detail::Slot<T>{value});
        ++upper_;
    }
    void fill(const T &value)
    {
        for (auto &slot : items_)
            slot.value = value;
    }

private:
    size_t checked(int i) const
    {
        if (i < 0 || i > upper_)
            detail::throwIndexError(i, upper_);
        return static_cast<size_t>(i);
    }

    // The upper bound, kept beside the entries: every access checks it.
    int upper_ = -1;
    std::vector<detail::Slot<T>> items_;
};

// A two-dimensional array with entries (0..ubound1(), 0..ubound2()). The crossword grids are
// indexed (column, row); the shape mask is the one grid indexed (row, column).
template <typename T>
class Grid
{
public:
    Grid() = default;
    Grid(int upperBound1, int upperBound2) { redim(upperBound1, upperBound2); }

    T &operator()(int a, int b) { return items_[checked(a, b)].value; }
    const T &operator()(int a, int b) const { return items_[checked(a, b)].value; }

    int ubound1() const { return upper1_; }
    int ubound2() const { return upper2_; }

    // The same bounds and the same entries.
    bool operator==(const Grid &) const = default;

    // Resizing a grid empties it, as the framework's two-dimensional redim did.
    void redim(int upperBound1, int upperBound2)
    {
        upper1_ = upperBound1 < -1 ? -1 : upperBound1;
        upper2_ = upperBound2 < -1 ? -1 : upperBound2;
        items_.assign(static_cast<size_t>((upper1_ + 1) * (upper2_ + 1)), detail::Slot<T>{});
    }
    void fill(const T &value)
    {
        for (auto &slot : items_)
            slot.value = value;
    }

private:
    size_t checked(int a, int b) const
    {
        if (a < 0 || a > upper1_ || b < 0 || b > upper2_)
            detail::throwGridIndexError(a, b, upper1_, upper2_);
        return static_cast<size_t>(a * (upper2_ + 1) + b);
    }

    int upper1_ = -1;
    int upper2_ = -1;
    std::vector<detail::Slot<T>> items_;
};

} // namespace platform
