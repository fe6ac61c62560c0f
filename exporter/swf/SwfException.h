#pragma once
// The kit's one exception: a value that no field of the SWF format can hold and that cannot be
// clamped without changing what the movie means (a character id past 65535, a label longer than an
// action record, a colour index outside its table, a file larger than 4 GiB).

#include <stdexcept>
#include <string>

class SwfException : public std::runtime_error {
public:
    explicit SwfException(const std::string &message) : std::runtime_error(message) {}
};
