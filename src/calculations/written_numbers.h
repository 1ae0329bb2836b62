#pragma once

#include <string>

// Numbers as the program's prose writes them (a page's help, its remarks):
// "." as the decimal mark whatever the locale, as the fields read them.
namespace velmora::calc {

// The shortest text that reads back as `value` ("19.62", "0.5"), a power of
// ten as an engineer writes it ("10⁻⁶", "1.5·10⁸"); with `significant`
// digits, rounded first ("10.0794").
std::string written(double value);
std::string written(double value, int significant);

// `value` with `decimals` places, rounded from its exact binary value, ties
// to even, as the pages round their results.
std::string fixed(double value, int decimals);

} // namespace velmora::calc
