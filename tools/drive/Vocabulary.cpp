/*
 * Turns a script's words into numbers, switches and sizes, and holds the hash and the one shared
 * Vocabulary. AsNumber is the base of the numeric readers and gives none for a bad word, while
 * those built on it throw ScriptError with the word in the message. Range checks come before
 * narrowing to int.
 */
#include "drive/Vocabulary.h"

#include <charconv>
#include <cmath>

namespace vx::Drive {

std::optional<double> AsNumber(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "12x" is no number. from_chars also reads "inf" and
    // "nan", which isfinite turns away.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

double ToNumber(const std::string& word) {
    if (const auto number = AsNumber(word)) {
        return *number;
    }
    throw ScriptError("expected a number, found \"" + word + '"');
}

float ToFloat(const std::string& word) { return float(ToNumber(word)); }

int ToInt(const std::string& word) {
    const double number = ToNumber(word);
    // Checked while still a double, as casting one outside int's range is undefined. "3.0" passes
    // as 3, "3.5" does not.
    if (number != std::floor(number) || number < INT32_MIN || number > INT32_MAX) {
        throw ScriptError("expected a whole number, found \"" + word + '"');
    }
    return int(number);
}

bool ToSwitch(const std::string& word) {
    if (word != "on" && word != "true" && word != "off" && word != "false") {
        throw ScriptError("expected on or off, found \"" + word + '"');
    }
    return word == "on" || word == "true";
}

std::pair<int, int> ToSize(const std::string& word) {
    constexpr int Largest = 8192;
    const size_t cross = word.find('x');
    // Both sides are tried with AsNumber first, so "axb" gets the message about sizes; "1.5x2"
    // goes on to ToInt and gets the one about whole numbers.
    if (cross != std::string::npos && AsNumber(word.substr(0, cross)) && AsNumber(word.substr(cross + 1))) {
        const int width = ToInt(word.substr(0, cross));
        const int height = ToInt(word.substr(cross + 1));
        if (width >= 1 && height >= 1 && width <= Largest && height <= Largest) {
            return {width, height};
        }
    }
    throw ScriptError("expected a size such as 1280x720, found \"" + word + '"');
}

// FNV-1a.
void Hasher::Add(std::string_view bytes) {
    for (const char byte : bytes) {
        mValue = (mValue ^ uint8_t(byte)) * 0x100000001b3;
    }
}

// The bytes are hashed, not the value, so 0.0 and -0.0 give different hashes though they compare
// equal.
void Hasher::Add(double number) { Add({reinterpret_cast<const char*>(&number), sizeof number}); }

Vocabulary& Vocabulary::Get() {
    // Built at the first call, so a Topic at the top level of another file can add to it during
    // start-up, whichever file is initialised first.
    static Vocabulary vocabulary;
    return vocabulary;
}

} // namespace vx::Drive
