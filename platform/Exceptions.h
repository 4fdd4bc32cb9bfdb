#pragma once

#include <stdexcept>
#include <string>

namespace Orvane::Platform {

// The argument errors the controls' public operations raise, named as the
// window system's so that a host can tell them apart. Each carries the name
// of the parameter it refuses.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName))
    {
    }
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// A required argument was none.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null: " + paramName, paramName)
    {
    }
};

// A value outside the range the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName)
    {
    }
};

// An object of the wrong type where one type is required.
class InvalidCastException : public std::logic_error {
public:
    explicit InvalidCastException(const std::string& message) : std::logic_error(message) { }
};

// A key that a keyed collection does not hold.
class KeyNotFoundException : public std::runtime_error {
public:
    explicit KeyNotFoundException(const std::string& message) : std::runtime_error(message) { }
};

} // namespace Orvane::Platform
