#pragma once
// What the design-manager rows need of an element: its name, the eye button (visible) and the
// padlock button (locked).

#include <string>

class Subject;

class IDesignElement {
public:
    virtual ~IDesignElement() = default;
    virtual void setVisible(bool on) = 0;
    virtual bool isVisible() const = 0;
    virtual void setLocked(bool on) = 0;
    virtual bool isLocked() const = 0;
    virtual void setName(const std::string &text) = 0;
    virtual std::string getName() const = 0;
    virtual Subject *getSubject() = 0;
};
