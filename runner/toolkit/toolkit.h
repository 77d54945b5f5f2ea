#pragma once

#include "page/form.h"

#include <functional>
#include <map>
#include <string>

namespace runner {

using Handler = std::function<void()>;

/// A page's handlers, each named after its control and event: "Label1_Click". The page itself has
/// "Form_Load", which runs before it is first shown, and "Form_Close", for its close box.
using Handlers = std::map<std::string, Handler>;

/// In twips.
struct Extent {
    float width = 0;
    float height = 0;
};

/// All that the runner needs of a desktop.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    /// Makes a page known. It gets no window until it is shown.
    virtual void declare(Form form, Handlers handlers) = 0;

    /// Loads the page if need be, and waits, though not for ever, until it is on the screen.
    virtual void show(PageName page) = 0;

    /// The page keeps its state, but no input reaches its handlers any more.
    virtual void hide(PageName page) = 0;

    /// Discards the page's window, if it has one. A page's own handler may do this.
    virtual void release(PageName page) = 0;

    virtual void end_program() = 0;

    virtual Extent screen_size() const = 0;

    /// With the window's frame and title bar.
    virtual Extent outer_size(PageName page) const = 0;

    /// Puts the top-left corner of the window's frame there, in twips from the corner of the screen.
    virtual void move(PageName page, float left, float top) = 0;

    virtual void set_text(PageName page, const std::string& text_box, const std::string& text) = 0;
};

} // namespace runner
