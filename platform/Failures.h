#pragma once
// The failure kinds the programs raise and catch by kind, besides IndexError (CheckedArray.h):
// an object that is not there (a dictionary that failed to load, or none loaded), and a search
// pattern that cannot be searched.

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

} // namespace platform
