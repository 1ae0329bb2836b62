// libFuzzer target for the result formatter (format_fixed): for a finite value
// and 0 to 17 decimals the text is exactly snprintf("%.*f") in the C locale;
// infinities read "inf" and "-inf", every NaN "nan". Input: 8 bytes of a double
// (any bit pattern), then one byte for the number of decimals.
#include "numbers/number_format.h"

#include <QString>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using velmora::gui::format_fixed;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const int decimals = data[8] % 18;

    const std::string text = format_fixed(value, decimals).toStdString();
    std::string expected;
    if (std::isnan(value)) {
        expected = "nan";
    } else if (std::isinf(value)) {
        expected = value < 0 ? "-inf" : "inf";
    } else {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        expected = buffer;
    }
    if (text != expected) {
        std::fprintf(stderr, "format_fixed(%a, %d) = \"%s\", expected \"%s\"\n", value, decimals,
                     text.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}
