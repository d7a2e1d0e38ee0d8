#pragma once

#include <windows.h>

#include <string>

/// Counts this process among the running instances of the program file for as long as it lives.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    [[nodiscard]] bool IsFirst() const { return m_first; }
    /// The first instance is up: later ones may hand their file to this window.
    void Publish(HWND frame);
    /// Brings the first instance to the front and has it open the file, if there is one.
    void HandOver(const std::string& file) const;

private:
    bool m_first;
};
