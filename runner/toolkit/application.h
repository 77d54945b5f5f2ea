#pragma once

#include <array>
#include <memory>
#include <string>

class QApplication;

namespace runner {

/// The connection to the desktop, set up so that the desktop's theme does not reach the pages.
/// A process has one, which outlives all windows.
class Application {
public:
    explicit Application(std::string name);
    ~Application();

    /// Returns the exit status.
    int run_event_loop();

private:
    // Qt is given the name alone, so that it acts on no command-line argument.
    std::string name_;
    int argument_count_ = 1;
    std::array<char*, 2> arguments_{name_.data(), nullptr};
    std::unique_ptr<QApplication> qt_;
};

} // namespace runner
