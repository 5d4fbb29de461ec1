/*
 * Holds a name and a value that is a 64-bit integer, a double or a text, with one constructor for
 * each argument type callers pass.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform::analytics {

// One named value of a cloud analytics event.
struct Parameter {
    using Value = std::variant<int64_t, double, std::string>;

    // Without this overload a plain int would convert equally well to int64_t and double, and the
    // call would be ambiguous.
    Parameter(std::string name, int value) : name(std::move(name)), value(int64_t{value}) {}
    Parameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    // The pointer must not be null.
    Parameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}

    std::string name;
    Value value;

    // The held type counts too: integer 1 and double 1.0 are not equal.
    bool operator==(const Parameter&) const = default;
};

}  // namespace platform::analytics
