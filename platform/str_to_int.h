#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

// The conversion error of StrToInt; its message is "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leading blanks skipped, one sign, decimal or hexadecimal after "$", "x", "X", "0x", "0X",
// nothing after the digits, the result within 32 bits. Anything else raises EConvertError.
int StrToInt(std::string_view text);
