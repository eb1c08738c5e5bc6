#pragma once
// The failure kinds the programs raise and catch by kind, besides IndexError (CheckedArray.h):
// an object that is not there (a dictionary that failed to load, or none loaded), a search
// pattern that cannot be searched, and a search stopped because it would take too long.

#include <QString>

#include <stdexcept>

namespace platform {

class NilObjectError : public std::runtime_error
{
public:
    explicit NilObjectError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

class RegexError : public std::runtime_error
{
public:
    explicit RegexError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// A valid pattern whose search used up the work it was allowed.
class SearchCostError : public std::runtime_error
{
public:
    explicit SearchCostError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

} // namespace platform
