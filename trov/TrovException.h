#pragma once
// The one exception of the persistence library. Thrown and caught by value; the message is at
// most 199 characters and reads "Unexpected" until one is set.

#include <exception>

class TrovException : public std::exception {
public:
    static constexpr int kMessageSize = 200;

    TrovException();
    explicit TrovException(const char *text);

    // Copies at most 199 characters and terminates the copy; null sets an empty message.
    virtual void setMessage(const char *text);
    const char *what() const noexcept override;

private:
    char message[kMessageSize];
};
